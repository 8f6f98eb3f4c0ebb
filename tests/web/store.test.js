// The first-use stamp in the browser's storage, with that storage failing as a real browser's
// can: a read that fails, a save over quota, records the app did not write, the site's data
// cleared under a running app, two tabs, the page's clock far past 2038, and a stamp the first
// web builds kept as a file. In every case the app keeps running and the stamp it had is kept.
// Environment: as app.test.js.
'use strict';
const assert = require('node:assert/strict');
const {describe, it} = require('node:test');
const {launch, profiles, shiftClock} = require('./lib/browser');
const {AppDriver, sleep} = require('./lib/app_driver');

const url = process.env.COLOURING_WEB_URL;
const layouts = process.env.COLOURING_LAYOUTS;
// Each case keeps an app busy loading and drawing (no page idles here): a few at once, beside
// the other files' browsers.
const busyJobs = Math.min(3, Number(process.env.COLOURING_WEB_JOBS) || 3);
const origin = new URL(url).origin;
const minuteMs = 60 * 1000;
const dayMs = 24 * 60 * minuteMs;
const sixDaysMinutes = 8600;  // as the app logs it, to two digits

// A page of the app in a browser of its own storage, its console kept; before the app's
// script runs, the page's clock may be moved and a script may change the page's storage.
async function visit(browser, {clockMs, prepare} = {}) {
  const page = await browser.newPage();
  await page.setViewport(profiles.phone);
  const log = [];
  page.on('console', (message) => log.push(message.text()));
  page.on('pageerror', (error) => log.push('pageerror: ' + error.message));
  if (clockMs !== undefined) {
    await shiftClock(page, Date.now() - clockMs);
  }
  if (prepare) {
    await page.evaluateOnNewDocument(prepare);
  }
  await page.goto(url, {waitUntil: 'load'});
  return {page, log, driver: new AppDriver(page, layouts)};
}

async function withBrowser(run) {
  const browser = await launch();
  try {
    await run(browser);
  } finally {
    await browser.close();
  }
}

function loggedAgeMinutes(log) {
  const lines = log.filter((line) => line.startsWith('age in minutes: '));
  return lines.length ? Number(lines[lines.length - 1].slice('age in minutes: '.length)) : NaN;
}

const count = (log, pattern) => log.filter((line) => pattern.test(line)).length;

async function waitForSaves(page, n = 1, timeout = 10000) {
  await page.waitForFunction((want) => window.Module.colouringSaves >= want, {timeout}, n);
}

// The stamp as the browser holds it, read in the page.
function storedStamp(page) {
  return page.evaluate(() => new Promise((resolve, reject) => {
    const request = indexedDB.open('colouring-book');
    request.onerror = () => reject(request.error);
    request.onsuccess = () => {
      const db = request.result;
      const get = db.transaction('stores').objectStore('stores').get('shareObjectTime2');
      get.onsuccess = () => {
        db.close();
        resolve(typeof get.result === 'string' ? JSON.parse(get.result).now : null);
      };
      get.onerror = () => reject(get.error);
    };
  }));
}

// The menu reached and a category tapped: the page shows, so the app draws and hears taps.
async function stillResponds(driver) {
  await driver.toMenu();
  await driver.tap('menu', 'ColorCars');
  await driver.waitFor('page', ['menu']);
}

// Dinosaurs open from the menu, or the menu stays.
async function dinosaursOpen(driver) {
  await driver.tap('menu', 'ColorDinosaurs');
  await sleep(1200);
  return !(await driver.shows('menu', ['title']));
}

// Visit 1 stamps six days back and saves it.
async function stampSixDaysAgo(browser) {
  const first = await visit(browser, {clockMs: Date.now() - 6 * dayMs});
  await first.driver.toMenu();
  await waitForSaves(first.page);
  const stamp = await storedStamp(first.page);
  await first.page.close();
  return stamp;
}

