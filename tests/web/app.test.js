// The web build in headless Chromium, on a phone and on a tablet held in landscape, driven
// by touch: colouring, a category walked to its end screen, the store link, the stamp kept
// across visits, sound after the first tap, and the app's end (exit timer, Exit button).
// Environment: COLOURING_WEB_URL (the served app), COLOURING_LAYOUTS (the layouts the build
// ships), COLOURING_WEB_SHOTS (optional: a folder for screenshots), COLOURING_WEB_JOBS (how
// many browsers at once).
'use strict';
const assert = require('node:assert/strict');
const {describe, it} = require('node:test');
const {openApp, waitForSaves, profiles} = require('./lib/browser');
const {AppDriver, sourceConstant, sleep} = require('./lib/app_driver');
const {capture, isRed, isDark} = require('./lib/pixels');

const url = process.env.COLOURING_WEB_URL;
const layouts = process.env.COLOURING_LAYOUTS;
const shots = process.env.COLOURING_WEB_SHOTS;
const dayMs = 24 * 60 * 60 * 1000;
const exitAfterMs = Number(sourceConstant('app/sound_table.h', 'kExitAfterBackgroundMs'));
const ownStoreId = sourceConstant('screens/store_links.h', 'kOwnAppStoreId');

async function withApp(profile, options, run) {
  const app = await openApp(url, profile, options);
  try {
    await run(app, new AppDriver(app.page, layouts, shots && `${shots}/${profile}`));
  } finally {
    await app.browser.close();
  }
}

// A second visit in the same browser storage, with the clock as it really is.
async function revisit(page) {
  const again = await page.browser().newPage();
  await again.setViewport(page.viewport());
  const log = [];
  again.on('console', (message) => log.push(message.text()));
  await page.close();
  await again.goto(url, {waitUntil: 'load'});
  return {page: again, log, driver: new AppDriver(again, layouts)};
}

// The age the app logged on reaching the menu, in minutes.
function loggedAgeMinutes(log) {
  const lines = log.filter((line) => line.startsWith('age in minutes: '));
  return lines.length ? Number(lines[lines.length - 1].slice('age in minutes: '.length)) : NaN;
}

async function waitForClosedScreen(page) {
  await page.waitForFunction(() => !document.getElementById('closed').hidden, {timeout: 5000});
  assert.ok(await page.evaluate(() => document.getElementById('canvas').hidden),
            'the app is gone from the page');
}

async function colourRedAlongADrag(profile) {
  await withApp(profile, {}, async ({page}, driver) => {
    await driver.waitFor('title');
    await driver.shot('title');
    // Headless Chromium lets sound start before any tap, where a phone holds it back until
    // one: held back here as a phone would. Each state the sound goes through is kept, since
    // it may wake and rest again while a step waits for its screen.
    await page.evaluate(() => {
      const audio = window.Module.SDL2.audioContext;
      window.soundStates = [];
      audio.addEventListener('statechange', () => window.soundStates.push(audio.state));
      return audio.suspend();
    });
    const soundWent = (...states) => page.waitForFunction((want) => {
      // The states in that order, not necessarily next to each other.
      let at = 0;
      for (const state of window.soundStates) {
        at += state === want[at] ? 1 : 0;
      }
      return at >= want.length;
    }, {timeout: 5000}, states);
    await driver.toMenu();
    // Sound after the first tap; between sounds the browser's audio rests, and the next
    // taps and their sounds wake it.
    await soundWent('running', 'suspended');
    await driver.openPage('ColorCars', 'Red');
    await soundWent('running', 'suspended', 'running');
    const [x, y, w, h] = driver.stage.object('page', 'picture').bounds;
    const line = y + h / 2;
    const from = {x: x + w * 0.2, y: line};
    const to = {x: x + w * 0.8, y: line};
    await driver.drag(from, to, 40);
    await sleep(500);
    await driver.shot('coloured');
    const shot = await capture(page);
    const at = (sx, sy) => {
      const px = driver.stage.toPx(sx, sy);
      return shot.at(px.x, px.y);
    };
    let red = 0;
    let samples = 0;
    for (let sx = from.x + 10; sx <= to.x - 10; sx += 4, ++samples) {
      red += isRed(at(sx, line)) ? 1 : 0;
    }
    assert.ok(red >= samples * 0.9, `red at ${red} of ${samples} points along the drag`);
    // Away from the stroke the picture is as drawn: its black outline, and no red.
    let dark = 0;
    let strayRed = 0;
    for (let sy = y + 4; sy < y + h - 4; sy += 3) {
      for (let sx = x + 4; Math.abs(sy - line) >= 40 && sx < x + w - 4; sx += 3) {
        dark += isDark(at(sx, sy)) ? 1 : 0;
        strayRed += isRed(at(sx, sy)) ? 1 : 0;
      }
    }
    assert.ok(dark > 100, `the outline shows (${dark} dark points)`);
    assert.equal(strayRed, 0, 'red away from the drag');
  });
}

