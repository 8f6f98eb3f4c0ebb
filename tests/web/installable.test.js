// The web app as an installed, offline app: installable by the browser's own checks, its
// icons there, the maskable one's art inside the safe zone; after one visit it starts and colours with no network, and a new build
// served later replaces the old one whole; it asks to keep the screen on after the first
// tap and on each return; held upright, a picture asks for the device to be turned.
// Environment: as app.test.js; COLOURING_WEB_SITE (the built site folder, copied to serve
// a changed build from).
'use strict';
const assert = require('node:assert/strict');
const crypto = require('node:crypto');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const {execFileSync} = require('node:child_process');
const {describe, it} = require('node:test');
const {openApp, launch, profiles, waitForFrames} = require('./lib/browser');
const {AppDriver, sleep} = require('./lib/app_driver');
const {capture, isRed} = require('./lib/pixels');
const {serve, stop} = require('./lib/site_server');

const url = process.env.COLOURING_WEB_URL;
const layouts = process.env.COLOURING_LAYOUTS;
const shots = process.env.COLOURING_WEB_SHOTS;
const site = process.env.COLOURING_WEB_SITE;
const repo = path.resolve(__dirname, '..', '..');

async function withApp(profile, options, run) {
  const app = await openApp(options.url || url, profile, options);
  try {
    await run(app, new AppDriver(app.page, layouts, shots && `${shots}/${profile}`));
  } finally {
    await app.browser.close();
  }
}

// Polls in the page through the reloads the service worker may make.
async function eventually(page, check, ...args) {
  const end = Date.now() + 20000;
  while (Date.now() < end) {
    try {
      if (await page.evaluate(check, ...args)) {
        return;
      }
    } catch (error) {
      // the page navigated mid-check
    }
    await sleep(200);
  }
  throw new Error('timed out: ' + check);
}

async function serviceWorkerReady(page) {
  await eventually(page, () => navigator.serviceWorker.ready.then(
      () => !!navigator.serviceWorker.controller));
}

async function colourRedStroke(driver) {
  await driver.toMenu();
  await driver.openPage('ColorCars', 'Red');
  const [x, y, w, h] = driver.stage.object('page', 'picture').bounds;
  const line = y + h / 2;
  await driver.drag({x: x + w * 0.2, y: line}, {x: x + w * 0.8, y: line}, 30);
  await sleep(500);
  const shot = await capture(driver.page);
  let red = 0;
  for (let sx = x + w * 0.25; sx < x + w * 0.75; sx += 8) {
    const px = driver.stage.toPx(sx, line);
    red += isRed(shot.at(px.x, px.y)) ? 1 : 0;
  }
  assert.ok(red > 10, `the stroke shows red (${red} points)`);
}

