// The canvas's touches, read by the page itself (run inside the emscripten module,
// --pre-js) instead of by SDL's handlers. A touch's start and its moves are heard by passive
// listeners, so the browser never holds a finger's moves back until the app has seen them
// (the canvas's touch-action already keeps it from panning or zooming); the canvas's place
// is read once per layout change rather than once per event. A touch's end is cancelled, as
// SDL's own handler did: that keeps the browser from making up a mouse press and a click.
Module['colouringTakeTouches'] = function (canvas, windowId) {
  var place = null;
  function canvasPlace() {
    if (!place) {
      place = canvas.getBoundingClientRect();
    }
    return place;
  }
  function moved() {
    place = null;
  }
  ['resize', 'orientationchange', 'fullscreenchange', 'scroll'].forEach(function (type) {
    window.addEventListener(type, moved, {passive: true});
  });
  if (window.ResizeObserver) {
    new ResizeObserver(moved).observe(canvas);
  }

  // The fingers the app has been told are down, by the page's identifier, and where each
  // last was. The app follows one finger until its end: an end it never hears (one SDL's
  // full event queue dropped, or one the browser never sent) would leave it deaf to every
  // other touch, so a finger no longer on the screen is ended where it last was when a new
  // touch starts, and every finger when the page is shown again.
  var down = new Map();
  // More fingers than a screen reports are not passed on: a page can make up tens of
  // thousands in one event, more than SDL's queue holds, which then drops the rest, ends and
  // all. Each finger is passed on once per event, where it was last.
  var MOST_FINGERS = 20;
  var phases = {touchstart: 0, touchmove: 1, touchend: 2, touchcancel: 2};

  function tell(phase, id, at) {
    return Module['_colouring_touch'](phase, id, at.x, at.y, windowId) === 1;
  }
  function end(id) {
    if (tell(2, id, down.get(id))) {
      down.delete(id);
    }
  }
  function endAll() {
    down.forEach(function (at, id) {
      end(id);
    });
  }
  function endLost(onScreen) {
    var still = new Set();
    for (var i = 0; i < onScreen.length; ++i) {
      still.add(onScreen[i].identifier);
    }
    down.forEach(function (at, id) {
      if (!still.has(id)) {
        end(id);
      }
    });
  }

  function moveTo(at, touch, box) {
    at.x = (touch.clientX - box.left) / box.width;
    at.y = (touch.clientY - box.top) / box.height;
  }
  // One finger of an event; box is the canvas's place, or null while it has no size, which
  // leaves a finger where it last was.
  function heard(phase, touch, box) {
    var id = touch.identifier;
    var at = down.get(id);
    if (phase === 0) {
      if (!at && box && down.size < MOST_FINGERS) {
        at = {x: 0, y: 0};
        moveTo(at, touch, box);
        if (tell(0, id, at)) {
          down.set(id, at);
        }
      }
      return;
    }
    if (!at) {
      return;
    }
    if (box) {
      moveTo(at, touch, box);
    }
    if (phase === 1) {
      tell(1, id, at);
    } else {
      end(id);
    }
  }

  function push(event) {
    var phase = phases[event.type];
    var touches = event.changedTouches;
    if (phase === 0) {
      endLost(event.touches || touches);
    }
    var box = canvasPlace();
    if (box.width <= 0 || box.height <= 0) {
      box = null;
    }
    var count = touches.length;
    if (count === 1) {
      heard(phase, touches[0], box);
    } else {
      var latest = new Map();
      for (var i = 0; i < count; ++i) {
        latest.set(touches[i].identifier, touches[i]);
      }
      latest.forEach(function (touch) {
        heard(phase, touch, box);
      });
    }
    if (phase === 2 && event.cancelable) {
      event.preventDefault();
    }
  }
  // The step the events ask for runs at once, after all of them (runtime.js).
  function fingers(event) {
    Module['colouringPushing'](push, event);
  }
  ['touchstart', 'touchmove'].forEach(function (type) {
    canvas.addEventListener(type, fingers, {passive: true});
  });
  ['touchend', 'touchcancel'].forEach(function (type) {
    canvas.addEventListener(type, fingers, {passive: false});
  });
  Module['colouringWhenShown'](function () {
    if (down.size > 0) {
      Module['colouringPushing'](endAll);
    }
  });
};
