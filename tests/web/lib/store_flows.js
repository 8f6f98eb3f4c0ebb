// The first-use stamp where the browser's storage holds what the app did not leave there: a
// record the app's decoder refuses, a database of another shape or version, and the site's
// storage cleared under the running app. Flows as in flows.js, run in every engine: the
// database is changed from the app's own page between visits (the app keeps no connection
// open between its saves), and a visit is a reload.
'use strict';
const assert = require('node:assert/strict');
const {waitForFrames, waitForSaves} = require('./browser');
const {sourceConstant} = require('./app_driver');
const {walkToTheEnd} = require('./flows');

const dayMs = 24 * 60 * 60 * 1000;
const sixDaysMinutes = 8600;  // as the app logs it, to two digits
const storeName = sourceConstant('unlock/unlock_ladder.h', 'kStoreName');
const phoneOnly = {chromium: ['phone'], firefox: ['phone'], webkit: ['phone']};

const appLog = (page) => page.evaluate(() => window.Module.colouringLog.slice());

async function ageAndStamps(page) {
  const log = await appLog(page);
  const ages = log.filter((line) => line.startsWith('age in minutes: '));
  return {
    minutes: ages.length ? Number(ages[ages.length - 1].slice('age in minutes: '.length)) : NaN,
    stamped: log.filter((line) => line === 'created...').length,
    unreadable: log.filter((line) => line.startsWith('store unreadable')).length,
  };
}

// The store's record as the browser holds it (its text, or null), read from the page.
function storedText(page) {
  return page.evaluate((name) => new Promise((resolve, reject) => {
    const request = indexedDB.open('colouring-book');
    request.onerror = () => reject(request.error);
    request.onsuccess = () => {
      const db = request.result;
      const get = db.transaction('stores').objectStore('stores').get(name);
      get.onsuccess = () => {
        db.close();
        resolve(typeof get.result === 'string' ? get.result : null);
      };
      get.onerror = () => reject(get.error);
    };
  }), storeName);
}

// The app's database deleted and made again at version, as shape says: 'none' (no store of
// records, another store instead), 'keyPath' (its records' keys inside their values),
// 'indexed' (an index on its records) or 'own' (the app's shape), each beside another store,
// as a later build might leave it; records as [key, value], put under their keys where the
// store has no key path.
function remakeDatabase(page, {version, shape, records = []}) {
  return page.evaluate((version, shape, records) => new Promise((resolve, reject) => {
    const deleted = indexedDB.deleteDatabase('colouring-book');
    deleted.onerror = () => reject(deleted.error);
    deleted.onblocked = () => reject(new Error('the app still holds its database open'));
    deleted.onsuccess = () => {
      const request = indexedDB.open('colouring-book', version);
      request.onupgradeneeded = () => {
        const db = request.result;
        if (shape === 'none') {
          db.createObjectStore('other').put(1, 'x');
          return;
        }
        const store = db.createObjectStore('stores', shape === 'keyPath' ? {keyPath: 'name'} : {});
        if (shape === 'indexed') {
          store.createIndex('byLength', 'length');
        }
        for (const [key, value] of records) {
          if (shape === 'keyPath') {
            store.put(value);
          } else {
            store.put(value, key);
          }
        }
        db.createObjectStore('later');
      };
      request.onerror = () => reject(request.error);
      request.onsuccess = () => {
        request.result.close();
        resolve();
      };
    };
  }), version, shape, records);
}

async function visitAgain(page, driver) {
  await page.reload();
  await waitForFrames(page, 1);
  await driver.toMenu();
}

// The stamp stored on this visit (saved by it, where it stamped), whole, and read back on the
// next visit without a new one.
async function stampKeptOnTheNextVisit(page, driver, saved = true) {
  if (saved) {
    await waitForSaves(page);
  }
  const text = await storedText(page);
  assert.deepEqual(Object.keys(JSON.parse(text)), ['now'], `stored ${text}`);
  await visitAgain(page, driver);
  const next = await ageAndStamps(page);
  assert.equal(next.stamped, 0, 'stamped again on the next visit');
  assert.equal(next.unreadable, 0, 'unreadable on the next visit');
  assert.equal(await storedText(page), text, 'the stamp changed on the next visit');
  return next;
}