// The next visit finds the stamp whole: six days old, Dinosaurs open.
async function findSixDayStamp(browser, stamp) {
  const later = await visit(browser);
  await later.driver.toMenu();
  assert.equal(count(later.log, /^created\.\.\./), 0, 'no new stamp');
  assert.equal(loggedAgeMinutes(later.log), sixDaysMinutes);
  assert.equal(await storedStamp(later.page), stamp);
  assert.ok(await dinosaursOpen(later.driver), 'Dinosaurs open');
}

// The page's first indexedDB.open fails, as a browser's does on a broken or locked profile.
function failFirstOpen(name) {
  const open = IDBFactory.prototype.open;
  let failed = false;
  IDBFactory.prototype.open = function (...args) {
    if (failed) {
      return open.apply(this, args);
    }
    failed = true;
    const request = new EventTarget();
    setTimeout(() => {
      request.error = new DOMException('Internal error opening backing store', name);
      const event = new Event('error', {cancelable: true});
      if (request.onerror) {
        request.onerror.call(request, event);
      }
      request.dispatchEvent(event);
    }, 0);
    return request;
  };
}

// A six-day-old stamp as the app stores it, but in a store with an index, at version 2: a
// database of another shape. Made from another page of the site, which is handed back open.
async function sixDaysInAnIndexedStore(browser) {
  const other = await browser.newPage();
  await other.goto(url + 'manifest.webmanifest');
  await other.evaluate((text) => new Promise((resolve, reject) => {
    const request = indexedDB.open('colouring-book', 2);
    request.onupgradeneeded = () => {
      const records = request.result.createObjectStore('stores');
      records.createIndex('byLength', 'length');
      records.put(text, 'shareObjectTime2');
    };
    request.onsuccess = () => {
      request.result.close();
      resolve();
    };
    request.onerror = () => reject(request.error);
  }), JSON.stringify({now: Date.now() - 6 * dayMs}));
  return other;
}

