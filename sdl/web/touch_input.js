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

  var phases = {touchstart: 0, touchmove: 1, touchend: 2, touchcancel: 2};
  function push(event) {
    var phase = phases[event.type];
    var box = canvasPlace();
    if (box.width <= 0 || box.height <= 0) {
      return;
    }
    var touches = event.changedTouches;
    var count = touches.length;
    for (var i = 0; i < count; ++i) {
      var touch = touches[i];
      Module['_colouring_touch'](phase, touch.identifier, (touch.clientX - box.left) / box.width,
                                 (touch.clientY - box.top) / box.height, windowId);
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
};
