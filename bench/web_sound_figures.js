// The main thread's time spent on the web app's sound, in the same headless Chromium as its
// tests (phone profile, files from 127.0.0.1): per second while the sound runs and while it
// rests, on the menu (nothing else moves there). Each figure for the sound through the
// AudioWorkletNode and through SDL's own ScriptProcessorNode, as it played before (the same
// build, AudioWorkletNode taken away before the first tap), the two visited in turn, medians
// of WEB_VISITS (5). While it runs the context is kept awake for as long as a long sound
// keeps it (the mixer plays its silent loop, as under any sound). Beside them, the time from
// the context's making at the first tap to SDL's first mixing (the worklet's module loads in
// between), and the frames the worklet played dry right after a buffer one could hear, over
// the whole visit.
// Usage: node bench/web_sound_figures.js SITE_DIR LAYOUTS_DIR (NODE_PATH: puppeteer-core)
'use strict';
const path = require('node:path');
const {spawn} = require('node:child_process');
const {launch, profiles, waitForFrames} = require('../tests/web/lib/browser');
const {AppDriver, sleep} = require('../tests/web/lib/app_driver');

const [site, layouts] = process.argv.slice(2);
const visits = Number(process.env.WEB_VISITS) || 5;
// While the sound runs; while it rests, as long as the idle row of bench/web_figures.js.
const runningSeconds = 4;
const restingSeconds = 10;

function serve(folder) {
  const server = spawn('python3', [path.join(__dirname, '..', 'scripts', 'web', 'serve.py'),
                                   folder, '0']);
  return new Promise((resolve, reject) => {
    server.stdout.once('data', (data) => resolve({server, url: String(data).trim()}));
    server.once('exit', () => reject(new Error('the server stopped')));
  });
}

async function busySeconds(cdp) {
  const {metrics} = await cdp.send('Performance.getMetrics');
  return metrics.find((m) => m.name === 'TaskDuration').value;
}

async function busyMsPerSecond(cdp, seconds) {
  const from = await busySeconds(cdp);
  await sleep(seconds * 1000);
  return (await busySeconds(cdp) - from) * 1000 / seconds;
}

const contextIs = (page, state) => page.waitForFunction(
    (want) => window.Module.SDL2.audioContext.state === want, {timeout: 10000}, state);

async function visit(url, way) {
  const browser = await launch();
  try {
    const page = (await browser.pages())[0] || (await browser.newPage());
    await page.setViewport(profiles.phone);
    await page.goto(url, {waitUntil: 'load'});
    await waitForFrames(page, 1);
    await page.evaluate((withoutWorklet) => {
      const times = window.soundTimes = {made: 0, mixed: 0};
      const mixed = () => {
        times.mixed = times.mixed || performance.now();
      };
      window.AudioContext = class extends window.AudioContext {
        constructor(...args) {
          super(...args);
          times.made = performance.now();
        }
      };
      const makeScriptNode = BaseAudioContext.prototype.createScriptProcessor;
      BaseAudioContext.prototype.createScriptProcessor = function (...args) {
        const node = makeScriptNode.apply(this, args);
        node.addEventListener('audioprocess', mixed);
        return node;
      };
      if (withoutWorklet) {
        delete window.AudioWorkletNode;
      } else {
        window.AudioWorkletNode = class extends window.AudioWorkletNode {
          constructor(...args) {
            super(...args);
            this.port.addEventListener('message', mixed);
          }
        };
      }
    }, way === 'ScriptProcessorNode');
    const driver = new AppDriver(page, layouts);
    await driver.toMenu();
    await page.waitForFunction((want) => window.Module.colouringSoundOut.through === want,
                               {timeout: 10000}, way);
    await contextIs(page, 'suspended');
    await sleep(1000);
    const cdp = await page.createCDPSession();
    await cdp.send('Performance.enable');
    const restingMs = await busyMsPerSecond(cdp, restingSeconds);
    await page.evaluate((ms) => window.Module.colouringSoundPlaying(ms),
                        (runningSeconds + 2) * 1000);
    await contextIs(page, 'running');
    await sleep(500);
    const runningMs = await busyMsPerSecond(cdp, runningSeconds);
    const starved = await page.evaluate(() => window.Module.colouringSoundOut.framesStarved);
    const firstMixMs = await page.evaluate(
        () => window.soundTimes.mixed - window.soundTimes.made);
    return {runningMs, restingMs, starved, firstMixMs};
  } finally {
    await browser.close();
  }
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const mid = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
}

async function main() {
  const {server, url} = await serve(site);
  const ways = ['AudioWorkletNode', 'ScriptProcessorNode'];
  const figures = Object.fromEntries(ways.map((way) => [way, []]));
  try {
    for (let round = 0; round < visits; ++round) {
      // Each round in the other order, so that neither always goes first.
      for (const way of round % 2 ? [...ways].reverse() : ways) {
        figures[way].push(await visit(url, way));
      }
    }
  } finally {
    server.kill();
  }
  for (const way of ways) {
    const of = (name) => figures[way].map((figure) => figure[name]);
    console.log(`${way}: main thread ${median(of('runningMs')).toFixed(2)} ms/s while the ` +
                `sound runs (${of('runningMs').map((v) => v.toFixed(2)).join(' ')}), ` +
                `${median(of('restingMs')).toFixed(3)} ms/s while it rests ` +
                `(${of('restingMs').map((v) => v.toFixed(3)).join(' ')}); ` +
                `${median(of('firstMixMs')).toFixed(1)} ms from the context's making to the ` +
                `first mixing (${of('firstMixMs').map((v) => v.toFixed(1)).join(' ')})` +
                (way === 'AudioWorkletNode' ? `; frames played dry: ${of('starved').join(' ')}`
                                            : ''));
  }
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
