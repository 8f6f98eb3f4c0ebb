// The service worker's copy of the build: each file fetched once on a first visit, the bar
// filling with the bytes as they come, a new build fetching only what changed, a damaged or
// missing cached file fetched again online and, offline, a page that says it needs the
// network instead of loading for ever; and the site's storage asked to be kept once the app
// is in use. Environment: as installable.test.js.
'use strict';
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const {execFileSync} = require('node:child_process');
const {describe, it} = require('node:test');
const {launch, profiles, waitForFrames} = require('./lib/browser');
const {AppDriver, sleep} = require('./lib/app_driver');
const {serve, stop} = require('./lib/site_server');

const layouts = process.env.COLOURING_LAYOUTS;
// Each case keeps an app busy loading and drawing (no page idles here): a few at once, beside
// the other files' browsers.
const busyJobs = Math.min(3, Number(process.env.COLOURING_WEB_JOBS) || 3);
const shots = process.env.COLOURING_WEB_SHOTS;
const site = process.env.COLOURING_WEB_SITE;
const repo = path.resolve(__dirname, '..', '..');

// A copy of the site on a server of its own that logs what it sends, and a browser.
async function withOwnSite(run) {
  const copy = fs.mkdtempSync(path.join(os.tmpdir(), 'colouring-site-'));
  fs.cpSync(site, copy, {recursive: true});
  const served = path.join(copy, '..', path.basename(copy) + '.log');
  fs.writeFileSync(served, '');
  const own = {copy, server: null, url: null, browser: await launch()};
  own.start = async (port = 0) => {
    ({server: own.server, url: own.url} = await serve(copy, port, served));
  };
  own.sent = () => fs.readFileSync(served, 'utf8').split('\n').filter(Boolean)
                     .map((line) => new URL(line.split(' ')[0], 'http://x').pathname.slice(1));
  own.forget = () => fs.writeFileSync(served, '');
  try {
    await own.start();
    await run(own);
  } finally {
    await own.browser.close();
    await stop(own.server).catch(() => {});
    fs.rmSync(copy, {recursive: true, force: true});
    fs.rmSync(served, {force: true});
  }
}

async function phonePage(browser) {
  const page = (await browser.pages())[0] || (await browser.newPage());
  await page.setViewport(profiles.phone);
  return page;
}

async function until(page, check, timeout = 20000) {
  const end = Date.now() + timeout;
  while (Date.now() < end) {
    try {
      if (await page.evaluate(check)) {
        return;
      }
    } catch (error) {
      // the page navigated mid-check
    }
    await sleep(200);
  }
  throw new Error('timed out: ' + check);
}

// A first visit: the app up and the worker in control.
async function firstVisit(own) {
  const page = await phonePage(own.browser);
  await page.goto(own.url, {waitUntil: 'load'});
  await waitForFrames(page, 1);
  await until(page, () => !!navigator.serviceWorker.controller);
  return page;
}

// A new build on the same address, with page.css changed by one line.
function newBuild(copy) {
  fs.appendFileSync(path.join(copy, 'page.css'), '\n#new-build { display: none; }\n');
  execFileSync('python3', [path.join(repo, 'sdl', 'web', 'build', 'service_worker.py'), copy,
                           path.join(repo, 'sdl', 'web', 'page', 'sw.js.in')]);
}

// Damage done to the cached copy of one file, in the page.
const damages = [
  ['the .wasm dropped', 'colouring-book.wasm', 'drop'],
  ['the .wasm replaced by garbage', 'colouring-book.wasm', 'garbage'],
  ['the .data truncated', 'colouring-book.data', 'truncate'],
  ['the page itself dropped', 'index.html', 'drop'],
];
function damage([file, how]) {
  return caches.keys().then((names) => Promise.all(names.map(async (name) => {
    const cache = await caches.open(name);
    for (const request of await cache.keys()) {
      if (new URL(request.url).pathname.split('/').pop() !== file) {
        continue;
      }
      const response = await cache.match(request);
      if (how === 'drop') {
        await cache.delete(request);
      } else {
        const body = how === 'garbage' ? new Uint8Array(4096).fill(7)
                                       : (await response.arrayBuffer()).slice(0, 100000);
        await cache.put(request, new Response(body, {headers: response.headers}));
      }
    }
  })));
}

const appStarted = (page) => waitForFrames(page, 1, 20000);
const networkScreenShown = () => !document.getElementById('network').hidden &&
                                 document.getElementById('loading').hidden;

