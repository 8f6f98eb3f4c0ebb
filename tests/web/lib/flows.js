// What a child and a parent do with the web app, described once for every engine: each flow
// says what its engine must be able to express (engines.js, CAN) and on which page profiles it
// runs; engines.test.js runs it wherever it can. A flow gets the engine's session and the app's
// driver: it taps and drags at the layouts' places, with the engine's pointer.
'use strict';
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const {CAN} = require('./engines');
const {profiles, waitForFrames, waitForSaves} = require('./browser');
const {AppDriver, sourceConstant, sleep} = require('./app_driver');
const {capture, isRed, isDark} = require('./pixels');
const {serve, stop} = require('./site_server');

const dayMs = 24 * 60 * 60 * 1000;
const exitAfterMs = Number(sourceConstant('app/sound_table.h', 'kExitAfterBackgroundMs'));
const ownStoreId = sourceConstant('screens/store_links.h', 'kOwnAppStoreId');
const storeName = sourceConstant('unlock/unlock_ladder.h', 'kStoreName');

// The app's debug log, as the page keeps it.
const appLog = (page) => page.evaluate(() => window.Module.colouringLog.slice());

// The age the app logged on reaching the menu, in minutes.
async function loggedAgeMinutes(page) {
  const lines = (await appLog(page)).filter((line) => line.startsWith('age in minutes: '));
  return lines.length ? Number(lines[lines.length - 1].slice('age in minutes: '.length)) : NaN;
}

// The stamp as the browser keeps it: the store's record in the page's IndexedDB (one record
// per store name, its value the store's text). With shiftMs, the stamp is moved that far into
// the past first, as if the first visit had been that long ago.
function storedStamp(page, shiftMs = 0) {
  return page.evaluate((name, shift) => new Promise((resolve, reject) => {
    const open = indexedDB.open('colouring-book');
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const db = open.result;
      const store = db.transaction('stores', 'readwrite').objectStore('stores');
      const read = store.get(name);
      read.onerror = () => reject(read.error);
      read.onsuccess = () => {
        if (typeof read.result !== 'string') {
          db.close();
          resolve(null);
          return;
        }
        const values = JSON.parse(read.result);
        if (shift) {
          values.now -= shift;
          store.put(JSON.stringify(values), name);
        }
        store.transaction.oncomplete = () => {
          db.close();
          resolve(values.now);
        };
      };
    };
  }), storeName, shiftMs);
}

async function waitForClosedScreen(page, timeout = 5000) {
  await page.waitForFunction(() => !document.getElementById('closed').hidden, {timeout});
  assert.ok(await page.evaluate(() => document.getElementById('canvas').hidden),
            'the app is gone from the page');
}

// Whether the closed screen shows. WebKit may fail a script or two while the app ends.
async function closedShows(page) {
  for (let attempt = 1; ; ++attempt) {
    try {
      return await page.evaluate(() => !document.getElementById('closed').hidden);
    } catch (error) {
      if (attempt === 3) {
        throw error;
      }
      await sleep(300);
    }
  }
}

// Red pixels along the first segment of a path of stage points, and red elsewhere on the
// picture (the palette's own red swatch is not on it): stray red is counted at least `clear`
// stage units from every segment of the path.
async function redAround(driver, pathPoints, clear = 40) {
  const shot = await capture(driver.page);
  const at = (sx, sy) => {
    const px = driver.stage.toPx(sx, sy);
    return shot.at(px.x, px.y);
  };
  const [from, to] = [pathPoints[0], pathPoints[1]];
  let along = 0;
  let samples = 0;
  const length = Math.hypot(to.x - from.x, to.y - from.y);
  for (let d = 10; d <= length - 10; d += 4, ++samples) {
    along += isRed(at(from.x + (to.x - from.x) * d / length, from.y + (to.y - from.y) * d / length)) ? 1 : 0;
  }
  const distance = (p, a, b) => {
    const t = Math.max(0, Math.min(1, ((p.x - a.x) * (b.x - a.x) + (p.y - a.y) * (b.y - a.y)) /
                                          ((b.x - a.x) ** 2 + (b.y - a.y) ** 2)));
    return Math.hypot(p.x - a.x - t * (b.x - a.x), p.y - a.y - t * (b.y - a.y));
  };
  let stray = 0;
  let dark = 0;
  const [x, y, w, h] = driver.stage.object('page', 'picture').bounds;
  for (let sy = y + 4; sy < y + h - 4; sy += 3) {
    for (let sx = x + 4; sx < x + w - 4; sx += 3) {
      const p = {x: sx, y: sy};
      let near = false;
      for (let i = 1; i < pathPoints.length && !near; ++i) {
        near = distance(p, pathPoints[i - 1], pathPoints[i]) < clear;
      }
      if (!near) {
        const rgb = at(sx, sy);
        stray += isRed(rgb) ? 1 : 0;
        dark += isDark(rgb) ? 1 : 0;
      }
    }
  }
  return {along, samples, stray, dark};
}

