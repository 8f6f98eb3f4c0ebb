// The page around the app: the loading indicator, the first tap (full screen, landscape,
// sound, storage that is kept), the page's visibility as the app's background and
// foreground, the screen kept awake, the service worker, the screen that says the app needs
// the network once, and the closed screen once the app has ended. Runs before the app's
// script, whose Module this is.
(function () {
  'use strict';
  var canvas = document.getElementById('canvas');
  var loading = document.getElementById('loading');
  var loaded = document.getElementById('loaded');
  var closed = document.getElementById('closed');
  var network = document.getElementById('network');
  var ended = false;
  var tapped = false;
  var started = false;  // the app's first frame is out

  // The bar only grows: the worker's fill of its cache, then the app's own loading.
  var shownFraction = 0;
  function showLoaded(fraction) {
    if (fraction > shownFraction) {
      shownFraction = Math.min(1, fraction);
      loaded.style.width = (100 * shownFraction) + '%';
    }
  }

  // The app's files could not be had: no network, and not all of them kept yet. A calm
  // screen says so; the app loads as soon as the network is back.
  function needNetwork() {
    if (started || ended || !network.hidden) {
      return;
    }
    loading.hidden = true;
    canvas.hidden = true;
    network.hidden = false;
    window.addEventListener('online', function () { location.reload(); });
    // A server that was down comes back without the browser noticing anything.
    setInterval(function () {
      fetch('sw.js', {cache: 'no-store'}).then(function (response) {
        if (response.ok) {
          location.reload();
        }
      }, function () {});
    }, 5000);
  }

  // The browser may clear a site's storage under pressure, and the first-use stamp with it,
  // unless asked to keep it; asked once the app is in use.
  function keepStorage() {
    var storage = navigator.storage;
    if (!storage || !storage.persist) {
      return;
    }
    storage.persisted().then(function (kept) {
      return kept || storage.persist();
    }).then(function (kept) {
      window.Module.colouringStorageKept = kept;
    }, function () {});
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

  var appLoading = false;
  function loadApp() {
    if (!appLoading) {
      appLoading = true;
      var script = document.createElement('script');
      script.src = 'colouring-book.js';
      script.onerror = needNetwork;
      document.body.appendChild(script);
    }
  }

  // The service worker caches every file of this build. On a first visit the app waits for
  // it, so that each file comes down once and then from its cache, the bar showing the
  // worker's bytes so far; on later visits the app starts at once from the cache, while the
  // browser looks for a newer build. A newer build's worker takes over; the page then
  // restarts on it, unless the child is already playing, who gets it next time.
  function startWithOfflineCopy() {
    if (!('serviceWorker' in navigator)) {
      loadApp();
      return;
    }
    var updating = !!navigator.serviceWorker.controller;
    // A worker that cannot finish (storage full, say) must not keep the app from starting:
    // it loads from the network once the worker has failed, or has sent nothing for a while.
    var stalled = 0;
    function waitForWorker() {
      clearTimeout(stalled);
      if (!updating) {
        stalled = setTimeout(loadApp, 15000);
      }
    }
    navigator.serviceWorker.addEventListener('message', function (event) {
      var message = event.data || {};
      if (message.type === 'colouring-progress' && message.total > 0) {
        waitForWorker();
        if (!updating) {
          showLoaded(message.done / message.total);
        }
      } else if (message.type === 'colouring-needs-network') {
        console.warn('colouring-book: ' + message.reason);
        // A newer build that could not be fetched leaves this one as it is.
        if (!(message.installing && navigator.serviceWorker.controller)) {
          needNetwork();
        }
      }
    });
    navigator.serviceWorker.addEventListener('controllerchange', function () {
      if (!updating) {
        loadApp();
      } else if (!tapped && !ended) {
        location.reload();
      }
    });
    if (updating) {
      loadApp();
    }
    navigator.serviceWorker.register('sw.js').then(function (registration) {
      var worker = registration.installing;
      if (!updating && worker) {
        worker.addEventListener('statechange', function () {
          if (worker.state === 'redundant' && !navigator.serviceWorker.controller) {
            loadApp();
          }
        });
      }
    }, function (error) {
      console.warn('colouring-book: no offline copy: ' + error);
      loadApp();
    });
    waitForWorker();
  }

  function lockLandscape() {
    if (screen.orientation && screen.orientation.lock) {
      screen.orientation.lock('landscape').catch(function () {});
    }
  }

  // The browser's sound is made at the first tap, from within it (runtime.js), before the
  // app opens its audio on the same tap.
  function makeSound() {
    if (window.Module.colouringMakeSound) {
      window.Module.colouringMakeSound();
    }
  }

  // The browser counts a touch's end, not its start, as the user's consent: full screen
  // and sound are asked for from there.
  function onTapEnd() {
    if (ended) {
      return;
    }
    // Before full screen is asked for, which may use the tap up.
    makeSound();
    if (!tapped) {
      tapped = true;
      keepAwake();
      keepStorage();
      var root = document.documentElement;
      if (!document.fullscreenElement && root.requestFullscreen) {
        root.requestFullscreen({navigationUI: 'hide'}).then(lockLandscape, function () {});
      } else {
        lockLandscape();
      }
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
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') {
      tellShown(false);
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
    setTimeout(function () { tellShown(true); }, 0);
  });
  window.addEventListener('pagehide', function () { tellShown(false); });
  window.addEventListener('pageshow', function (event) {
    if (event.persisted) {
      tellShown(true);
    }
  });

  document.getElementById('again').addEventListener('click', function () {
    location.reload();
  });

  // The app's debug log, as the console shows it and kept: its last lines stay readable
  // from the page itself (a driver that hears no console can read them).
  var logLines = [];
  function logLine(write) {
    return function (text) {
      logLines.push(String(text));
      if (logLines.length > 200) {
        logLines.shift();
      }
      write(text);
    };
  }

  window.Module = {
    canvas: canvas,
    colouringLog: logLines,
    print: logLine(console.log.bind(console)),
    printErr: logLine(console.error.bind(console)),
    // Emscripten reports the packed files' progress as "text (done/total)".
    setStatus: function (text) {
      var parts = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text);
      if (parts) {
        showLoaded(Number(parts[1]) / Number(parts[2]));
      }
    },
    // The app could not start; offline, that is a file it could not have.
    onAbort: function () {
      if (!navigator.onLine) {
        needNetwork();
      }
    },
    colouringFirstFrame: function () {
      started = true;
      loading.hidden = true;
    },
    colouringKeepAwake: keepAwake,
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