// The canvas's touch listeners let the browser carry on with a finger's moves without
// waiting for the app (only a touch's end waits), and a tap or a drag makes up no mouse
// presses for SDL to see as a second pointer.
async function hearTouchesWithoutHoldingThemUp(profile) {
  await withApp(profile, {}, async ({page}, driver) => {
    await driver.toMenu();
    const cdp = await page.createCDPSession();
    const {result} = await cdp.send('Runtime.evaluate',
                                    {expression: 'document.getElementById("canvas")'});
    const {listeners} = await cdp.send('DOMDebugger.getEventListeners',
                                       {objectId: result.objectId});
    const holding = listeners.filter((l) => /^touch(start|move)$/.test(l.type) && !l.passive);
    assert.deepEqual(holding.map((l) => l.type), [], 'touch listeners that hold moves up');

    await page.evaluate(() => {
      window.mousePresses = 0;
      for (const type of ['mousedown', 'mouseup', 'click']) {
        document.addEventListener(type, () => { window.mousePresses += 1; }, {capture: true});
      }
    });
    await driver.openPage('ColorCars', 'Red');
    const [x, y, w, h] = driver.stage.object('page', 'picture').bounds;
    await driver.drag({x: x + w * 0.3, y: y + h * 0.5}, {x: x + w * 0.6, y: y + h * 0.4}, 10);
    await sleep(300);
    assert.equal(await page.evaluate(() => window.mousePresses), 0, 'mouse events made up');
  });
}

async function walkFruitsToTheEnd(profile) {
  await withApp(profile, {}, async ({page, browser}, driver) => {
    await driver.toMenu();
    await driver.tap('menu', 'ColorFruits');
    await driver.waitFor('page', ['menu']);
    let ended = false;
    const giveUp = Date.now() + 60000;
    while (!ended && Date.now() < giveUp) {
      if (await driver.adShown('page')) {
        await driver.closeAd();
      } else if (await driver.shows('page')) {
        await driver.tap('page', '{next}');
      }
      await sleep(500);
      ended = await driver.shows('end', ['page']);
    }
    if (!ended) {
      await driver.shot('failure-walk');
    }
    assert.ok(ended, 'the end screen showed');
    await sleep(800);  // the stand-in banner arrives
    await driver.shot('end');
    const opened = new Promise((resolve) => {
      browser.on('targetcreated', (target) => resolve(target.url()));
    });
    await driver.tap('end', 'RateButton');
    const link = await Promise.race([opened, sleep(5000).then(() => 'no window opened')]);
    assert.match(link, new RegExp('^https://.*' + ownStoreId.replace(/\./g, '\\.')));
    await page.bringToFront();
    await driver.tap('end', 'buttonexitde');
    await waitForClosedScreen(page);
    await driver.shot('closed');
  });
}

async function keepTheStampAcrossAReload(profile) {
  await withApp(profile, {clockShiftMs: 2 * dayMs}, async ({page, log}, driver) => {
    await driver.toMenu();
    await waitForSaves(page);
    assert.ok(loggedAgeMinutes(log) < 1, 'a new stamp');
    const later = await revisit(page);
    await later.driver.toMenu();
    assert.equal(loggedAgeMinutes(later.log), 2900, 'two days, to two digits');
  });
}

async function openDinosaursAfterSixDays(profile) {
  await withApp(profile, {clockShiftMs: 6 * dayMs}, async ({page}, driver) => {
    await driver.toMenu();
    await waitForSaves(page);
    // Locked on the day of the stamp.
    await driver.tap('menu', 'ColorDinosaurs');
    await sleep(1000);
    assert.ok(await driver.shows('menu', ['title']), 'Dinosaurs are locked at first');
    const later = await revisit(page);
    await later.driver.toMenu();
    await later.driver.tap('menu', 'ColorDinosaurs');
    await later.driver.waitFor('page', ['menu']);
  });
}

async function endWhenHiddenPastTheExitTimer(profile) {
  await withApp(profile, {}, async ({page}, driver) => {
    await driver.toMenu();
    const other = await page.browser().newPage();
    const hide = async (ms) => {
      await other.bringToFront();
      assert.equal(await page.evaluate(() => document.visibilityState), 'hidden');
      await sleep(ms);
      await page.bringToFront();
    };
    // A short absence leaves the app as it was.
    await hide(2000);
    await sleep(500);
    assert.ok(await page.evaluate(() => document.getElementById('closed').hidden));
    await driver.waitFor('menu', ['title']);
    await hide(exitAfterMs + 3000);
    await waitForClosedScreen(page);
  });
}

// Every flow on every profile at once, the long idle ones first: a hidden page waiting out
// the exit timer costs no CPU, and the rest runs meanwhile. Each flow has its own browser.
const flows = [
  ['ends once hidden for longer than the exit timer', endWhenHiddenPastTheExitTimer],
  ['colours red along a drag; its sound starts on the first tap and rests between sounds',
   colourRedAlongADrag],
  ['hears touches without holding their moves up, and makes up no mouse presses',
   hearTouchesWithoutHoldingThemUp],
  ['walks Fruits to its end screen, opens the store from Rate, ends on Exit', walkFruitsToTheEnd],
  ['keeps the first visit\'s stamp across a reload', keepTheStampAcrossAReload],
  ['opens Dinosaurs once the stamp is six days old', openDinosaursAfterSixDays],
];
describe('the web app', {concurrency: Number(process.env.COLOURING_WEB_JOBS) || 4}, () => {
  for (const [name, run] of flows) {
    for (const profile of Object.keys(profiles)) {
      it(`${profile}: ${name}`, () => run(profile));
    }
  }
});