// Red across the middle of the picture, and the picture as drawn elsewhere. The palette's own
// red swatch is red too: it is left out by looking at the picture alone.
async function colourRedAlongADrag(driver) {
  const [x, y, w, h] = driver.stage.object('page', 'picture').bounds;
  const line = y + h / 2;
  const from = {x: x + w * 0.2, y: line};
  const to = {x: x + w * 0.8, y: line};
  await driver.drag(from, to, 40);
  await sleep(500);
  const shot = await capture(driver.page);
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
  return [from, to];
}

// From the title into the Cars' first page, red picked, and a drag coloured.
async function colourACar(driver) {
  await driver.waitFor('title');
  await driver.toMenu();
  await driver.openPage('ColorCars', 'Red');
  await colourRedAlongADrag(driver);
}

// The browser's sound is made at the first tap, not before (no engine lets it play before
// one, and making it costs the start-up): none yet, and each state it goes through from its
// making on kept, since it may wake and rest again while a step waits for its screen.
async function followSound(page) {
  const made = await page.evaluate(() => {
    const sdl = window.Module.SDL2 = window.Module.SDL2 || {};
    if (sdl.audioContext) {
      return true;
    }
    window.soundStates = [];
    let audio;
    Object.defineProperty(sdl, 'audioContext', {
      configurable: true,
      get: () => audio,
      set: (made) => {
        audio = made;
        window.soundStates.push(made.state);
        made.addEventListener('statechange', () => window.soundStates.push(made.state));
      },
    });
    return false;
  });
  assert.equal(made, false, 'no sound made before a tap');
  // The states in that order, not necessarily next to each other.
  return (...states) => page.waitForFunction((want) => {
    let at = 0;
    for (const state of window.soundStates) {
      at += state === want[at] ? 1 : 0;
    }
    return at >= want.length;
  }, {timeout: 5000}, states).catch(async (error) => {
    const went = await page.evaluate(() => JSON.stringify([window.soundStates,
      !!window.Module.SDL2.audioContext, window.Module.colouringLog.slice(-5)]));
    throw new Error(`the sound went ${went}, not through ${states}: ${error.message}`);
  });
}

// What plays the sound, watched from before the first tap (nothing of it exists earlier, see
// followSound): each ScriptProcessorNode made, SDL's own or the fallback's, and the frames it
// played; each node connected to the speakers. takeAway leaves the page without what an
// engine may lack: 'worklet' (no AudioWorkletNode at all) or 'module' (the worklet's module
// cannot be loaded).
async function probeSoundNodes(page, takeAway) {
  await page.evaluate((what) => {
    const probe = window.soundProbe = {scriptNodes: 0, scriptFrames: 0, toSpeakers: []};
    // The frames played so far by whatever plays the sound.
    window.soundFrames = () => {
      const out = window.Module.colouringSoundOut;
      return out.through === 'AudioWorkletNode' ? out.framesPlayed : probe.scriptFrames;
    };
    const makeScriptNode = BaseAudioContext.prototype.createScriptProcessor;
    BaseAudioContext.prototype.createScriptProcessor = function (...args) {
      const node = makeScriptNode.apply(this, args);
      probe.scriptNodes += 1;
      node.addEventListener('audioprocess', (event) => {
        probe.scriptFrames += event.outputBuffer.length;
      });
      return node;
    };
    const connect = AudioNode.prototype.connect;
    AudioNode.prototype.connect = function (to, ...rest) {
      if (to instanceof AudioDestinationNode) {
        probe.toSpeakers.push(this.constructor.name);
      }
      return connect.call(this, to, ...rest);
    };
    if (what === 'worklet') {
      delete window.AudioWorkletNode;
    } else if (what === 'module') {
      AudioWorklet.prototype.addModule =
          () => Promise.reject(new DOMException('refused by the test', 'NetworkError'));
    }
  }, takeAway);
}