describe('the offline copy', {concurrency: busyJobs}, () => {
  it('a first visit fetches each file once, with the bar showing the bytes as they come', () =>
    withOwnSite(async (own) => {
      // A slow line (1.6 Mbit/s, 150 ms there and back) for the page and for its worker,
      // whose fill then takes seconds.
      const bytesPerSecond = 1.6e6 / 8;
      const slow = async (target) => {
        const cdp = await target.createCDPSession();
        await cdp.send('Network.enable');
        await cdp.send('Network.emulateNetworkConditions', {
          offline: false, latency: 150, downloadThroughput: bytesPerSecond,
          uploadThroughput: bytesPerSecond,
        });
      };
      own.browser.on('targetcreated', (target) => {
        if (target.type() === 'service_worker') {
          slow(target).catch(() => {});
        }
      });
      const page = await phonePage(own.browser);
      await slow(page.target());
      await page.evaluateOnNewDocument(() => {
        window.barWidths = [];
        document.addEventListener('DOMContentLoaded', () => {
          const bar = document.getElementById('loaded');
          new MutationObserver(() => {
            if (!window.Module || !window.Module.colouringFrames) {
              window.barWidths.push(bar.style.width);
            }
          }).observe(bar, {attributes: true});
        });
      });
      await page.goto(own.url, {waitUntil: 'load'});
      if (shots) {
        await until(page, () => window.barWidths.some((w) => parseFloat(w) > 20));
        fs.mkdirSync(shots, {recursive: true});
        await page.screenshot({path: path.join(shots, 'first-visit-bar.png')});
      }
      await waitForFrames(page, 1, 40000);
      const widths = await page.evaluate(() => window.barWidths.map(parseFloat));
      const between = new Set(widths.filter((w) => w > 0 && w < 100));
      assert.ok(between.size >= 3, `the bar moved: ${widths.join(', ')}`);
      assert.deepEqual(widths, [...widths].sort((a, b) => a - b), 'the bar only grows');
      await sleep(1000);
      // The browser's own favicon loader asks for the icon apart from the page.
      const sent = own.sent().filter((file) => file !== 'icon.svg');
      const twice = sent.filter((file, at) => sent.indexOf(file) !== at);
      assert.deepEqual(twice, [], 'files sent twice');
      for (const file of ['colouring-book.wasm', 'colouring-book.data', 'page.css']) {
        assert.ok(sent.includes(file), file + ' sent');
      }
    }));

  it('a one-line change to the style fetches only the style and the worker', () =>
    withOwnSite(async (own) => {
      const page = await firstVisit(own);
      newBuild(own.copy);
      own.forget();
      await page.reload({waitUntil: 'load'});
      await until(page, () => [...document.styleSheets].some(
          (sheet) => [...sheet.cssRules].some((rule) => rule.selectorText === '#new-build')));
      await waitForFrames(page, 1);
      assert.deepEqual([...new Set(own.sent())].sort(), ['page.css', 'sw.js']);
    }));

  for (const [name, ...what] of damages) {
    it(`${name}: fetched again online; offline, a page that says it needs the network`, () =>
      withOwnSite(async (own) => {
        const page = await firstVisit(own);
        await page.evaluate(damage, what);
        // Online: the app starts, and the cache is whole again.
        await page.reload({waitUntil: 'load'});
        await appStarted(page);
        await new AppDriver(page, layouts).waitFor('title');
        // Offline, with the same damage and nothing in the browser's own cache to take it
        // from: said calmly, and the app back with the network.
        await page.evaluate(damage, what);
        const cdp = await page.createCDPSession();
        await cdp.send('Network.clearBrowserCache');
        const port = new URL(own.url).port;
        await stop(own.server);
        await page.setOfflineMode(true);
        await page.reload({waitUntil: 'load'}).catch(() => {});
        if (what[0] === 'index.html') {
          await until(page, () => /needs the internet/.test(document.body.textContent));
        } else {
          await until(page, networkScreenShown);
          if (shots) {
            await page.screenshot({path: path.join(shots, 'needs-network.png')});
          }
        }
        await own.start(port);
        await page.setOfflineMode(false);
        await appStarted(page);
        await new AppDriver(page, layouts).waitFor('title');
      }));
  }

  it('asks for the site\'s storage to be kept once the app is in use', () =>
    withOwnSite(async (own) => {
      const page = await phonePage(own.browser);
      await page.evaluateOnNewDocument(() => {
        window.persistAsked = 0;
        const persist = navigator.storage.persist.bind(navigator.storage);
        navigator.storage.persist = () => {
          window.persistAsked += 1;
          return persist();
        };
      });
      await page.goto(own.url, {waitUntil: 'load'});
      const driver = new AppDriver(page, layouts);
      await driver.waitFor('title');
      assert.equal(await page.evaluate(() => window.persistAsked), 0, 'not before a tap');
      await driver.toMenu();
      await until(page, () => window.Module.colouringStorageKept !== undefined);
      assert.equal(await page.evaluate(() => window.persistAsked), 1);
      // What the browser answered is what it now reports.
      assert.equal(await page.evaluate(() => window.Module.colouringStorageKept),
                   await page.evaluate(() => navigator.storage.persisted()));
    }));
});
