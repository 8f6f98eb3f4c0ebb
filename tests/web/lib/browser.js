// Debian's Chromium, headless, driven through puppeteer-core; one browser per flow, since
// pages of one browser hide each other as tabs do.
'use strict';
const {execFileSync} = require('node:child_process');
const puppeteer = require('puppeteer-core');

// Phones and tablets held in landscape, as the app is used.
const profiles = {
  phone: {width: 844, height: 390, deviceScaleFactor: 2, isMobile: true, hasTouch: true,
          isLandscape: true},
  tablet: {width: 1180, height: 820, deviceScaleFactor: 2, isMobile: true, hasTouch: true,
           isLandscape: true},
};

function chromiumPath() {
  return execFileSync('sh', ['-c', 'command -v chromium'], {encoding: 'utf8'}).trim();
}

// extraArgs: more of Chromium's switches (a run without WebGL, say).
async function launch(extraArgs = []) {
  const args = [
    // WebGL in software, where there is no GPU.
    '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
    // As on a phone: sound only after the user's first tap.
    '--autoplay-policy=user-gesture-required',
    '--no-first-run', '--no-default-browser-check',
    ...extraArgs,
  ];
  // Chromium's sandbox cannot start as root; anyone else keeps it.
  if (process.getuid && process.getuid() === 0) {
    args.push('--no-sandbox');
  }
  return puppeteer.launch({executablePath: chromiumPath(), headless: true, args});
}

// A fresh browser with one page in the given profile; the app's console kept for asserts.
async function openApp(url, profile, {clockShiftMs = 0} = {}) {
  const browser = await launch();
  const page = (await browser.pages())[0] || (await browser.newPage());
  await page.setViewport(profiles[profile]);
  const log = [];
  page.on('console', (message) => log.push(message.text()));
  page.on('pageerror', (error) => log.push('pageerror: ' + error.message));
  if (clockShiftMs) {
    await shiftClock(page, clockShiftMs);
  }
  await page.goto(url, {waitUntil: 'load'});
  await waitForFrames(page, 1);
  return {browser, page, log};
}

// The page's wall clock set back (as on a device whose first visit was that long ago).
async function shiftClock(page, shiftMs) {
  return page.evaluateOnNewDocument((shift) => {
    const realNow = Date.now.bind(Date);
    Date.now = () => realNow() - shift;
  }, shiftMs);
}

async function waitForFrames(page, count, timeout = 30000) {
  await page.waitForFunction((n) => window.Module && window.Module.colouringFrames >= n,
                             {timeout}, count);
}

// Resolves once every store change so far has reached IndexedDB.
async function waitForSaves(page, count = 1) {
  await page.waitForFunction((n) => window.Module.colouringSaves >= n, {timeout: 10000}, count);
}

module.exports = {profiles, chromiumPath, launch, openApp, shiftClock, waitForFrames, waitForSaves};