// Samples flow after `since` frames (the sound woke and played), then stop while it rests;
// the frames played by then.
async function soundFlowsAndRests(page, since) {
  const framesPlayed = () => page.evaluate(() => window.soundFrames());
  await page.waitForFunction((at) => window.soundFrames() > at, {timeout: 5000}, since);
  await page.waitForFunction(() => window.Module.SDL2.audioContext.state === 'suspended',
                             {timeout: 5000});
  // A last request may still be on its way as the context stops.
  await sleep(200);
  const rested = await framesPlayed();
  await sleep(700);
  assert.equal(await page.evaluate(() => window.Module.SDL2.audioContext.state), 'suspended');
  assert.equal(await framesPlayed(), rested, 'frames played while the sound rested');
  return rested;
}

// After a tap: the page full screen, and nothing of the browser's in front of the child
// waiting for an answer. The page asks whether its storage is kept on the first tap; a
// permission prompt would leave that question unanswered.
async function fullScreenAndNoPrompt(page) {
  await page.waitForFunction(() => !!document.fullscreenElement, {timeout: 5000});
  await page.waitForFunction(() => window.Module.colouringStorageKept !== undefined,
                             {timeout: 5000});
}

// The cached wasm replaced by garbage, and the browser's own cache cleared, so that only the
// host can give it again.
async function damageCachedWasm(page) {
  await page.evaluate(() => caches.keys().then((names) => Promise.all(names.map(async (name) => {
    const cache = await caches.open(name);
    for (const request of await cache.keys()) {
      if (new URL(request.url).pathname.endsWith('/colouring-book.wasm')) {
        await cache.put(request, new Response(new Uint8Array(4096).fill(7)));
      }
    }
  }))));
  const cdp = await page.createCDPSession();
  await cdp.send('Network.clearBrowserCache');
}

async function walkToTheEnd(driver, category) {
  await driver.tap('menu', category);
  await driver.waitFor('page', ['menu']);
  let ended = false;
  const giveUp = Date.now() + 120000;
  while (!ended && Date.now() < giveUp) {
    // One screenshot a step: a driver's screenshot of a tablet's pixels is slow.
    const shot = await capture(driver.page);
    ended = await driver.shows('end', ['page'], shot);
    if (ended) {
      break;
    }
    if (await driver.adShown('page', shot)) {
      await driver.closeAd();
    } else if (await driver.shows('page', [], shot)) {
      await driver.tap('page', '{next}');
    }
    await sleep(500);
  }
  if (!ended) {
    await driver.shot('failure-walk');
  }
  assert.ok(ended, 'the end screen showed');
}

// Every frame the app presents from now on, looked at as it is presented (the drawing buffer
// still holds it then): how many there were, and how many held a single colour, the
// background alone, which shows as a flash.
async function watchPresentedFrames(page) {
  await page.evaluate(() => {
    const canvas = document.getElementById('canvas');
    const probe = document.createElement('canvas');
    probe.width = 32;
    probe.height = 32;
    const context = probe.getContext('2d', {willReadFrequently: true});
    const watch = {frames: 0, plain: 0};
    window.presentedFrames = watch;
    const presented = window.Module.colouringFramePresented;
    window.Module.colouringFramePresented = function() {
      presented();
      context.drawImage(canvas, 0, 0, probe.width, probe.height);
      const {data} = context.getImageData(0, 0, probe.width, probe.height);
      let plain = true;
      for (let i = 4; i < data.length && plain; i += 4) {
        plain = [0, 1, 2].every((c) => Math.abs(data[i + c] - data[c]) <= 8);
      }
      watch.frames += 1;
      watch.plain += plain ? 1 : 0;
    };
  });
  return () => page.evaluate(() => ({...window.presentedFrames}));
}

