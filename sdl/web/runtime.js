// The app's runtime glue, run inside the emscripten module (--pre-js): the loop's wake-able
// sleep, the sound's rests, and the hooks the page fills in. The stores are store/web_store.js.

// The main loop's sleep: until the time is up or colouringWake is called.
Module['colouringSleep'] = function (timeoutMs) {
  return new Promise(function (resolve) {
    var timer = 0;
    function wake() {
      clearTimeout(timer);
      Module['colouringWakeUp'] = null;
      resolve();
    }
    if (timeoutMs >= 0) {
      timer = setTimeout(wake, timeoutMs);
    }
    Module['colouringWakeUp'] = wake;
  });
};
Module['colouringWake'] = function () {
  if (Module['colouringWakeUp']) {
    Module['colouringWakeUp']();
  }
};

// SDL's audio mixes on the page's main thread every 23 ms, silence or not (the app keeps a
// silent loop playing). Between the sounds one can hear, the browser's AudioContext rests;
// a sound about to play, or a tap (the user's consent), wakes it, and it rests again once
// the last sound is over.
Module['colouringSoundPlaying'] = (function () {
  var afterLastMs = 500;  // the mixer's buffers drained, and a little more
  var quietFrom = 0;
  var timer = 0;
  function audio() {
    return Module['SDL2'] && Module['SDL2'].audioContext;
  }
  function rest() {
    timer = 0;
    var context = audio();
    if (context && context.state === 'running') {
      context.suspend().catch(function () {});
    }
  }
  function restAfter(ms) {
    quietFrom = Math.max(quietFrom, performance.now() + Math.max(0, ms) + afterLastMs);
    clearTimeout(timer);
    timer = setTimeout(rest, quietFrom - performance.now());
  }
  Module['colouringSoundRests'] = function () {
    restAfter(0);
  };
  return function (ms) {
    var context = audio();
    if (!context || context.state === 'closed') {
      return;
    }
    if (context.state !== 'running') {
      // Refused until the page has had a tap; the tap's end asks again.
      context.resume().catch(function () {});
    }
    restAfter(ms);
  };
})();

// Links go to a new tab that cannot reach back into the app's page.
Module['colouringOpenLink'] = Module['colouringOpenLink'] || function (url) {
  window.open(url, '_blank', 'noopener,noreferrer');
};
// The page hears of every frame (its loading indicator goes with the first).
Module['colouringFrames'] = 0;
Module['colouringFramePresented'] = function () {
  Module['colouringFrames'] += 1;
  if (Module['colouringFrames'] === 1) {
    performance.mark('colouring-first-frame');
    // Nothing plays on the first screen until it is tapped.
    Module['colouringSoundRests']();
    if (Module['colouringFirstFrame']) {
      Module['colouringFirstFrame']();
    }
  }
};
Module['colouringKeepAwake'] = Module['colouringKeepAwake'] || function () {};
Module['colouringEnded'] = Module['colouringEnded'] || function () {};
