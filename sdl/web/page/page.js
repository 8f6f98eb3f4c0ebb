// The page around the app: the loading indicator, the first tap (full screen, landscape,
// sound), the page's visibility as the app's background and foreground, the screen kept
// awake, the service worker, and the closed screen once the app has ended. Runs before the
// app's script, whose Module this is.
(function () {
  'use strict';
  var canvas = document.getElementById('canvas');
  var loading = document.getElementById('loading');
  var loaded = document.getElementById('loaded');
  var closed = document.getElementById('closed');
  var ended = false;
  var tapped = false;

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
      document.body.appendChild(script);
    }
  }

  // The service worker caches every file of this build. On a first visit the app waits for
  // it, so that each file comes down once and then from its cache; on later visits the app
  // starts at once from the cache, while the browser looks for a newer build. A newer
  // build's worker takes over; the page then restarts on it, unless the child is already
  // playing, who gets it next time.
  function startWithOfflineCopy() {
    if (!('serviceWorker' in navigator)) {
      loadApp();
      return;
    }
    var updating = !!navigator.serviceWorker.controller;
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
    navigator.serviceWorker.register('sw.js').catch(function (error) {
      console.warn('colouring-book: no offline copy: ' + error);
      loadApp();
    });
    // A worker that cannot finish (storage full, say) must not keep the app from starting.
    setTimeout(loadApp, 15000);
  }

  function lockLandscape() {
    if (screen.orientation && screen.orientation.lock) {
      screen.orientation.lock('landscape').catch(function () {});
    }
  }

  // The browser counts a touch's end, not its start, as the user's consent: full screen
  // and sound are asked for from there.
  function onTapEnd() {
    if (ended) {
      return;
    }
    if (!tapped) {
      tapped = true;
      keepAwake();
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

  window.Module = {
    canvas: canvas,
    // Emscripten reports the packed files' progress as "text (done/total)".
    setStatus: function (text) {
      var parts = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text);
      if (parts) {
        loaded.style.width = (100 * Number(parts[1]) / Number(parts[2])) + '%';
      }
    },
    colouringFirstFrame: function () {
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
