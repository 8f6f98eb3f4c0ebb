// The app's own files fetched by the page and checked against the build's manifest, for a
// visit that the service worker does not serve (its offline copy did not fit, or it never
// came): what fails its hash, as a deploy half uploaded or a host's page in place of a file
// would, is never run. The manifest is the one the worker carries (sw.js), each file's
// SHA-256 and size. Every fetch gives up once nothing has come for a while.
(function () {
  'use strict';
  var STALL_MS = 20000;
  var APP_FILES = ['colouring-book.js', 'colouring-book.wasm', 'colouring-book.data'];

  // Why a file could not be had, as page.js names it.
  function failure(why, message) {
    var error = new Error(message);
    error.why = why;
    return error;
  }

  // The body of url, onBytes hearing each part as it comes.
  function fetchWithin(url, onBytes) {
    var controller = new AbortController();
    var timer = 0;
    function alive() {
      clearTimeout(timer);
      timer = setTimeout(function () { controller.abort(); }, STALL_MS);
    }
    alive();
    return fetch(url, {cache: 'no-cache', signal: controller.signal}).then(function (response) {
      alive();
      if (!response.ok) {
        throw failure('files', url + ': ' + response.status);
      }
      var reader = response.body.getReader();
      var parts = [];
      var length = 0;
      function read() {
        return reader.read().then(function (part) {
          if (part.done) {
            return;
          }
          alive();
          parts.push(part.value);
          length += part.value.length;
          onBytes(part.value.length);
          return read();
        });
      }
      return read().then(function () {
        var body = new Uint8Array(length);
        var at = 0;
        parts.forEach(function (part) {
          body.set(part, at);
          at += part.length;
        });
        return body.buffer;
      });
    }).catch(function (error) {
      clearTimeout(timer);
      if (error.why) {
        throw error;
      }
      if (controller.signal.aborted) {
        throw failure('files', url + ': no answer in time');
      }
      // Failed outright: the host is down, or answers wrongly for this file (a redirect loop,
      // a body cut off) if it still answers at all.
      return hostAnswers().then(function (answers) {
        throw failure(answers ? 'files' : 'unreachable', url + ': ' + error);
      });
    }).finally(function () {
      clearTimeout(timer);
    });
  }

  function hostAnswers() {
    var controller = new AbortController();
    var timer = setTimeout(function () { controller.abort(); }, 10000);
    return fetch('sw.js', {method: 'HEAD', cache: 'no-store', signal: controller.signal})
        .then(function (response) { return response.ok; }, function () { return false; })
        .finally(function () { clearTimeout(timer); });
  }

  function sha256(buffer) {
    return crypto.subtle.digest('SHA-256', buffer).then(function (digest) {
      return Array.from(new Uint8Array(digest), function (byte) {
        return byte.toString(16).padStart(2, '0');
      }).join('');
    });
  }

  // The manifest out of the worker's own text: its FILES, one JSON object.
  function manifest() {
    return fetchWithin('sw.js', function () {}).then(function (buffer) {
      var text = new TextDecoder().decode(buffer);
      var found = /const FILES = (\{[\s\S]*?\n\});/.exec(text);
      if (!found) {
        throw failure('files', 'sw.js carries no manifest');
      }
      return JSON.parse(found[1]);
    });
  }

  // Resolves to each of the app's files by name, checked, and the wasm's module as
  // compiledWasm; onProgress(done, total) in bytes. The files are fetched while the manifest
  // comes, and the wasm compiled while it is checked: compiling runs none of it, and its module
  // is handed on only once its hash is this build's. fromWorker, where given, resolves to the
  // manifest as the installing worker holds it, so that sw.js comes down once; where it fails,
  // the manifest is read out of sw.js after all.
  window.colouringCheckedFiles = function (onProgress, fromWorker) {
    var total = 0;
    var done = 0;
    var fetched = APP_FILES.map(function (name) {
      return fetchWithin(name, function (bytes) {
        done += bytes;
        if (total) {
          onProgress(Math.min(done, total), total);
        }
      }).then(function (body) {
        var compiled = null;
        if (name === 'colouring-book.wasm') {
          compiled = WebAssembly.compile(body);
          compiled.catch(function () {});  // judged once the hash is known
        }
        return {body: body, compiled: compiled};
      });
    });
    // A file that fails while the manifest cannot be had is not the failure told.
    fetched.forEach(function (file) { file.catch(function () {}); });
    var manifestHad = fromWorker ? fromWorker().catch(manifest) : manifest();
    return manifestHad.then(function (files) {
      total = APP_FILES.reduce(function (sum, name) { return sum + files[name][1]; }, 0);
      onProgress(Math.min(done, total), total);
      return Promise.all(fetched.map(function (file, at) {
        return file.then(function (got) {
          return sha256(got.body).then(function (hash) {
            if (hash !== files[APP_FILES[at]][0]) {
              throw failure('files', APP_FILES[at] + ' on the server is not this build\'s');
            }
            return got;
          });
        });
      })).then(function (checked) {
        var byName = {};
        APP_FILES.forEach(function (name, at) { byName[name] = checked[at].body; });
        byName.compiledWasm = checked[APP_FILES.indexOf('colouring-book.wasm')].compiled;
        return byName;
      });
    });
  };
})();