describe('the stamp in the browser\'s storage', {concurrency: busyJobs}, () => {
  for (const name of ['UnknownError', 'VersionError']) {
    it(`a read that fails (${name}) changes nothing, and the next visit finds the stamp`, () =>
      withBrowser(async (browser) => {
        const stamp = await stampSixDaysAgo(browser);
        const failing = await visit(browser, {prepare: `(${failFirstOpen})(${JSON.stringify(name)})`});
        await failing.driver.toMenu();
        assert.equal(count(failing.log, new RegExp('cannot read the saved store: ' + name)), 1);
        assert.equal(count(failing.log, /^store unreadable \(/), 1);
        assert.equal(count(failing.log, /^created\.\.\./), 0, 'no new stamp over the unread one');
        assert.ok(!(await dinosaursOpen(failing.driver)), 'the age unknown: nothing opens');
        await failing.page.close();
        await findSixDayStamp(browser, stamp);
      }));
  }

  it('a save over quota leaves the app running, is logged once, and is saved once it fits', () =>
    withBrowser(async (browser) => {
      const tab = await visit(browser);
      await tab.driver.waitFor('title');
      const cdp = await tab.page.createCDPSession();
      await cdp.send('Storage.overrideQuotaForOrigin', {origin, quotaSize: 1});
      await stillResponds(tab.driver);
      // Long enough for the first tries again.
      await sleep(4000);
      assert.equal(count(tab.log, /cannot save the store in the browser \(QuotaExceededError/), 1);
      assert.equal(await tab.page.evaluate(() => window.Module.colouringSaves), 0);
      await cdp.send('Storage.overrideQuotaForOrigin', {origin});
      await waitForSaves(tab.page, 1, 40000);
      const stamp = await storedStamp(tab.page);
      assert.ok(Math.abs(stamp - Date.now()) < 5 * minuteMs, 'the stamp of this visit');
      await tab.page.close();
      const later = await visit(browser);
      await later.driver.toMenu();
      assert.equal(count(later.log, /^created\.\.\./), 0);
      assert.equal(await storedStamp(later.page), stamp);
    }));

  it('records the app did not write stop nothing: its own is stamped afresh, others left', () =>
    withBrowser(async (browser) => {
      // Another page of the site writes first: a record of another kind under the store's
      // name, one under a name of its own, and a file system's record in the database the
      // first web builds used.
      const other = await browser.newPage();
      await other.goto(url + 'manifest.webmanifest');
      await other.evaluate(() => Promise.all([
        new Promise((resolve, reject) => {
          const request = indexedDB.open('colouring-book', 1);
          request.onupgradeneeded = () => request.result.createObjectStore('stores');
          request.onsuccess = () => {
            const transaction = request.result.transaction('stores', 'readwrite');
            const records = transaction.objectStore('stores');
            records.put({timestamp: 5, now: 1}, 'shareObjectTime2');
            records.put('x'.repeat(100000), 'someone-else');
            records.put(7, 12);
            transaction.oncomplete = resolve;
            transaction.onabort = () => reject(transaction.error);
          };
        }),
        new Promise((resolve, reject) => {
          const request = indexedDB.open('/libsdl', 21);
          request.onupgradeneeded = () => {
            request.result.createObjectStore('FILE_DATA').createIndex('timestamp', 'timestamp');
          };
          request.onsuccess = () => {
            const transaction = request.result.transaction('FILE_DATA', 'readwrite');
            transaction.objectStore('FILE_DATA').put({timestamp: 5, mode: 33206}, '/libsdl/x');
            transaction.oncomplete = resolve;
            transaction.onabort = () => reject(transaction.error);
          };
        }),
      ]));
      await other.close();
      const stamp = await stampSixDaysAgo(browser);
      assert.ok(stamp > 1, 'stamped afresh');
      await findSixDayStamp(browser, stamp);
    }));

  it('two tabs opened at once on a database of another shape both read its stamp', () =>
    withBrowser(async (browser) => {
      await (await sixDaysInAnIndexedStore(browser)).close();
      const tabs = await Promise.all([visit(browser), visit(browser)]);
      for (const tab of tabs) {
        await tab.page.bringToFront();
        await tab.driver.toMenu();
        assert.equal(count(tab.log, /^created\.\.\.|^store unreadable/), 0, tab.log.join(' | '));
        assert.equal(loggedAgeMinutes(tab.log), sixDaysMinutes);
      }
    }));

  it('a database of another shape under full storage: its stamp is never stamped over', () =>
    withBrowser(async (browser) => {
      const other = await sixDaysInAnIndexedStore(browser);
      const cdp = await other.createCDPSession();
      await cdp.send('Storage.overrideQuotaForOrigin', {origin, quotaSize: 1});
      await other.close();
      // The repair made or not, within the quota or not: the stamp read or left alone.
      const full = await visit(browser);
      await full.driver.toMenu();
      assert.equal(count(full.log, /^created\.\.\./), 0, 'a new stamp under full storage');
      assert.ok(count(full.log, /^store unreadable \(/) === 1 ||
                loggedAgeMinutes(full.log) === sixDaysMinutes, 'neither read nor left alone');
      await full.page.close();
      const lifted = await browser.newPage();
      await (await lifted.createCDPSession()).send('Storage.overrideQuotaForOrigin', {origin});
      await lifted.close();
      const later = await visit(browser);
      await later.driver.toMenu();
      assert.equal(count(later.log, /^created\.\.\./), 0, 'no new stamp');
      assert.equal(loggedAgeMinutes(later.log), sixDaysMinutes);
      assert.ok(await dinosaursOpen(later.driver), 'Dinosaurs open');
    }));

  it('a stamp the first web builds kept as a file is carried over', () =>
    withBrowser(async (browser) => {
      const stamp = Date.now() - 6 * dayMs;
      const other = await browser.newPage();
      await other.goto(url + 'manifest.webmanifest');
      await other.evaluate((text) => new Promise((resolve, reject) => {
        const request = indexedDB.open('/libsdl', 21);
        request.onupgradeneeded = () => {
          request.result.createObjectStore('FILE_DATA').createIndex('timestamp', 'timestamp');
        };
        request.onsuccess = () => {
          const transaction = request.result.transaction('FILE_DATA', 'readwrite');
          transaction.objectStore('FILE_DATA').put(
              {timestamp: new Date(), mode: 33206, contents: new TextEncoder().encode(text)},
              '/libsdl/littlecolours/colouring-book/shareObjectTime2.json');
          transaction.oncomplete = resolve;
          transaction.onabort = () => reject(transaction.error);
        };
      }), JSON.stringify({now: stamp}));
      await other.close();
      const first = await visit(browser);
      await first.driver.toMenu();
      assert.equal(count(first.log, /^created\.\.\./), 0);
      assert.equal(loggedAgeMinutes(first.log), sixDaysMinutes);
      await waitForSaves(first.page);
      await first.page.close();
      await findSixDayStamp(browser, stamp);
    }));

  it('the site\'s data cleared before the first Start: the stamp is saved all the same', () =>
    withBrowser(async (browser) => {
      const tab = await visit(browser);
      await tab.driver.waitFor('title');
      const cdp = await tab.page.createCDPSession();
      await cdp.send('Storage.clearDataForOrigin', {origin, storageTypes: 'indexeddb'});
      await stillResponds(tab.driver);
      await waitForSaves(tab.page);
      assert.equal(count(tab.log, /cannot save/), 0);
      const stamp = await storedStamp(tab.page);
      await tab.page.close();
      const later = await visit(browser);
      await later.driver.toMenu();
      assert.equal(count(later.log, /^created\.\.\./), 0);
      assert.equal(await storedStamp(later.page), stamp);
    }));

  it('two tabs opened before the first Start: the first stamp stored is kept', () =>
    withBrowser(async (browser) => {
      const first = await visit(browser);
      await first.driver.waitFor('title');
      // The second tab's clock an hour on: its stamp, were it kept, would show.
      const second = await visit(browser, {clockMs: Date.now() + 60 * minuteMs});
      await second.driver.waitFor('title');
      await first.page.bringToFront();
      await first.driver.toMenu();
      await waitForSaves(first.page);
      const stamp = await storedStamp(first.page);
      await second.page.bringToFront();
      await second.driver.toMenu();
      await waitForSaves(second.page);
      assert.equal(await storedStamp(second.page), stamp, 'the first tab\'s stamp');
      await first.page.close();
      await second.page.close();
      const later = await visit(browser);
      await later.driver.toMenu();
      assert.ok(loggedAgeMinutes(later.log) < 5, 'the first tab\'s stamp, not an hour on');
    }));

  // The stamp written and read back at clocks a 32-bit count of seconds cannot hold.
  const clocks = [
    ['past 2038', Date.UTC(2038, 0, 10, 12), 15 * dayMs, 22000, true],
    ['in 2040', Date.UTC(2040, 2, 1), 6 * dayMs, sixDaysMinutes, true],
    ['100 years ahead', Date.now() + 100 * 365.25 * dayMs, 2 * dayMs, 2900, false],
  ];
  for (const [name, firstMs, laterByMs, minutes, open] of clocks) {
    it(`the page's clock ${name}: the stamp is stored as it is and ages right`, () =>
      withBrowser(async (browser) => {
        const first = await visit(browser, {clockMs: firstMs});
        await first.driver.toMenu();
        await waitForSaves(first.page);
        const stamp = await storedStamp(first.page);
        assert.ok(Math.abs(stamp - firstMs) < 5 * minuteMs, `stored ${new Date(stamp).toISOString()}`);
        await first.page.close();
        const later = await visit(browser, {clockMs: firstMs + laterByMs});
        await later.driver.toMenu();
        assert.equal(loggedAgeMinutes(later.log), minutes);
        assert.equal(await dinosaursOpen(later.driver), open);
      }));
  }
});
