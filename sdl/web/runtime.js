// The app's runtime glue, run inside the emscripten module (--pre-js): the browser's
// scheduling of the loop's steps, the sound's rests, and the hooks the page fills in. The stores are store/web_store.js.

// A task of its own for run, as soon as the browser has handled what came meanwhile: input,
// a frame to draw, the network. scheduler.postTask where the engine has it; else a message to
// a channel of the page's own, which, unlike a timer, is not held back to 4 ms once nested.
Module['colouringNextTask'] = (function () {
  var scheduler = window['scheduler'];
  if (scheduler && scheduler.postTask) {
    return function (run) {
      scheduler.postTask(run);
    };
  }
  var queued = [];
  var channel = new MessageChannel();
  channel.port1.onmessage = function () {
    queued.shift()();
  };
  return function (run) {
    queued.push(run);
    channel.port2.postMessage(0);
  };
})();

// The start's steps (colouring_start_step), each in a task of its own, until the last, which
// hands the loop on (colouringRunLoop) or ends the app.
Module['colouringRunStart'] = function (start) {
  function step() {
    if (Module['_colouring_start_step'](start)) {
      Module['colouringNextTask'](step);
    }
  }
  Module['colouringNextTask'](step);
};

// The main loop's steps (colouring_step), run from the browser's own scheduling: at once
// after an SDL event (in a microtask, so a finger's move is handled, and its frame drawn, in
// the turn that brought it), at the time the loop asked for, and at the next animation frame
// where what falls due is a frame (or a little later, while the page is hidden and has none).
// Nothing is asked for while nothing is due; the page shown again wakes the loop (page.js).
// A step may come early (a timer kept from before); it then asks again for what is still due.
Module['colouringRunLoop'] = function (loop) {
  var timer = 0;
  var timerAt = 0;
  var frame = 0;
  var soon = false;
  var over = false;
  // An animation frame's step tells the loop that the display refreshes: its frames follow
  // the browser's refresh, whatever the display's rate.
  function step(refresh) {
    soon = false;
    if (!over) {
      Module[refresh ? '_colouring_refresh_step' : '_colouring_step'](loop);
    }
  }
  function fromTimer() {
    timer = 0;
    step();
  }
  function fromFrame() {
    frame = 0;
    step(true);
  }
  function fromWake() {
    if (soon) {
      step();
    }
  }
  // A frame or a timer already asked for is kept where it comes as early as the one asked
  // for now: a finger's moves come faster than frames, and each asked for both again.
  Module['colouringSchedule'] = function (inMs, forFrame) {
    if (forFrame && !frame) {
      frame = requestAnimationFrame(fromFrame);
    } else if (!forFrame && frame) {
      cancelAnimationFrame(frame);
      frame = 0;
    }
    // A hidden page has no animation frames, and the loop's timers (the exit timer of a
    // page in the background) must still run: the step comes a little later anyway.
    var timerIn = forFrame ? inMs + 100 : inMs;
    if (timerIn < 0) {
      if (timer) {
        clearTimeout(timer);
        timer = 0;
      }
      return;
    }
    var at = performance.now() + timerIn;
    if (timer && timerAt <= at) {
      return;
    }
    if (timer) {
      clearTimeout(timer);
    }
    timer = setTimeout(fromTimer, timerIn);
    timerAt = at;
  };
  Module['colouringWake'] = function () {
    if (!soon && !over) {
      soon = true;
      if (!held) {
        queueMicrotask(fromWake);
      }
    }
  };
  // The page's own touch listener pushes a move's events and then runs the step itself, as
  // the microtask would have right after it.
  var held = false;
  Module['colouringPushing'] = function (push, event) {
    held = true;
    try {
      push(event);
    } finally {
      held = false;
    }
    if (soon) {
      step();
    }
  };
  Module['colouringLoopOver'] = function () {
    over = true;
    clearTimeout(timer);
    cancelAnimationFrame(frame);
  };
  // The first step, which draws the first frame, in a task of its own too.
  Module['colouringNextTask'](function () {
    step();
  });
};
Module['colouringWake'] = function () {};
Module['colouringPushing'] = function (push, event) {
  push(event);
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

// The browser's sound, made as the audio device opens, inside the first tap's handler: SDL
// takes it as its own, and leaves no listeners of its own on the page to wake it. Some
// engines make it resting even there, and let it run only when asked within the tap.
Module['colouringMakeSound'] = function () {
  var sdl = Module['SDL2'] = Module['SDL2'] || {};
  var Context = window.AudioContext || window.webkitAudioContext;
  if (!sdl.audioContext && Context) {
    sdl.audioContext = new Context();
    Module['colouringSoundOutput'](sdl.audioContext);
    if (sdl.audioContext.state !== 'running') {
      sdl.audioContext.resume().catch(function () {});
    }
  }
};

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

// Calls back each time the page is shown again: visible after being hidden, or back from the
// browser's page cache.
Module['colouringWhenShown'] = function (callback) {
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'visible') {
      callback();
    }
  });
  window.addEventListener('pageshow', function (event) {
    if (event.persisted) {
      callback();
    }
  });
};
