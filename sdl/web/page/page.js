// The page around the app: the loading indicator, the taps (full screen, landscape, sound,
// storage that is kept), the page's visibility as the app's background and foreground, the
// screen kept awake, the service worker, the calm screen that says why the app cannot start
// yet and tries again by itself, and the closed screen once the app has ended. Runs before
// the app's script, whose Module this is.
(function () {
  'use strict';
  var canvas = document.getElementById('canvas');
  var loading = document.getElementById('loading');
  var loaded = document.getElementById('loaded');
  var closed = document.getElementById('closed');
  var network = document.getElementById('network');
  var noNetwork = document.getElementById('no-network');
  var noFiles = document.getElementById('no-files');
  var ended = false;

  // The app's debug log and the page's own word on loading it, as the console shows them and
  // kept: their last lines stay readable from the page itself (a driver that hears no console
  // can read them).
  var logLines = [];
  function pageLog(write, text) {
    logLines.push(String(text));
    if (logLines.length > 200) {
      logLines.shift();
    }
    write.call(console, text);
  }
  function logLine(write) {
    return function (text) {
      pageLog(write, text);
    };
  }
  var tapped = false;
  var started = false;  // the app's first frame is out
  var whenStarted = null;  // what waits for it

  // The bar only grows, with the app's own loading.
  var shownFraction = 0;
  function showLoaded(fraction) {
    if (fraction > shownFraction) {
      shownFraction = Math.min(1, fraction);
      loaded.style.width = (100 * shownFraction) + '%';
    }
  }

  // Every load of the page in this tab, and the failures in a row, outlive the reloads that
  // try again: a load that keeps failing is tried again after a pause that doubles each time,
  // so that a host that answers wrongly is never asked for every file more than once a minute.
  var RETRY_FIRST_MS = 60000;
  var RETRY_MOST_MS = 30 * 60000;
  var PROBE_EVERY_MS = 5000;
  var PROBE_LIMIT_MS = 10000;
  var tries = (function () {
    var kept = {failures: 0, loadedAt: 0};
    try {
      kept = JSON.parse(sessionStorage.getItem('colouring-tries')) || kept;
    } catch (error) {
      // no session storage: each load counts as the first
    }
    var loadedAt = Date.now();
    function keep(failures) {
      try {
        sessionStorage.setItem('colouring-tries',
                               JSON.stringify({failures: failures, loadedAt: loadedAt}));
      } catch (error) {
        // as above
      }
    }
    keep(kept.failures);
    return {
      // How many loads in a row have failed, this one included.
      failed: function () {
        keep(kept.failures += 1);
        return kept.failures;
      },
      started: function () { keep(kept.failures = 0); },
      // When the next try may load the page again: the last load and a pause that grows.
      nextAt: function () {
        var pause = Math.min(RETRY_MOST_MS, RETRY_FIRST_MS * Math.pow(2, kept.failures - 1));
        return loadedAt + pause;
      }
    };
  })();

  // A fetch that gives up after a while: a host that holds a request open must not hold the
  // page with it.
  function fetchWithin(url, options, ms) {
    var controller = window.AbortController ? new AbortController() : null;
    var timer = setTimeout(function () {
      if (controller) {
        controller.abort();
      }
    }, ms);
    options.signal = controller ? controller.signal : undefined;
    return fetch(url, options).then(function (response) {
      clearTimeout(timer);
      return response;
    }, function (error) {
      clearTimeout(timer);
      throw error;
    });
  }

  // The app cannot start yet: no network and not all of its files kept (why 'network'), the
  // host did not answer ('unreachable'), or it answered with something that is not this
  // build's files, or nothing in time ('files'). A calm screen says which, and the page loads
  // again by itself: at once when the browser says it is online again, or when the host
  // answers after it did not (it was down, and is back); a host that answers all along, and so
  // answered wrongly, once the pause is over.
  function cannotStart(why) {
    if (started || ended || !network.hidden) {
      return;
    }
    var failures = tries.failed();
    loading.hidden = true;
    canvas.hidden = true;
    noNetwork.hidden = why !== 'network';
    noFiles.hidden = why === 'network';
    network.hidden = false;
    var reloading = false;
    function tryAgain() {
      if (!reloading && !started) {
        reloading = true;
        location.reload();
      }
    }
    window.addEventListener('online', tryAgain);
    var nextAt = tries.nextAt();
    // A host that did not answer may answer at the next try, once: a host that keeps failing
    // so waits out the pause whatever it seemed to do.
    var hostWasDown = why !== 'files' && failures === 1;
    function probe() {
      setTimeout(function () {
        fetchWithin('sw.js', {method: 'HEAD', cache: 'no-store'}, PROBE_LIMIT_MS)
            .then(function (response) {
              if (response.ok && (hostWasDown || Date.now() >= nextAt)) {
                tryAgain();
              } else {
                probe();
              }
            }, function () {
              hostWasDown = true;
              probe();
            });
      }, PROBE_EVERY_MS);
    }
    probe();
  }
  function needNetwork() {
    cannotStart(navigator.onLine === false ? 'network' : 'files');
  }

  // The browsers whose persist() asks the user with a prompt of their own, which a child
  // cannot answer and which takes the full screen away: there the page only reads whether
  // the storage is kept already. Elsewhere the browser decides by itself, without asking.
  var STORAGE_PROMPTS = [/\bFirefox\//];
  function storagePrompts() {
    return STORAGE_PROMPTS.some(function (engine) { return engine.test(navigator.userAgent); });
  }

  // The browser may clear a site's storage under pressure, and the first-use stamp with it,
  // unless asked to keep it; asked once the app is in use. colouringStorageKept: what the
  // browser says in the end (false where it has no such storage).
  function keepStorage() {
    var storage = navigator.storage;
    if (!storage || !storage.persist || !storage.persisted) {
      window.Module.colouringStorageKept = false;
      return;
    }
    storage.persisted().then(function (kept) {
      return kept || storagePrompts() ? kept : storage.persist();
    }).then(function (kept) {
      window.Module.colouringStorageKept = kept;
    }, function () {
      window.Module.colouringStorageKept = false;
    });
  }

  // No long-press menu over the canvas or the closed screen.
  document.addEventListener('contextmenu', function (event) { event.preventDefault(); });

  // The screen stays on while the app shows; the browser drops the lock whenever the page
  // is hidden, so it is asked for again on each return.
  var wakeLock = null;
  var wantAwake = false;
  function keepAwake() {
    wantAwake = true;
    if (!navigator.wakeLock || wakeLock || ended || document.visibilityState !== 'visible') {
      return;
    }
    wakeLock = {};  // asked for
    navigator.wakeLock.request('screen').then(function (lock) {
      wakeLock = lock;
      lock.addEventListener('release', function () { wakeLock = null; });
    }, function () { wakeLock = null; });
  }
  function releaseAwake() {
    wantAwake = false;
    if (wakeLock && wakeLock.release) {
      wakeLock.release();
    }
  }

  // The app's own loading (its script, then its wasm and data) gives up once nothing has
  // come for a while: a host that stalls ends on the calm screen, not on a bar that waits.
  var LOAD_STALL_MS = 30000;
  var loadStall = 0;
  function loadProgressed() {
    clearTimeout(loadStall);
    if (!started && !ended) {
      loadStall = setTimeout(function () { cannotStart('files'); }, LOAD_STALL_MS);
    }
  }

  function addAppScript(src) {
    var script = document.createElement('script');
    script.src = src;
    script.onerror = needNetwork;
    document.body.appendChild(script);
  }

  // The app from the worker's copy, which checks every file it serves; or, where the worker
  // serves nothing, from the files the page fetched and checked itself (checked_load.js): a
  // file that is not this build's is never run.
  var appLoading = false;
  var manifestFromWorker = null;  // on a first visit, the manifest of the worker it installs
  function loadApp() {
    if (appLoading || !network.hidden) {
      return;
    }
    appLoading = true;
    loadProgressed();
    var served = 'serviceWorker' in navigator && !!navigator.serviceWorker.controller;
    if (served || !window.colouringCheckedFiles || !window.crypto || !window.crypto.subtle) {
      addAppScript('colouring-book.js');
      return;
    }
    window.colouringCheckedFiles(function (done, total) {
      loadProgressed();
      showLoaded(done / total);
    }, manifestFromWorker).then(function (files) {
      var data = files['colouring-book.data'];
      window.Module.getPreloadedPackage = function () {
        var once = data;
        data = null;
        return once;
      };
      window.Module.instantiateWasm = function (imports, instantiated) {
        files.compiledWasm.then(function (module) {
          return WebAssembly.instantiate(module, imports).then(function (instance) {
            return {instance: instance, module: module};
          });
        }).then(function (made) {
          // The module's own start (its files unpacked, then main) in a task after the one that
          // ran its script.
          setTimeout(function () {
            instantiated(made.instance, made.module);
          }, 0);
        }, function (error) {
          console.error('colouring-book: ' + error);
          cannotStart('files');
        });
        return {};
      };
      addAppScript(URL.createObjectURL(new Blob([files['colouring-book.js']],
                                                {type: 'text/javascript'})));
    }, function (error) {
      pageLog(console.warn, 'colouring-book: ' + error.message);
      cannotStart(navigator.onLine === false ? 'network' : error.why || 'files');
    });
  }

  // The service worker caches every file of this build. On a first visit the app starts at
  // once, from the files the page fetches and checks itself against the manifest of the
  // worker it installs, the bar showing their bytes so far; once the first frame is out the
  // worker is told to fill its cache, which it does from what the page loaded (the browser's
  // own cache), so that each file still comes down once and the fill does not hold the app's
  // start back. On later visits the app starts at once from the worker's cache, while the
  // browser looks for a newer build. A newer build's worker takes over; the page then restarts
  // on it, unless the child is already playing, who gets it next time.
  function startWithOfflineCopy() {
    if (!('serviceWorker' in navigator)) {
      loadApp();
      return;
    }
    var updating = !!navigator.serviceWorker.controller;
    // Why a file could not be had, from the worker: a page it serves says so (the app cannot
    // start); a first visit's copy that could not be filled leaves the app running as it is.
    navigator.serviceWorker.addEventListener('message', function (event) {
      var message = event.data || {};
      if (message.type === 'colouring-cannot-fill') {
        // A newer build that could not be fetched leaves this one as it is.
        if (message.installing && navigator.serviceWorker.controller) {
          pageLog(console.info, 'colouring-book: the next build waits: ' + message.reason);
        } else if (message.why === 'storage') {
          // No room for the offline copy: this visit ran from the network, as a page would.
          pageLog(console.info, 'colouring-book: no offline copy: ' + message.reason);
        } else {
          pageLog(console.warn, 'colouring-book: ' + message.why + ': ' + message.reason);
          // The page may know better than its worker that the browser is offline.
          cannotStart(navigator.onLine === false ? 'network' : message.why);
        }
      }
    });
    // A first visit's worker taking over changes nothing; a newer build's restarts the page.
    navigator.serviceWorker.addEventListener('controllerchange', function () {
      if (updating && !tapped && !ended) {
        location.reload();
      }
    });
    var registered = navigator.serviceWorker.register('sw.js');
    registered.catch(function (error) {
      pageLog(console.warn, 'colouring-book: no offline copy: ' + error);
    });
    if (!updating) {
      // The worker this visit installs: the one that answers for this build's files.
      var installing = registered.then(function (registration) {
        return registration.installing;
      });
      manifestFromWorker = function () {
        return installing.then(askManifest);
      };
      whenStarted = function () {
        installing.then(function (worker) {
          if (worker) {
            worker.postMessage({type: 'colouring-fill'});
          }
        }, function () {});
      };
    }
    loadApp();
  }

  // The build's manifest as worker holds it; refused where there is no such worker, or it says
  // nothing for a while.
  var MANIFEST_WAIT_MS = 5000;
  function askManifest(worker) {
    return new Promise(function (resolve, reject) {
      if (!worker) {
        reject(new Error('no worker installing'));
        return;
      }
      var timer = setTimeout(function () {
        navigator.serviceWorker.removeEventListener('message', heard);
        reject(new Error('no manifest from the worker'));
      }, MANIFEST_WAIT_MS);
      function heard(event) {
        var message = event.data || {};
        if (message.type === 'colouring-manifest' && message.files) {
          clearTimeout(timer);
          navigator.serviceWorker.removeEventListener('message', heard);
          resolve(message.files);
        }
      }
      navigator.serviceWorker.addEventListener('message', heard);
      worker.postMessage({type: 'colouring-manifest'});
    });
  }

  function lockLandscape() {
    if (screen.orientation && screen.orientation.lock) {
      screen.orientation.lock('landscape').catch(function () {});
    }
  }

  // Full screen, asked for at every tap while the page is not: the first one, and after
  // whatever took it away (a store link's window, a back gesture, the system).
  var askingFullscreen = false;
  function enterFullscreen() {
    var root = document.documentElement;
    if (document.fullscreenElement || askingFullscreen || !root.requestFullscreen ||
        document.fullscreenEnabled === false) {
      return;
    }
    askingFullscreen = true;
    var asked;
    try {
      asked = root.requestFullscreen({navigationUI: 'hide'});
    } catch (error) {
      asked = Promise.reject(error);
    }
    Promise.resolve(asked).then(lockLandscape, function () {}).then(function () {
      askingFullscreen = false;
    });
  }

  // The browser's sound is made at the first tap, from within it (runtime.js), before the
  // app opens its audio on the same tap.
  function makeSound() {
    if (window.Module.colouringMakeSound) {
      window.Module.colouringMakeSound();
    }
  }

  // The browser counts a touch's end, not its start, as the user's consent: sound and full
  // screen are asked for from there while the consent is fresh, the sound first, since asking
  // for full screen may use the tap up (WebKit's sound then stays suspended). Full screen only
  // from a touch's end or a click: Firefox refuses it from a pointer's release and uses the
  // consent up in refusing.
  function onTapEnd(event) {
    if (ended) {
      return;
    }
    makeSound();
    if (event.type !== 'pointerup') {
      enterFullscreen();
    }
    if (!tapped) {
      tapped = true;
      keepAwake();
      keepStorage();
    }
    // The app's sound rests between sounds (runtime.js); a tap wakes it, which is the
    // browser's consent for it to play at all.
    if (window.Module.colouringSoundPlaying) {
      window.Module.colouringSoundPlaying(0);
    }
  }
  ['touchend', 'pointerup', 'click'].forEach(function (type) {
    window.addEventListener(type, onTapEnd, {capture: true, passive: true});
  });

  function tellShown(shown) {
    if (!ended && window.Module._colouring_page_shown) {
      window.Module._colouring_page_shown(shown ? 1 : 0);
    }
  }
  // The return is told a moment after the page is visible again; a page hidden before that
  // moment has it told first, so the app hears both in the order they came.
  var showing = 0;
  function tellHidden() {
    if (showing) {
      clearTimeout(showing);
      showing = 0;
      tellShown(true);
    }
    tellShown(false);
  }
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') {
      tellHidden();
      return;
    }
    if (wantAwake) {
      keepAwake();
    }
    // A page the browser froze while hidden comes back with the app's timers overdue: the
    // loop runs them first, as if it had been running, and hears of the return after.
    if (window.Module.colouringWake) {
      window.Module.colouringWake();
    }
    clearTimeout(showing);
    showing = setTimeout(function () {
      showing = 0;
      tellShown(true);
    }, 0);
  });
  window.addEventListener('pagehide', tellHidden);
  window.addEventListener('pageshow', function (event) {
    if (event.persisted) {
      tellShown(true);
    }
  });

  document.getElementById('again').addEventListener('click', function () {
    location.reload();
  });


  // The app's WebGL context, made by the page when the app's start asks, a few steps before
  // its window opens (host::prepareWindow; made as the page loaded, it waited on the
  // browser's GPU side, still busy with the page's own start): only what SDL's renderer draws
  // with (no alpha, depth or stencil buffer, no multisampling), and a drawing buffer the
  // browser keeps between frames, so that a stroke's move redraws only the pixels it changed.
  // The app takes it over; without it (no WebGL here) the app makes its own, or draws in
  // software.
  var drawingContextMade = false;
  function makeDrawingContext() {
    if (drawingContextMade) {
      return;
    }
    drawingContextMade = true;
    var attributes = {alpha: false, depth: false, stencil: false, antialias: false,
                      preserveDrawingBuffer: true};
    var context = null;
    try {
      context = canvas.getContext('webgl', attributes);
    } catch (error) {
      // the app makes its own
    }
    window.Module.preinitializedWebGLContext = context || undefined;
    if (context) {
      enableExtensions(context);
    }
  }

  // The app's GL layer enables every extension the context offers (but those that lose the
  // context or debug it) as it takes the context over, and each first enabling costs the
  // browser a few milliseconds: tens of them in the app's window step made it the start's
  // one long task. The page enables the same ones ahead, a few milliseconds of them a task,
  // between the start's steps up to the window's; asked again, the browser hands back what
  // it has. Whatever is not done by the window's step the app still enables itself.
  var EXTENSIONS_TASK_MS = 4;
  function enableExtensions(context) {
    var names = (context.getSupportedExtensions() || []).filter(function (name) {
      return name.indexOf('lose_context') < 0 && name.indexOf('debug') < 0;
    });
    function some() {
      var until = performance.now() + EXTENSIONS_TASK_MS;
      while (names.length && performance.now() < until) {
        context.getExtension(names.shift());
      }
      if (names.length) {
        nextTask(some);
      }
    }
    nextTask(some);
  }

  // A task of its own, behind what is queued already (the app's start takes the same way).
  function nextTask(run) {
    if (window.scheduler && window.scheduler.postTask) {
      window.scheduler.postTask(run);
    } else {
      setTimeout(run, 0);
    }
  }

  window.Module = {
    canvas: canvas,
    colouringLog: logLines,
    // The app's log is information; what it writes on standard error is a failure.
    print: logLine(console.info),
    printErr: logLine(console.error),
    // Emscripten reports the packed files' progress as "text (done/total)".
    setStatus: function (text) {
      var parts = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text);
      if (parts) {
        loadProgressed();
        showLoaded(Number(parts[1]) / Number(parts[2]));
      }
    },
    // The app could not start: a file it could not have (offline), or one the host spoilt.
    onAbort: needNetwork,
    monitorRunDependencies: loadProgressed,
    colouringFirstFrame: function () {
      // Started after all (a load given up that came in the end): the app, not the screen.
      started = true;
      clearTimeout(loadStall);
      tries.started();
      loading.hidden = true;
      network.hidden = true;
      canvas.hidden = false;
      if (whenStarted) {
        whenStarted();
        whenStarted = null;
      }
    },
    colouringKeepAwake: keepAwake,
    colouringPrepareWindow: makeDrawingContext,
    colouringEnded: function () {
      ended = true;
      releaseAwake();
      var audio = window.Module.SDL2 && window.Module.SDL2.audioContext;
      if (audio && audio.state !== 'closed') {
        audio.close();
      }
      canvas.hidden = true;
      loading.hidden = true;
      closed.hidden = false;
    }
  };

  startWithOfflineCopy();
})();
