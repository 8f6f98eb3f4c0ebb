// The web app's figures, in the same headless Chromium as its tests (phone profile, files
// from 127.0.0.1), medians of 5 first visits, each in a fresh browser:
//   web_first_visit_bytes  bytes sent gzip-compressed for a first visit, the service
//                          worker's fetches included (counted by the server)
//   web_first_frame_ms     navigation start to the first frame (the title screen)
//   web_move_ms            main-thread time per touch move over a scribble of 2000 moves
//   web_move_floor_ms      the same scribble on an empty page with one touch listener: what
//                          the browser's own input dispatch costs before the app does anything
//   web_idle_percent       the main thread's busy share over 10 s idle on a colouring page
// Usage: node bench/web_figures.js SITE_DIR LAYOUTS_DIR OUT_FILE (NODE_PATH: puppeteer-core)
'use strict';
const fs = require('node:fs');
const path = require('node:path');
const {spawn} = require('node:child_process');
const {launch, profiles, waitForFrames} = require('../tests/web/lib/browser');
const {AppDriver, sleep} = require('../tests/web/lib/app_driver');

const [site, layouts, out] = process.argv.slice(2);
const visits = Number(process.env.WEB_VISITS) || 5;
const moves = 2000;
const idleSeconds = 10;

function serve(logFile) {
  const server = spawn('python3', [path.join(__dirname, '..', 'scripts', 'web', 'serve.py'),
                                   site, '0', '--log', logFile]);
  return new Promise((resolve, reject) => {
    server.stdout.once('data', (data) => resolve({server, url: String(data).trim()}));
    server.once('exit', () => reject(new Error('the server stopped')));
  });
}

function sentBytes(logFile) {
  return fs.readFileSync(logFile, 'utf8').split('\n').filter(Boolean)
      .reduce((sum, line) => sum + Number(line.split(' ')[1]), 0);
}

async function busySeconds(cdp) {
  const {metrics} = await cdp.send('Performance.getMetrics');
  return metrics.find((m) => m.name === 'TaskDuration').value;
}

// Touch moves sent one by one through the DevTools protocol, as a finger's would arrive:
// the main thread's busy time per move.
async function scribbleCost(page, point) {
  const cdp = await page.createCDPSession();
  await cdp.send('Performance.enable');
  const before = await busySeconds(cdp);
  await cdp.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: point(0)});
  for (let i = 1; i <= moves; ++i) {
    await cdp.send('Input.dispatchTouchEvent', {type: 'touchMove', touchPoints: point(i)});
  }
  await cdp.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
  await sleep(500);
  return {cdp, ms: (await busySeconds(cdp) - before) * 1000 / moves};
}

async function emptyPageFloor() {
  const browser = await launch();
  try {
    const page = (await browser.pages())[0];
    await page.setViewport(profiles.phone);
    await page.setContent('<body style="touch-action: none"></body>');
    await page.evaluate(() => window.addEventListener('touchmove', (e) => e.preventDefault(),
                                                      {passive: false}));
    const {ms} = await scribbleCost(page, (i) => [{x: 100 + (i % 300), y: 100 + (i % 100), id: 1}]);
    return ms;
  } finally {
    await browser.close();
  }
}

async function visit(url, logFile) {
  fs.writeFileSync(logFile, '');
  const browser = await launch();
  try {
    const page = (await browser.pages())[0];
    await page.setViewport(profiles.phone);
    await page.goto(url, {waitUntil: 'load'});
    await waitForFrames(page, 1);
    await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
    await sleep(1000);  // the worker's last fetches
    const bytes = sentBytes(logFile);
    const firstFrameMs = await page.evaluate(
        () => performance.getEntriesByName('colouring-first-frame')[0].startTime);

    const driver = new AppDriver(page, layouts);
    await driver.toMenu();
    await driver.openPage('ColorCars', 'Red');

    const [x, y, w, h] = driver.stage.object('page', 'picture').bounds;
    const point = (i) => {
      // Back and forth across the picture, drifting down and up again.
      const t = i / moves;
      const across = (i % 200) / 200;
      const sx = x + w * (0.1 + 0.8 * (Math.floor(i / 200) % 2 ? 1 - across : across));
      const sy = y + h * (0.15 + 0.7 * Math.abs(Math.sin(Math.PI * t)));
      const css = driver.stage.toCss(sx, sy);
      return [{x: css.x, y: css.y, id: 1}];
    };
    const {cdp, ms: moveMs} = await scribbleCost(page, point);

    await sleep(2000);
    const idleBefore = await busySeconds(cdp);
    await sleep(idleSeconds * 1000);
    const idlePercent = (await busySeconds(cdp) - idleBefore) * 100 / idleSeconds;
    return {bytes, firstFrameMs, moveMs, idlePercent};
  } finally {
    await browser.close();
  }
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

(async () => {
  const logFile = path.join(path.dirname(out), 'web-served.log');
  const {server, url} = await serve(logFile);
  try {
    const runs = [];
    for (let i = 0; i < visits; ++i) {
      process.stderr.write(`web visit ${i + 1} of ${visits} ...\n`);
      runs.push(await visit(url, logFile));
    }
    process.stderr.write('web scribble on an empty page ...\n');
    const floorMs = await emptyPageFloor();
    const figure = (name) => runs.map((run) => run[name]);
    const lines = [
      ['web_visits', visits], ['web_moves', moves], ['web_idle_seconds', idleSeconds],
      ['web_first_visit_bytes', median(figure('bytes'))],
      ['web_first_frame_ms', median(figure('firstFrameMs'))],
      ['web_first_frame_min_ms', Math.min(...figure('firstFrameMs'))],
      ['web_first_frame_max_ms', Math.max(...figure('firstFrameMs'))],
      ['web_move_ms', median(figure('moveMs'))],
      ['web_move_floor_ms', floorMs],
      ['web_idle_percent', median(figure('idlePercent'))],
    ];
    fs.writeFileSync(out, lines.map(([name, value]) => `${name} ${value}`).join('\n') + '\n');
  } finally {
    server.kill();
  }
})().catch((error) => {
  console.error(error);
  process.exit(1);
});
