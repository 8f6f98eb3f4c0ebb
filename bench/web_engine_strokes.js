// Short strokes against moves inside a long stroke in Firefox ESR and WebKitGTK, which have
// no DevTools' TaskDuration: the main thread's time is measured in the page itself. Used by
// bench/web_figures.js.
//
// The meter: a capture listener on the window hears each pointer, mouse or touch event
// before anything else of the page does, notes the time and posts a message on a
// MessageChannel; the message's task runs after the event's task has ended (the app's
// listener, the step it wakes in a microtask and a frame drawn in it), so the time from the
// one to the other is the event's handling. Each animation frame callback that runs outside
// such a span (the app's frames drawn at the refresh) is timed too, from its start to its
// end. Events that come in one task (a pointer event and its mouse event) count once. What
// the browser does on its own after the page's task (style, layout, compositing) is not seen
// unless it falls inside a span: neither engine exposes it to the page.
// A short stroke and the moves inside a long one are each the sum of the same spans, over
// the same kinds of events and frames: the figures are comparable.
'use strict';
const {engines} = require('../tests/web/lib/engines');
const {waitForFrames} = require('../tests/web/lib/browser');
const {AppDriver, sleep} = require('../tests/web/lib/app_driver');

// Runs in the page: the meter, as window.benchMeter.busyMs.
function installMeter() {
  if (window.benchMeter) {
    return;
  }
  const meter = {busyMs: 0, spanOpen: false};
  window.benchMeter = meter;
  const channel = new MessageChannel();
  let spanStart = 0;
  channel.port1.onmessage = () => {
    meter.busyMs += performance.now() - spanStart;
    meter.spanOpen = false;
  };
  const heard = () => {
    if (!meter.spanOpen) {
      meter.spanOpen = true;
      spanStart = performance.now();
      channel.port2.postMessage(0);
    }
  };
  for (const type of ['pointerdown', 'pointermove', 'pointerup', 'mousedown', 'mousemove',
                      'mouseup', 'touchstart', 'touchmove', 'touchend']) {
    window.addEventListener(type, heard, {capture: true, passive: true});
  }
  // The page's loop asks for its frames through the global each time.
  const request = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) => request((time) => {
    if (meter.spanOpen) {
      callback(time);
      return;
    }
    const start = performance.now();
    try {
      callback(time);
    } finally {
      meter.busyMs += performance.now() - start;
    }
  });
}

const busyMs = (page) => page.evaluate(() => window.benchMeter.busyMs);

const longStrokeWarmUp = 20;
const longStrokeMoves = 100;
const shortStrokes = 20;
const shortStrokeMoves = 10;

// Of the strokes, the mean rather than the median: the clock steps in whole milliseconds, and
// the median of sums a few milliseconds long would land on a whole one.
const mean = (values) => values.reduce((sum, value) => sum + value, 0) / values.length;

// One session of an engine (its pointer is the mouse) on the app's colouring page: a long
// stroke, whose moves after the first longStrokeWarmUp are measured, then shortStrokes short
// strokes, each after a pause and measured from its press to a little after its lift, as in
// Chromium; the strokes' mean.
async function engineStrokeCost(engineName, url, layouts, profile) {
  const engine = engines.find((each) => each.name === engineName);
  const session = await engine.open(url, {profile});
  try {
    const {page} = session;
    await waitForFrames(page, 1);
    const driver = new AppDriver(page, layouts, null, {pointer: session.pointer});
    await driver.toMenu();
    await driver.openPage('ColorCars', 'Red');
    await session.settle();
    driver.restage(driver.stage.familyName);
    await page.evaluate(installMeter);
    const [x, y, w, h] = driver.stage.object('page', 'picture').bounds;
    const along = (i, count) => ({x: x + w * (0.1 + 0.8 * i / count),
                                  y: y + h * (0.3 + 0.4 * Math.abs(Math.sin(i / 15)))});

    const total = longStrokeWarmUp + longStrokeMoves;
    await driver.press(along(0, total));
    for (let i = 1; i <= longStrokeWarmUp; ++i) {
      await driver.moveTo(along(i, total));
    }
    await sleep(100);
    const longStart = await busyMs(page);
    for (let i = longStrokeWarmUp + 1; i <= total; ++i) {
      await driver.moveTo(along(i, total));
    }
    await sleep(100);
    const moveMs = (await busyMs(page) - longStart) / longStrokeMoves;
    await driver.lift();

    const strokes = [];
    const downs = [];
    for (let s = 0; s < shortStrokes; ++s) {
      await sleep(150);
      // Dabs spread over the picture, each a short line.
      const dab = (i) => ({x: x + w * (0.15 + 0.7 * ((s * 7) % 20) / 20 + 0.005 * i),
                           y: y + h * (0.2 + 0.6 * ((s * 3) % 10) / 10 + 0.003 * i)});
      // The mouse is brought there first: its move with no button down is not the stroke's.
      const at = driver.stage.toCss(dab(0).x, dab(0).y);
      await page.mouse.move(at.x, at.y);
      const start = await busyMs(page);
      await page.mouse.down();
      downs.push(await busyMs(page) - start);
      for (let i = 1; i <= shortStrokeMoves; ++i) {
        await driver.moveTo(dab(i));
      }
      await driver.lift();
      await sleep(100);
      strokes.push(await busyMs(page) - start);
    }
    return {moveMs, strokeMs: mean(strokes), downMs: mean(downs)};
  } finally {
    await session.close();
  }
}

module.exports = {engineStrokeCost, shortStrokeMoves, longStrokeMoves};
