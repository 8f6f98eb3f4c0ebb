// Touches and the page's visibility as a page can make them, not only as a browser does:
// tens of thousands of touches in one event, a touch whose end never comes, and the page made
// visible and hidden again in one task. Flows as in flows.js, run in every engine. The
// page-made touches are dispatched on the canvas: a TouchEvent where the engine makes one,
// elsewhere an event of the same type with the same lists, which the page's listeners read
// alike.
'use strict';
const assert = require('node:assert/strict');
const {CAN} = require('./engines');
const {sourceConstant, sleep} = require('./app_driver');

const exitAfterMs = Number(sourceConstant('app/sound_table.h', 'kExitAfterBackgroundMs'));
const phoneOnly = {chromium: ['phone'], firefox: ['phone'], webkit: ['phone']};

const appLog = (page) => page.evaluate(() => window.Module.colouringLog.slice());

// Runs in the page: one event of type on the canvas whose changed touches are those of ids
// (in that order), at a CSS point; the touches on the screen after it are onScreen's.
function dispatchTouches(type, ids, onScreen, x, y) {
  const canvas = document.getElementById('canvas');
  const touchOf = (identifier) => {
    try {
      return new Touch({identifier, target: canvas, clientX: x, clientY: y});
    } catch (error) {
      return {identifier, target: canvas, clientX: x, clientY: y};
    }
  };
  const changedTouches = ids.map(touchOf);
  const touches = onScreen.map(touchOf);
  let event;
  try {
    event = new TouchEvent(type, {bubbles: true, cancelable: true, changedTouches, touches,
                                  targetTouches: touches});
  } catch (error) {
    event = new Event(type, {bubbles: true, cancelable: true});
    Object.defineProperty(event, 'changedTouches', {value: changedTouches});
    Object.defineProperty(event, 'touches', {value: touches});
    Object.defineProperty(event, 'targetTouches', {value: touches});
  }
  canvas.dispatchEvent(event);
}

async function touchesAt(page, driver, type, ids, onScreen) {
  const at = driver.stage.toCss(...Object.values(driver.stage.emptyPoint('menu')));
  await page.evaluate(dispatchTouches, type, ids, onScreen, at.x, at.y);
}

// The app still hears a tap: a category opens from the menu. A page out of full screen is
// taken back into it by the tap's end, and in WebKitGTK its window then loses its header bar:
// the category's page is laid out for that shape, and is looked for in it.
async function hearsATap({session, driver}) {
  await driver.tap('menu', 'ColorCars');
  await sleep(500);
  await session.settle();
  driver.restage(driver.stage.familyName);
  await driver.waitFor('page', ['menu'], 10000);
}

const fingers = (count) => Array.from({length: count}, (_, i) => i);

// A page-made touch that starts and is never ended, and what ends it for the app.
const lostEnds = [
  {name: 'a new touch starts', needs: [CAN.touch], profiles: {chromium: ['phone']},
   async end() {}},
  {name: 'the page is hidden and shown again', profiles: phoneOnly,
   async end({session, page, driver}) {
     await session.hide();
     await page.waitForFunction(() => document.visibilityState === 'hidden', {timeout: 5000});
     await session.show();
     await page.waitForFunction(() => document.visibilityState === 'visible', {timeout: 5000});
     // WebKit's window comes back out of full screen, a header bar smaller: the menu shown is
     // fitted to what the page measures now.
     await session.setViewport(page.viewport());
     driver.restage(driver.stage.familyName);
     await sleep(300);
   }},
];

const flows = [
  {
    name: 'hears taps after 70,000 page-made touches in one event',
    profiles: phoneOnly,
    async run({session, page, driver}) {
      await driver.toMenu();
      const many = fingers(70000);
      await touchesAt(page, driver, 'touchstart', many, many);
      // The first finger, the one the app follows, ends last.
      await touchesAt(page, driver, 'touchend', many.slice().reverse(), []);
      await sleep(300);
      await hearsATap({session, driver});
      await driver.shot('tapped-after-touch-flood');
    },
  },
  ...lostEnds.map(({name, needs, profiles, end}) => ({
    name: `a touch whose end never comes is ended when ${name}`,
    needs,
    profiles,
    async run(context) {
      const {page, driver} = context;
      await driver.toMenu();
      await touchesAt(page, driver, 'touchstart', [7], [7]);
      await sleep(300);
      await end(context);
      await hearsATap(context);
    },
  })),
  {
    name: 'made visible and hidden in one task, it ends once hidden past the exit timer',
    profiles: phoneOnly,
    idle: true,
    async run({session, page, driver}) {
      await driver.toMenu();
      await session.hide();
      await page.waitForFunction(() => document.visibilityState === 'hidden', {timeout: 5000});
      // Back and away again before the page's script runs anything else.
      await page.evaluate(() => {
        let state = 'visible';
        Object.defineProperty(document, 'visibilityState', {configurable: true, get: () => state});
        document.dispatchEvent(new Event('visibilitychange'));
        state = 'hidden';
        document.dispatchEvent(new Event('visibilitychange'));
        delete document.visibilityState;
      });
      await sleep(1000);
      const last = (await appLog(page)).filter((line) => /^window in the /.test(line)).pop();
      assert.equal(last, 'window in the background', 'what the app last heard');
      await sleep(exitAfterMs + 3000);
      await session.show();
      await page.waitForFunction(() => !document.getElementById('closed').hidden,
                                 {timeout: 5000});
    },
  },
];

module.exports = {flows};
