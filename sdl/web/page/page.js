// The page around the app: the loading indicator, the first tap (full screen, landscape,
// sound), the page's visibility as the app's background and foreground, and the closed
// screen once the app has ended. Runs before the app's script, whose Module this is.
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
      var root = document.documentElement;
      if (!document.fullscreenElement && root.requestFullscreen) {
        root.requestFullscreen({navigationUI: 'hide'}).then(lockLandscape, function () {});
      } else {
        lockLandscape();
      }
    }
    var audio = window.Module.SDL2 && window.Module.SDL2.audioContext;
    if (audio && audio.state === 'suspended') {
      audio.resume();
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
    colouringEnded: function () {
      ended = true;
      var audio = window.Module.SDL2 && window.Module.SDL2.audioContext;
      if (audio && audio.state !== 'closed') {
        audio.close();
      }
      canvas.hidden = true;
      loading.hidden = true;
      closed.hidden = false;
    }
  };
})();
