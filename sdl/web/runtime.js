// The app's runtime glue, run inside the emscripten module (--pre-js): the store kept in
// the browser's IndexedDB, the loop's wake-able sleep, and the hooks the page fills in.

// SDL keeps the app's preference folder under /libsdl. IndexedDB holds it between visits:
// it is read back before main runs, and copied out after each store file is replaced.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  FS.mkdir('/libsdl');
  FS.mount(IDBFS, {}, '/libsdl');
  addRunDependency('colouring-store');
  FS.syncfs(true, function (error) {
    if (error) {
      console.error('colouring-book: cannot read the saved store: ' + error);
    }
    removeRunDependency('colouring-store');
  });
});

// One copy to IndexedDB at a time; a replacement during one is copied right after it. A
// copy that fails is logged and tried again, later and later: the file itself stays in
// memory, so the stamp is saved as soon as the browser lets it.
Module['colouringSaves'] = 0;  // copies that reached IndexedDB
Module['colouringPersist'] = (function () {
  var running = false;
  var again = false;
  var failures = 0;
  var retry = 0;
  function copy() {
    running = true;
    again = false;
    FS.syncfs(false, function (error) {
      running = false;
      if (error) {
        failures += 1;
        console.error('colouring-book: cannot save the store in the browser (' + error +
                      '); trying again');
        clearTimeout(retry);
        retry = setTimeout(persist, Math.min(30000, 500 * Math.pow(2, failures)));
        return;
      }
      failures = 0;
      Module['colouringSaves'] += 1;
      if (again) {
        copy();
      }
    });
  }
  function persist() {
    if (running) {
      again = true;
    } else {
      copy();
    }
  }
  return persist;
})();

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