// Which screen each presented frame shows, told by its colours at the edges: the stand-in
// interstitial's dark panel, the cream of the menu and the end screen, or anything else; one
// entry for a run of frames alike. An interstitial that covers a screen is drawn from that screen's first frame,
// so the end screen never shows before the interstitial that leads to it.
async function watchScreenOrder(page) {
  await page.evaluate(() => {
    const canvas = document.getElementById('canvas');
    const probe = document.createElement('canvas');
    probe.width = 32;
    probe.height = 32;
    const context = probe.getContext('2d', {willReadFrequently: true});
    const order = [];
    window.screenOrder = order;
    const near = (data, x, y, rgb) =>
      [0, 1, 2].every((c) => Math.abs(data[(y * 32 + x) * 4 + c] - rgb[c]) <= 8);
    const presented = window.Module.colouringFramePresented;
    window.Module.colouringFramePresented = function() {
      presented();
      context.drawImage(canvas, 0, 0, probe.width, probe.height);
      const {data} = context.getImageData(0, 0, probe.width, probe.height);
      const dark = [32, 33, 36];
      let screen = 'other';
      if (near(data, 1, 1, dark) && near(data, 30, 30, dark)) {
        screen = 'interstitial';
      } else if (near(data, 16, 31, [255, 246, 224])) {
        screen = 'end';
      }
      if (order[order.length - 1] !== screen) {
        order.push(screen);
      }
    };
  });
  return () => page.evaluate(() => [...window.screenOrder]);
}

// The page's own files answered wrongly by the host on a first visit, as a captive portal, a
// misconfigured host or a deploy half uploaded would (serve.py's --fault).
const hostFaults = [
  ['the wasm answered with a page of HTML', {'colouring-book.wasm': 'html'}],
  ['the wasm answered with nothing', {'colouring-book.wasm': 'empty'}],
  ['the wasm redirected to itself', {'colouring-book.wasm': 'redirect'}],
  ['the wasm answered 404', {'colouring-book.wasm': '404'}],
  ['the wasm answered 500', {'colouring-book.wasm': '500'}],
  ['the wasm cut off halfway', {'colouring-book.wasm': 'truncated'}],
  ['the wasm stalled', {'colouring-book.wasm': 'stall'}],
  ['the data half uploaded', {'colouring-book.data': 'half'}],
];

const calmScreen = () => !document.getElementById('network').hidden &&
                         document.getElementById('loading').hidden;

// The page on its calm screen saying what is wrong, and staying there: no load of the page
// again (a reload would forget the mark), the wrong file not sent again and again, the app
// never run from it.
async function staysCalm(page, sent, file, sayNetwork = false) {
  await page.waitForFunction(calmScreen, {timeout: 50000});
  await page.evaluate(() => { window.loadedOnce = true; });
  const text = await page.evaluate(() => document.getElementById('network').innerText);
  assert.equal(/needs the internet/.test(text), sayNetwork, text);
  await sleep(12000);
  assert.ok(await page.evaluate(() => window.loadedOnce === true), 'the page loaded again');
  assert.ok(await page.evaluate(calmScreen), 'the calm screen went');
  assert.equal(await page.evaluate(() => window.Module.colouringFrames || 0), 0, 'the app ran');
  // The worker's two tries and the page's own; a redirect's hops are one ask.
  const answers = sent().filter(([name, bytes]) => name === file && bytes > 0).length;
  assert.ok(answers <= 3, `${file} sent ${answers} times`);
}

// Tablets held in landscape for the engines that have no touch; Chromium also as a phone.
const everyProfile = {chromium: ['phone', 'tablet'], firefox: ['tablet'], webkit: ['tablet']};
const phoneOnly = {chromium: ['phone'], firefox: ['phone'], webkit: ['phone']};

const oneProfile = {chromium: ['phone'], firefox: ['tablet'], webkit: ['tablet']};

// The ways the sound can go to the speakers, by what the engine has.
const soundWays = [
  {way: 'through an AudioWorkletNode', takeAway: null, through: 'AudioWorkletNode',
   profiles: everyProfile},
  {way: "through SDL's own ScriptProcessorNode where the engine has no AudioWorkletNode",
   takeAway: 'worklet', through: 'ScriptProcessorNode', profiles: oneProfile},
  {way: "through a ScriptProcessorNode, once and calmly, where the worklet's module cannot load",
   takeAway: 'module', through: 'ScriptProcessorNode', profiles: oneProfile, logged: true},
];