describe('the web app installed', {concurrency: Number(process.env.COLOURING_WEB_JOBS) || 4}, () => {
  it('is installable, and its manifest\'s icons load', async () => {
    await withApp('phone', {}, async ({page}) => {
      await serviceWorkerReady(page);
      const cdp = await page.createCDPSession();
      const {installabilityErrors} = await cdp.send('Page.getInstallabilityErrors');
      assert.deepEqual(installabilityErrors, []);
      const icons = await page.evaluate(async () => {
        const manifest = await (await fetch('manifest.webmanifest')).json();
        return Promise.all(manifest.icons.map(async (icon) => {
          const image = await createImageBitmap(await (await fetch(icon.src)).blob());
          return {sizes: icon.sizes, drawn: `${image.width}x${image.height}`};
        }));
      });
      assert.ok(icons.length >= 2);
      for (const icon of icons) {
        assert.equal(icon.drawn, icon.sizes);
      }
      // A launcher may cut a maskable icon to the middle circle of 80 % of its side: outside
      // it there is only the background, so nothing of the art is cut off.
      const outside = await page.evaluate(async () => {
        const manifest = await (await fetch('manifest.webmanifest')).json();
        const masked = manifest.icons.filter((icon) => icon.purpose.includes('maskable'));
        const found = [];
        for (const icon of masked) {
          const image = await createImageBitmap(await (await fetch(icon.src)).blob());
          const canvas = new OffscreenCanvas(image.width, image.height);
          const context = canvas.getContext('2d');
          context.drawImage(image, 0, 0);
          const {data} = context.getImageData(0, 0, image.width, image.height);
          const side = image.width;
          let art = 0;
          for (let y = 0; y < side; ++y) {
            for (let x = 0; x < side; ++x) {
              const i = (y * side + x) * 4;
              const inSafeZone = Math.hypot(x + 0.5 - side / 2, y + 0.5 - side / 2) <= 0.4 * side;
              const background = [data[i] - 0xFF, data[i + 1] - 0xF6, data[i + 2] - 0xE0]
                  .every((d) => Math.abs(d) <= 2);
              art += !inSafeZone && !background ? 1 : 0;
            }
          }
          found.push({src: icon.src, art});
        }
        return found;
      });
      assert.ok(outside.length >= 1, 'a maskable icon');
      for (const {src, art} of outside) {
        assert.equal(art, 0, `${src}: ${art} pixels of art outside the safe zone`);
      }
    });
  });

  it('starts and colours offline after one visit, and takes a new build whole', async () => {
    const copy = fs.mkdtempSync(path.join(os.tmpdir(), 'colouring-site-'));
    fs.cpSync(site, copy, {recursive: true});
    let {server, url: ownUrl} = await serve(copy);
    const port = new URL(ownUrl).port;
    try {
      await withApp('phone', {url: ownUrl}, async ({page}, driver) => {
        await serviceWorkerReady(page);
        const firstCaches = await page.evaluate(() => caches.keys());
        assert.equal(firstCaches.length, 1);
        // No network at all: the server gone and the browser offline.
        await stop(server);
        await page.setOfflineMode(true);
        await page.reload({waitUntil: 'load'});
        await waitForFrames(page, 1);
        await driver.waitFor('title');
        await driver.shot('offline-title');
        await colourRedStroke(driver);
        await driver.shot('offline-coloured');
        // A new build on the same address: one file changed, so a new version.
        fs.appendFileSync(path.join(copy, 'page.css'), '\n#new-build { display: none; }\n');
        execFileSync('python3', [path.join(repo, 'sdl', 'web', 'build', 'service_worker.py'),
                                 copy, path.join(repo, 'sdl', 'web', 'page', 'sw.js.in')]);
        ({server} = await serve(copy, port));
        await page.setOfflineMode(false);
        await page.reload({waitUntil: 'load'});
        await eventually(page, () => [...document.styleSheets].some(
            (sheet) => [...sheet.cssRules].some((rule) => rule.selectorText === '#new-build')));
        await eventually(page, async () => (await caches.keys()).length === 1);
        // Each file kept once, by the hash of the new build's content.
        const styles = await page.evaluate(async () => {
          const cache = await caches.open((await caches.keys())[0]);
          return (await cache.keys()).map((request) => new URL(request.url))
              .filter((at) => at.pathname.endsWith('/page.css')).map((at) => at.search);
        });
        const newStyle = crypto.createHash('sha256')
                             .update(fs.readFileSync(path.join(copy, 'page.css'))).digest('hex');
        assert.deepEqual(styles, ['?sha256=' + newStyle], 'the old build\'s style is gone');
        await waitForFrames(page, 1);
      });
    } finally {
      await stop(server).catch(() => {});
      fs.rmSync(copy, {recursive: true, force: true});
    }
  });

  it('asks to keep the screen on after the first tap, and again on each return', async () => {
    const browser = await launch();
    try {
      const page = (await browser.pages())[0];
      await page.setViewport(profiles.phone);
      await page.evaluateOnNewDocument(() => {
        window.wakeLockRequests = 0;
        const lock = navigator.wakeLock;
        const request = lock.request.bind(lock);
        lock.request = (type) => {
          window.wakeLockRequests += 1;
          return request(type);
        };
      });
      await page.goto(url, {waitUntil: 'load'});
      const driver = new AppDriver(page, layouts);
      await driver.waitFor('title');
      assert.equal(await page.evaluate(() => window.wakeLockRequests), 0, 'not before a tap');
      await driver.toMenu();
      await eventually(page, () => window.wakeLockRequests >= 1);
      const asked = await page.evaluate(() => window.wakeLockRequests);
      const other = await browser.newPage();
      await other.bringToFront();
      await sleep(500);
      await page.bringToFront();
      await eventually(page, (n) => window.wakeLockRequests > n, asked);
    } finally {
      await browser.close();
    }
  });

  for (const profile of Object.keys(profiles)) {
    it(`${profile}: held upright, shows the turn picture until turned`, async () => {
      const browser = await launch();
      try {
        const page = (await browser.pages())[0];
        const landscape = profiles[profile];
        await page.setViewport({...landscape, width: landscape.height, height: landscape.width,
                                isLandscape: false});
        await page.goto(url, {waitUntil: 'load'});
        await waitForFrames(page, 1);
        const turnShown = () => page.evaluate(
            () => getComputedStyle(document.getElementById('turn')).display !== 'none');
        assert.ok(await turnShown());
        if (shots) {
          fs.mkdirSync(`${shots}/${profile}`, {recursive: true});
          await page.screenshot({path: `${shots}/${profile}/portrait.png`});
        }
        await page.setViewport(landscape);
        assert.ok(!(await turnShown()));
        await new AppDriver(page, layouts).waitFor('title');
      } finally {
        await browser.close();
      }
    });
  }
});