// A record whose key holds a lone surrogate: the page's JSON.parse takes it, the app's
// decoder does not.
const unreadableRecord = (now) => `{"now":${now},"\\ud800":1}`;

const shapes = [
  {name: 'no store of records', version: 1, shape: 'none', kept: false},
  {name: 'a store whose keys are in its records', version: 1, shape: 'keyPath', kept: false,
   records: (now) => [[null, {name: storeName, now}]]},
  {name: 'an index on its records', version: 2, shape: 'indexed', kept: true,
   records: (now) => [[storeName, JSON.stringify({now})], [12, 7]]},
  {name: 'a later build\'s version, as after a rollback', version: 3, shape: 'own', kept: true,
   records: (now) => [[storeName, JSON.stringify({now})]]},
];

// What the app does after its storage was cleared, and where it looks again.
const lostWhile = [
  {name: 'when the page is shown again', async then({session, page}) {
    await session.hide();
    await page.waitForFunction(() => document.visibilityState === 'hidden', {timeout: 5000});
    await session.show();
  }},
  // The menu entered again flushes the store with nothing new.
  {name: 'when the menu is entered again', async then({driver}) {
    await walkToTheEnd(driver, 'ColorFruits');
    await driver.tap('end', 'GameRetry');
    await driver.waitFor('menu', ['end']);
  }},
];

const flows = [
  {
    name: 'a record the app cannot read is replaced whole, and the next visit reads the stamp',
    profiles: phoneOnly,
    async run({page, driver}) {
      await driver.toMenu();
      await waitForSaves(page);
      await remakeDatabase(page, {version: 1, shape: 'own',
                                  records: [[storeName, unreadableRecord(Date.now() - 6 * dayMs)]]});
      await visitAgain(page, driver);
      // Unreadable to the app, as the same file is on the desktop: stamped afresh once.
      const first = await ageAndStamps(page);
      assert.equal(first.stamped, 1, 'the unreadable record stamped afresh');
      const next = await stampKeptOnTheNextVisit(page, driver);
      assert.ok(next.minutes < 5, `the new stamp read back (${next.minutes} minutes)`);
    },
  },
  ...shapes.map(({name, version, shape, kept, records}) => ({
    name: `a database of another shape (${name}) is made the app's again`,
    profiles: phoneOnly,
    async run({page, driver}) {
      await driver.toMenu();
      await waitForSaves(page);
      const sixDaysAgo = Date.now() - 6 * dayMs;
      await remakeDatabase(page, {version, shape, records: records ? records(sixDaysAgo) : []});
      await visitAgain(page, driver);
      const first = await ageAndStamps(page);
      assert.equal(first.unreadable, 0, 'the store read as unreadable');
      assert.equal(first.stamped, kept ? 0 : 1);
      if (kept) {
        assert.equal(first.minutes, sixDaysMinutes, 'the stamp it held');
        await driver.shot(`menu-stamp-kept-from-${shape}-store`);
      }
      const next = await stampKeptOnTheNextVisit(page, driver, !kept);
      if (kept) {
        assert.equal(next.minutes, sixDaysMinutes);
      }
    },
  })),
  ...lostWhile.map(({name, then}) => ({
    name: `the site's storage cleared under the running app: the stamp is saved again ${name}`,
    profiles: phoneOnly,
    async run(context) {
      const {page, driver} = context;
      await driver.toMenu();
      await waitForSaves(page);
      const text = await storedText(page);
      await page.evaluate(() => new Promise((resolve, reject) => {
        const deleted = indexedDB.deleteDatabase('colouring-book');
        deleted.onsuccess = resolve;
        deleted.onerror = () => reject(deleted.error);
        // A blocked deletion is not a failed one: it goes on once the app, told of it, has
        // closed its connection, as the browser's eviction would.
      }));
      await then(context);
      await waitForSaves(page, 2);
      assert.equal(await storedText(page), text, 'the stamp saved again');
      await stampKeptOnTheNextVisit(page, driver);
    },
  })),
];

module.exports = {flows};