// The long idle ones first: a page waiting out the exit timer costs no CPU meanwhile.
const flows = [
  ...hostFaults.map(([name, faults]) => ({
    name: `${name} on a first visit: a calm screen that tries again later, no reload loop`,
    profiles: oneProfile,
    ownServer: true,
    faults,
    noFrameWait: true,
    async run({page, sent}) {
      await staysCalm(page, sent, Object.keys(faults)[0]);
    },
  })),
  {
    name: 'the data half uploaded on a first visit whose offline copy does not fit: the page ' +
          'checks what it loads itself, and ends on the calm screen',
    needs: [CAN.quota],
    profiles: {chromium: ['phone'], firefox: ['tablet']},
    ownServer: true,
    faults: {'colouring-book.data': 'half'},
    quotaBytes: 1000,
    noFrameWait: true,
    async run({page, sent}) {
      await staysCalm(page, sent, 'colouring-book.data');
    },
  },
  // The host down (and back after), or stalling the file.
  ...[['is down', null], ['stalls it', {'colouring-book.wasm': 'stall'}]].map(([host, faults]) => ({
    name: `a later visit whose cached wasm is damaged while the host ${host}: a calm screen` +
          (faults ? '' : ', and the app once the host is back'),
    needs: [CAN.devtools],
    profiles: {chromium: ['phone']},
    ownServer: true,
    async run({page, server, restart, sent}) {
      await page.waitForFunction(() => navigator.serviceWorker.ready.then(
          () => !!navigator.serviceWorker.controller), {timeout: 30000});
      await damageCachedWasm(page);
      await stop(server);
      if (faults) {
        await restart(faults);
      }
      page.reload().catch(() => {});
      await staysCalm(page, sent, 'colouring-book.wasm');
      if (!faults) {
        await restart();
        await waitForFrames(page, 1, 40000);
      }
    },
  })),
  ...[['a stray path after the page', 'index.html//'],
      ['a stray path and query', 'index.html//?from=a-link'],
      ['a query string', '?from=a-link']].map(([name, suffix]) => ({
    name: `reached by an address with ${name}: the app runs`,
    profiles: oneProfile,
    suffix,
    async run({driver}) {
      await driver.toMenu();
    },
  })),
  {
    name: 'ends once hidden for longer than the exit timer',
    profiles: phoneOnly,
    async run({session, page, driver}) {
      await driver.toMenu();
      // A short absence leaves the app as it was.
      await session.hide();
      await page.waitForFunction(() => document.visibilityState === 'hidden', {timeout: 5000});
      await sleep(2000);
      await session.show();
      await sleep(500);
      assert.ok(!(await closedShows(page)), 'a short absence ended the app');
      await driver.waitFor('menu', ['title']);
      await session.hide();
      await sleep(exitAfterMs + 3000);
      await session.show();
      await waitForClosedScreen(page);
    },
  },
  {
    name: 'keeps running past the exit timer while visible without focus',
    profiles: phoneOnly,
    async run({session, page, driver}) {
      await driver.toMenu();
      // A page that never heard its focus go would keep running on the fault as well.
      await page.evaluate(() => {
        window.blursHeard = 0;
        window.addEventListener('blur', () => ++window.blursHeard);
      });
      await session.loseFocus();
      assert.ok(await page.evaluate(() => window.blursHeard > 0),
                'the page heard no blur: its focus never left');
      assert.equal(await page.evaluate(() => document.visibilityState), 'visible');
      await sleep(exitAfterMs + 3000);
      assert.ok(!(await closedShows(page)), 'the app ended while its page was visible');
      assert.ok(!(await appLog(page)).includes('window in the background'),
                'the app went to the background while its page was visible');
      await driver.tap('menu', 'ColorCars');
      await driver.waitFor('page', ['menu']);
    },
  },
  {
    name: 'shows the title, and colours red along a drag',
    profiles: everyProfile,
    async run({driver}) {
      await driver.waitFor('title');
      await driver.shot('title');
      await colourACar(driver);
      await driver.shot('coloured');
    },
  },
  ...soundWays.map(({way, takeAway, through, profiles, logged}) => ({
    name: `starts its sound on the first tap ${way}, and rests it between sounds`,
    profiles,
    async run({engine, page, driver}) {
      await driver.waitFor('title');
      const soundWent = await followSound(page);
      await probeSoundNodes(page, takeAway);
      await driver.toMenu();
      await page.waitForFunction(() => window.Module.colouringSoundOut.through !== '',
                                 {timeout: 10000});
      const probe = await page.evaluate(() => ({
        through: window.Module.colouringSoundOut.through, ...window.soundProbe}));
      assert.equal(probe.through, through);
      assert.deepEqual(probe.toSpeakers, [through], 'the nodes connected to the speakers');
      assert.equal(probe.scriptNodes, through === 'ScriptProcessorNode' ? 1 : 0,
                   'ScriptProcessorNodes made');
      const fellBack = (await appLog(page)).filter(
          (line) => line.startsWith('colouring-book: sound through a ScriptProcessorNode'));
      assert.equal(fellBack.length, logged ? 1 : 0, `the fallback's log: ${fellBack}`);
      if (!engine.can.has(CAN.sound)) {
        return;
      }
      const rested = await soundFlowsAndRests(page, 0);
      await soundWent('running', 'suspended');
      if (through === 'AudioWorkletNode') {
        // The menu's sound itself reached the worklet, not only silence.
        assert.ok(await page.evaluate(() => window.Module.colouringSoundOut.framesHeard > 0),
                  'no frame one could hear was played');
      }
      await driver.openPage('ColorCars', 'Red');
      await soundFlowsAndRests(page, rested);
      await soundWent('running', 'suspended', 'running', 'suspended');
    },
  })),
  {
    name: 'goes full screen on the first tap, with no prompt in front of the child',
    profiles: everyProfile,
    async run({page, driver}) {
      await driver.waitFor('title');
      assert.equal(await page.evaluate(() => !!document.fullscreenElement), false,
                   'full screen before any tap');
      await driver.toMenu();
      await fullScreenAndNoPrompt(page);
      await driver.shot('first-tap');
    },
  },
  {
    name: 'writes its log to the console as information, and no error, on a first visit',
    needs: [CAN.console],
    profiles: {chromium: ['phone'], firefox: ['tablet']},
    async run({session, driver}) {
      await driver.toMenu();
      await sleep(500);
      const lines = session.consoleLines;
      assert.deepEqual(lines.filter((line) => line.type === 'error'), [], 'errors');
      assert.deepEqual(lines.filter((line) => /^warn/.test(line.type)), [], 'warnings');
      for (const text of [/^setup$/, /^setup complete$/, /^age in minutes: /]) {
        const line = lines.find((l) => text.test(l.text));
        assert.ok(line && ['info', 'log'].includes(line.type),
                  `${text}: ${JSON.stringify(line)} in ${JSON.stringify(lines)}`);
      }
      // A first visit's age: none, or the millisecond or two the clock moved between the
      // stamp's write and its read.
      const age = Number(lines.find((l) => /^age in minutes: /.test(l.text)).text.split(': ')[1]);
      assert.ok(age >= 0 && age < 0.01, `age in minutes: ${age}`);
    },
  },
  {
    name: 'runs from the network, once and calmly, when its offline copy does not fit',
    needs: [CAN.quota],
    profiles: {chromium: ['phone'], firefox: ['tablet']},
    quotaBytes: 1000,
    slowLink: true,
    async run({page, driver}) {
      await driver.waitFor('title');
      await page.evaluate(() => { window.loadedOnce = true; });
      // Longer than the page's own tries: a page that took the full disk for a missing
      // network would have loaded itself again by now.
      await sleep(12000);
      assert.ok(await page.evaluate(() => window.loadedOnce === true), 'the page loaded again');
      assert.ok(await page.evaluate(() => document.getElementById('network').hidden),
                'a screen says the app cannot start');
      await driver.toMenu();
    },
  },
  {
    name: 'walks Fruits to its end screen, opens the store from Rate, is full screen again ' +
          'at the next tap, ends on Exit',
    profiles: everyProfile,
    async run({session, page, driver}) {
      await driver.toMenu();
      const screens = await watchScreenOrder(page);
      await walkToTheEnd(driver, 'ColorFruits');
      await driver.shot('cheer');  // its burst, under the banner's strip
      const order = (await screens()).join(' ');
      assert.match(order, / end$/, 'the walk ended on the end screen');
      assert.ok(!order.includes('end interstitial'),
                `the end screen showed before its interstitial: ${order}`);
      await sleep(800);  // the stand-in banner arrives
      await driver.shot('end');
      const link = await session.newWindowUrl(() => driver.tap('end', 'RateButton'));
      assert.match(link, new RegExp('^https://.*' + ownStoreId.replace(/\./g, '\\.')));
      // The store's window took the full screen away (or the page left it as it went behind):
      // the next tap, anywhere, asks for it again.
      await sleep(500);
      await driver.tapStage(driver.stage.emptyPoint('end'));
      await fullScreenAndNoPrompt(page);
      await driver.shot('back-from-rate');
      await driver.tap('end', 'buttonexitde');
      await waitForClosedScreen(page);
      await driver.shot('closed');
    },
  },
  {
    name: 'keeps the first visit\'s stamp across a reload',
    profiles: everyProfile,
    async run({page, driver}) {
      await driver.toMenu();
      await waitForSaves(page);
      assert.ok(await loggedAgeMinutes(page) < 1, 'a new stamp');
      const stamp = await storedStamp(page);
      assert.ok(stamp > 0, 'the stamp is in the browser\'s storage');
      await page.reload();
      await waitForFrames(page, 1);
      await driver.toMenu();
      assert.ok(await loggedAgeMinutes(page) < 1, 'the stamp read back');
      assert.equal(await storedStamp(page), stamp, 'the same stamp after the reload');
    },
  },
  {
    name: 'opens Dinosaurs once the stamp is six days old',
    profiles: everyProfile,
    async run({page, driver}) {
      await driver.toMenu();
      await waitForSaves(page);
      // Locked on the day of the stamp.
      await driver.tap('menu', 'ColorDinosaurs');
      await sleep(1000);
      assert.ok(await driver.shows('menu', ['title']), 'Dinosaurs are locked at first');
      // The stamp six days older, before the app loads again.
      await storedStamp(page, 6 * dayMs);
      await page.reload();
      await waitForFrames(page, 1);
      await driver.toMenu();
      assert.equal(await loggedAgeMinutes(page), 8600, 'six days, to two digits');
      await driver.tap('menu', 'ColorDinosaurs');
      await driver.waitFor('page', ['menu']);
    },
  },
  {
    name: 'starts and colours offline after one visit',
    profiles: everyProfile,
    ownServer: true,
    async run({page, driver, server}) {
      await page.waitForFunction(() => navigator.serviceWorker.ready.then(
          () => !!navigator.serviceWorker.controller), {timeout: 30000});
      await driver.waitFor('title');
      // No network: the server gone.
      await stop(server);
      await page.reload();
      await waitForFrames(page, 1);
      await colourACar(driver);
      // The worklet's module too came from the offline copy.
      assert.equal(await page.evaluate(() => window.Module.colouringSoundOut.through),
                   'AudioWorkletNode');
    },
  },
  {
    name: 'without WebGL, fills the canvas and colours where the finger is',
    needs: [CAN.noWebgl],
    profiles: {chromium: ['tablet'], firefox: ['tablet']},
    webgl: false,
    async run({page, driver}) {
      assert.ok(await page.evaluate(() => !document.createElement('canvas').getContext('webgl')),
                'WebGL is off');
      await colourACar(driver);
      await driver.shot('coloured-without-webgl');
    },
  },
  {
    name: 'shows no frame of background alone between pages',
    profiles: phoneOnly,
    async run({page, driver}) {
      await driver.toMenu();
      const seen = await watchPresentedFrames(page);
      await driver.openPage('ColorCars', 'Red');
      // Next from page to page; a stand-in ad between two is closed.
      for (let turned = 0; turned < 3;) {
        const shot = await capture(page);
        if (await driver.adShown('page', shot)) {
          await driver.closeAd();
        } else {
          await driver.tap('page', '{next}');
          turned += 1;
        }
        await sleep(1500);
      }
      const {frames, plain} = await seen();
      assert.ok(frames > 0, 'no frame was presented');
      assert.equal(plain, 0, `${plain} of ${frames} presented frames held the background alone`);
    },
  },
  {
    name: 'lays the next screen out for the page\'s new shape',
    profiles: phoneOnly,
    async run({session, page, driver}) {
      await driver.waitFor('title');
      assert.equal(driver.stage.familyName, 'wide');
      // Turned into a 4:3 tablet's shape: the title stays as it was laid out, fitted anew.
      // (The same kind of device: Chromium would reload a page that stops being a phone's.)
      await session.setViewport({...page.viewport(), width: 1024, height: 768});
      await sleep(500);
      driver.restage('wide');
      await driver.waitFor('title');
      await driver.tap('title', 'buttonColorStart');
      // The menu, entered now, is laid out for 4:3: its buttons are where that family has them.
      driver.restage();
      assert.equal(driver.stage.familyName, '4x3');
      await driver.waitFor('menu', ['title']);
      await driver.openPage('ColorCars', 'Red');
      const line = await colourRedAlongADrag(driver);
      await driver.shot('coloured-after-new-shape');
      // Next where this family has it (below where the wide family's would be) leads on to
      // the next page, which starts without the stroke.
      await driver.tap('page', '{next}');
      const end = Date.now() + 15000;
      let left = -1;  // red points left along the stroke's line
      while (left !== 0 && Date.now() < end) {
        await sleep(300);
        left = (await redAround(driver, line)).along;
      }
      assert.equal(left, 0, 'Next did not lead on from where this family has it');
    },
  },
  {
    name: 'ends a stroke where it was when the page turns mid-stroke',
    profiles: phoneOnly,
    async run({session, page, driver}) {
      await driver.toMenu();
      await driver.openPage('ColorCars', 'Red');
      const landscape = page.viewport();
      const [x, y, w, h] = driver.stage.object('page', 'picture').bounds;
      const a = {x: x + w * 0.2, y: y + h * 0.5};
      const b = {x: x + w * 0.45, y: y + h * 0.5};
      await driver.press(a);
      await driver.moveAlong(a, b, 15);
      await sleep(200);
      // Turned upright with the finger down, moved, and turned back.
      await session.setViewport({...landscape, width: landscape.height, height: landscape.width});
      await sleep(600);
      driver.restage(driver.stage.familyName);
      await driver.moveTo({x: driver.stage.family.stage.w * 0.3, y: driver.stage.family.stage.h * 0.8});
      await driver.moveTo({x: driver.stage.family.stage.w * 0.7, y: driver.stage.family.stage.h * 0.2});
      await session.setViewport(landscape);
      await sleep(600);
      driver.restage(driver.stage.familyName);
      // Back in landscape the finger goes on elsewhere before it is lifted.
      const d = {x: x + w * 0.6, y: y + h * 0.15};
      const c = {x: x + w * 0.8, y: y + h * 0.85};
      await driver.moveTo(d);
      await driver.moveAlong(d, c, 10);
      await driver.lift();
      // The lift is a tap's end, which asks for full screen again.
      await sleep(500);
      await session.settle();
      driver.restage(driver.stage.familyName);
      await driver.shot('turned-mid-stroke');
      const {along, samples, stray} = await redAround(driver, [a, b]);
      assert.ok(along >= samples * 0.9, `red at ${along} of ${samples} points along the drag`);
      assert.equal(stray, 0, 'red away from the drag\'s own path');
    },
  },
  {
    name: 'hears touches without holding their moves up, and makes up no mouse presses',
    needs: [CAN.devtools, CAN.touch],
    profiles: everyProfile,
    async run({page, driver}) {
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
    },
  },
];

// Opens the app in the engine for one flow on one profile, and closes it after. A flow with
// its own server hears what it sent (sent(): [file, bytes] in order) and may start it again on
// the same address (restart(faults)).
async function runFlow(engine, flow, profile, {url, layouts, site, shots}) {
  let server = null;
  let log = null;
  if (flow.ownServer) {
    log = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'colouring-served-')), 'sent.log');
    fs.writeFileSync(log, '');
    ({server, url} = await serve(site, 0, log, flow.faults || {}));
  }
  const sent = () => fs.readFileSync(log, 'utf8').split('\n').filter(Boolean).map((line) => {
    const [where, bytes] = line.split(' ');
    return [new URL(where, 'http://x').pathname.slice(1), Number(bytes)];
  });
  const restart = async (faults = {}) => {
    ({server} = await serve(site, Number(new URL(url).port), log, faults));
  };
  let session = null;
  try {
    session = await engine.open(url + (flow.suffix || ''),
                                {profile, webgl: flow.webgl !== false,
                                 quotaBytes: flow.quotaBytes || 0, slowLink: !!flow.slowLink});
    const {page} = session;
    if (!flow.noFrameWait) {
      await waitForFrames(page, 1);
    }
    const driver = new AppDriver(page, layouts, shots && `${shots}/${engine.name}-${profile}`,
                                 {pointer: session.pointer});
    await flow.run({engine, session, page, driver, server, restart, sent});
  } finally {
    if (session) {
      await session.close();
    }
    if (server) {
      await stop(server);
    }
    if (log) {
      fs.rmSync(path.dirname(log), {recursive: true, force: true});
    }
  }
}

// Why a flow cannot run on an engine, or null where it can.
function notExpressible(engine, flow) {
  const missing = (flow.needs || []).filter((need) => !engine.can.has(need));
  if (missing.length) {
    return `not expressible in ${engine.name}'s driver: ${missing.join(', ')}`;
  }
  if (!flow.profiles[engine.name]) {
    return `not expressible in ${engine.name}'s driver`;
  }
  return null;
}

module.exports = {flows, runFlow, notExpressible, profiles, walkToTheEnd};
