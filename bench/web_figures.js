// The web app's figures, in the same headless Chromium as its tests (phone profile, files
// from 127.0.0.1), medians of 5 first visits, each in a fresh browser; with a second site
// (the build before a change), the same figures of it too, named web_before_*, its visits
// taken in turn with this build's so that the machine's load falls on both alike:
//   web_wasm_bytes         the wasm's own size
//   web_first_visit_bytes  bytes sent gzip-compressed for a first visit, the service
//                          worker's fetches included (counted by the server)
//   web_first_frame_ms     navigation start to the first frame (the title screen)
//   web_cached_first_frame_ms  the same on the visit after, from the worker's cache
//   web_longest_task_ms    the longest main-thread task from navigation to the first frame of
//                          a first visit with the CPU slowed four times (DevTools' throttling)
//   web_blocking_ms        of the same visit, the tasks' time beyond 50 ms each, summed
//   web_move_ms            main-thread time per touch move over a scribble of 2000 moves
//   web_move_handled_ms    of that, the time inside the page's handling of the moves: the app's
//                          listener and its loop, which draws the frame before the browser
//                          renders and composites it
//   web_move_floor_ms      the same scribble on an empty page with one passive touch listener,
//                          as the app's: what the browser's own input dispatch costs
//   web_move_canvas_ms     the same scribble on a bare page whose listener shows each move on a
//                          WebGL canvas over the viewport (a small texture update and one
//                          quad): what showing any change per move costs in this browser
//   web_stroke_ms          main-thread time of a short stroke: a touch-down, 10 moves and the
//                          lift, each stroke after a pause, as a child dabs (median of 20)
//   web_touch_down_ms      of that, the touch-down alone
//   web_idle_percent       the main thread's busy share over 10 s idle on a colouring page
//   web_floor_first_frame_ms  navigation start to the first frame of the floor page: one that
//                          fetches the app's files, compiles its wasm, makes its WebGL context
//                          and draws one frame, what the browser spends on any page this size;
//                          web_floor_cached_first_frame_ms the same from the browser's cache
//   web_update_bytes       bytes sent gzip-compressed for an update to a new build whose one
//                          change is a line added to the page's style: from the reload that
//                          finds it to the page running it (the worker and what it fetches)
//   web_awaited_moves_per_s  of the scribble of 2000 moves, each sent when the last was
//                          acknowledged: moves over the time from the first one's sending to
//                          the last one's acknowledgement (web_awaited_moves_canvas_per_s and
//                          _floor_per_s on the bare pages)
//   web_photon_p50_ms, _p99_ms  touch to photon: the trace's EventLatency of each move of 1000
//                          sent every 8 ms, unawaited (bench/web_photon.js); _mean_ms, and
//                          _stage_NAME_ms each stage's mean; web_photon_canvas_* on the bare
//                          WebGL page
//   web_gpu_move_ms        the GPU process's CPU time over those 1000 moves, per move;
//                          web_gpu_move_canvas_ms on the bare WebGL page
//   web_firefox_stroke_ms, web_webkit_stroke_ms (and _move_ms, _touch_down_ms)  a short
//                          stroke and a move inside a long one in Firefox ESR and WebKitGTK,
//                          timed in the page (bench/web_engine_strokes.js)
// Every figure that depends on the screen is taken on the phone profile and on the tablet's
// (web_tablet_*, web_tablet_before_*).
// Usage: node bench/web_figures.js SITE_DIR LAYOUTS_DIR OUT_FILE [BEFORE_SITE_DIR]
// (NODE_PATH: puppeteer-core). WEB_VISITS: rounds (5); WEB_PROFILES: "phone tablet";
// WEB_MOVES: the moves of the per-move scribble (2000);
// WEB_ROWS picks what is measured, among ROW_NAMES below (all by default), e.g.
// WEB_ROWS=photon,awaited.
'use strict';
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const {execFileSync, spawn} = require('node:child_process');
const {launch, profiles, waitForFrames} = require('../tests/web/lib/browser');
const {AppDriver, sleep} = require('../tests/web/lib/app_driver');
const {pacedMoves, paceMs, pacedScribble} = require('./web_photon');
const {engineStrokeCost, longStrokeMoves} = require('./web_engine_strokes');

const [site, layouts, out, beforeSite] = process.argv.slice(2);
const visits = Number(process.env.WEB_VISITS) || 5;
const moves = Number(process.env.WEB_MOVES) || 2000;
const idleSeconds = 10;

// What can be measured on its own, each a name of WEB_ROWS: bytes (a first visit's and the
// wasm's), first_frame (with the floor page), longest_task, move (per move, with the bare
// pages), awaited, stroke, idle, photon (touch to photon and the GPU process's CPU, one
// scribble), engine_stroke (Firefox's and WebKit's short strokes), update.
const ROW_NAMES = ['bytes', 'first_frame', 'longest_task', 'move', 'awaited', 'stroke', 'idle',
                   'photon', 'engine_stroke', 'update'];
const picked = new Set((process.env.WEB_ROWS || ROW_NAMES.join(',')).split(/[\s,]+/)
    .filter(Boolean));
for (const name of picked) {
  if (!ROW_NAMES.includes(name)) {
    throw new Error(`WEB_ROWS: no row ${name} (rows: ${ROW_NAMES.join(', ')})`);
  }
}
const profileNames = (process.env.WEB_PROFILES || 'phone tablet').split(/[\s,]+/)
    .filter(Boolean);
for (const name of profileNames) {
  if (!profiles[name]) {
    throw new Error(`WEB_PROFILES: no profile ${name}`);
  }
}
const otherEngines = ['firefox', 'webkit'];

function serve(folder, logFile) {
  const server = spawn('python3', [path.join(__dirname, '..', 'scripts', 'web', 'serve.py'),
                                   folder, '0', '--log', logFile]);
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

// Touch moves 1 to count sent one at a time, each when the protocol has answered the last
// (Chromium answers once the page has taken the move, and it takes a move per frame it
// draws): how many the page takes a second, from the first one's sending to the last one's
// answer.
async function awaitedMoves(cdp, point, count) {
  const start = performance.now();
  for (let i = 1; i <= count; ++i) {
    await cdp.send('Input.dispatchTouchEvent', {type: 'touchMove', touchPoints: point(i)});
  }
  return count * 1000 / (performance.now() - start);
}

// Touch moves sent one by one through the DevTools protocol, as a finger's would arrive:
// the main thread's busy time per move, and of that the page's own handling of the moves,
// from a window listener that hears each move first to one that hears it last (the app's
// listener, and the loop it wakes, which draws the frame, run between the two); and how many
// moves a second the page took.
async function scribbleCost(page, point) {
  await page.evaluate(() => {
    const timing = {heard: 0, handledMs: 0};
    window.moveTiming = timing;
    window.addEventListener('touchmove', () => { timing.heard = performance.now(); },
                            {capture: true, passive: true});
    window.addEventListener('touchmove', () => {
      timing.handledMs += performance.now() - timing.heard;
    }, {passive: true});
  });
  const cdp = await page.createCDPSession();
  await cdp.send('Performance.enable');
  const before = await busySeconds(cdp);
  await cdp.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: point(0)});
  const awaitedPerS = await awaitedMoves(cdp, point, moves);
  await cdp.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
  await sleep(500);
  const ms = (await busySeconds(cdp) - before) * 1000 / moves;
  const handledMs = await page.evaluate((n) => window.moveTiming.handledMs / n, moves);
  return {cdp, ms, handledMs, awaitedPerS};
}

// Short strokes, each after a pause, as a child dabs: the main thread's busy time from the
// touch-down to a little after the lift (the frames they asked for drawn), and of the
// touch-down alone; medians over the strokes. point(stroke, move) places them.
const shortStrokes = 20;
const shortStrokeMoves = 10;
async function shortStrokeCost(cdp, point) {
  const strokes = [];
  const downs = [];
  for (let s = 0; s < shortStrokes; ++s) {
    await sleep(150);
    const start = await busySeconds(cdp);
    await cdp.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: point(s, 0)});
    downs.push(await busySeconds(cdp) - start);
    for (let i = 1; i <= shortStrokeMoves; ++i) {
      await cdp.send('Input.dispatchTouchEvent', {type: 'touchMove', touchPoints: point(s, i)});
    }
    await cdp.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
    await sleep(100);
    strokes.push(await busySeconds(cdp) - start);
  }
  return {strokeMs: median(strokes) * 1000, downMs: median(downs) * 1000};
}

// A WebGL canvas over the viewport at the device's pixels, with a texture of its size drawn
// over it as one quad, and show(x, y) to draw a dab there: the script of the bare pages.
const webglCanvas = `
  const canvas = document.querySelector('canvas');
  canvas.width = innerWidth * devicePixelRatio;
  canvas.height = innerHeight * devicePixelRatio;
  const gl = canvas.getContext('webgl', {alpha: false, antialias: false});
  const shader = (type, text) => {
    const made = gl.createShader(type);
    gl.shaderSource(made, text);
    gl.compileShader(made);
    return made;
  };
  const program = gl.createProgram();
  gl.attachShader(program, shader(gl.VERTEX_SHADER, 'attribute vec2 p; varying vec2 t; ' +
      'void main() { t = p * 0.5 + 0.5; gl_Position = vec4(p, 0, 1); }'));
  gl.attachShader(program, shader(gl.FRAGMENT_SHADER, 'precision mediump float; ' +
      'varying vec2 t; uniform sampler2D s; void main() { gl_FragColor = texture2D(s, t); }'));
  gl.linkProgram(program);
  gl.useProgram(program);
  gl.bindBuffer(gl.ARRAY_BUFFER, gl.createBuffer());
  gl.bufferData(gl.ARRAY_BUFFER, new Float32Array([-1, -1, 1, -1, -1, 1, 1, 1]), gl.STATIC_DRAW);
  gl.enableVertexAttribArray(0);
  gl.vertexAttribPointer(0, 2, gl.FLOAT, false, 0, 0);
  gl.bindTexture(gl.TEXTURE_2D, gl.createTexture());
  for (const name of [gl.TEXTURE_MIN_FILTER, gl.TEXTURE_MAG_FILTER]) {
    gl.texParameteri(gl.TEXTURE_2D, name, gl.NEAREST);
  }
  for (const name of [gl.TEXTURE_WRAP_S, gl.TEXTURE_WRAP_T]) {
    gl.texParameteri(gl.TEXTURE_2D, name, gl.CLAMP_TO_EDGE);
  }
  gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, canvas.width, canvas.height, 0, gl.RGBA,
                gl.UNSIGNED_BYTE, new Uint8Array(canvas.width * canvas.height * 4).fill(230));
  const dab = new Uint8Array(32 * 32 * 4).fill(90);
  window.show = (x, y) => {
    gl.texSubImage2D(gl.TEXTURE_2D, 0, Math.floor(x * devicePixelRatio),
                     Math.floor(y * devicePixelRatio), 32, 32, gl.RGBA, gl.UNSIGNED_BYTE, dab);
    gl.drawArrays(gl.TRIANGLE_STRIP, 0, 4);
  };
`;

// A bare page with one passive touch listener; with canvas, the listener shows each move on
// the WebGL canvas.
const barePage = `<body style="margin: 0; touch-action: none; overflow: hidden">
<canvas style="position: fixed; inset: 0; width: 100%; height: 100%"></canvas>
<script>
${webglCanvas}  window.show(0, 0);
</script></body>`;

// The bare page's scribble (per move and awaited moves) where those rows are picked, and
// with canvas, the paced scribble where touch to photon is.
async function barePageCost({canvas, profile}) {
  const browser = await launch();
  try {
    const page = (await browser.pages())[0];
    await page.setViewport(profiles[profile]);
    await page.setContent(barePage);
    await page.evaluate((draws) => {
      window.addEventListener('touchmove', (event) => {
        if (draws) {
          const touch = event.changedTouches[0];
          window.show(touch.clientX, touch.clientY);
        }
      }, {passive: true});
    }, canvas);
    const point = (i) => [{x: 100 + (i % 300), y: 100 + (i % 100), id: 1}];
    const cost = {};
    if (picked.has('move') || picked.has('awaited')) {
      const {ms, awaitedPerS} = await scribbleCost(page, point);
      Object.assign(cost, {ms, awaitedPerS});
    }
    if (canvas && picked.has('photon')) {
      cost.photon = await pacedScribble(browser, page, point);
    }
    return cost;
  } finally {
    await browser.close();
  }
}

const firstFrameMark = (page) => page.evaluate(
    () => performance.getEntriesByName('colouring-first-frame')[0].startTime);

// A first visit with the CPU slowed four times, as on a modest phone: the main thread's long
// tasks (over 50 ms, the browser's own count) from navigation to the first frame.
async function slowedVisit(url, profile) {
  const browser = await launch();
  try {
    const page = (await browser.pages())[0];
    await page.setViewport(profiles[profile]);
    const cdp = await page.createCDPSession();
    await cdp.send('Emulation.setCPUThrottlingRate', {rate: 4});
    await page.evaluateOnNewDocument(() => {
      window.benchLongTasks = [];
      new PerformanceObserver((list) => {
        list.getEntries().forEach((task) => window.benchLongTasks.push(task));
      }).observe({type: 'longtask', buffered: true});
    });
    await page.goto(url, {waitUntil: 'load'});
    await waitForFrames(page, 1, 120000);
    await sleep(1000);  // the observer hears of a task after it
    return await page.evaluate(() => {
      const at = performance.getEntriesByName('colouring-first-frame')[0].startTime;
      const tasks = window.benchLongTasks.filter((task) => task.startTime < at);
      return {
        longestMs: Math.max(0, ...tasks.map((task) => task.duration)),
        blockingMs: tasks.reduce((sum, task) => sum + task.duration - 50, 0),
      };
    });
  } finally {
    await browser.close();
  }
}

// The floor of a first frame: a page that fetches the app's three files, compiles its wasm,
// makes the bare page's WebGL canvas and draws one frame, and marks it as the app marks its
// first.
const floorPage = `<!doctype html><html><head><meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1"></head>
<body style="margin: 0; overflow: hidden">
<canvas style="position: fixed; inset: 0; width: 100%; height: 100%"></canvas>
<script>
(async () => {
  const bytes = (file) => fetch(file).then((response) => response.arrayBuffer());
  await Promise.all([bytes('colouring-book.js'), bytes('colouring-book.data'),
                     WebAssembly.compileStreaming(fetch('colouring-book.wasm'))]);
  ${webglCanvas}
  window.show(0, 0);
  performance.mark('colouring-first-frame');
  window.floorDrawn = true;
})();
</script></body></html>`;

// The floor page's files: the page and a copy of the app's three.
function floorSite() {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'colouring-bench-floor-'));
  for (const file of ['colouring-book.js', 'colouring-book.data', 'colouring-book.wasm']) {
    fs.copyFileSync(path.join(site, file), path.join(folder, file));
  }
  fs.writeFileSync(path.join(folder, 'index.html'), floorPage);
  return folder;
}

// The floor page in a fresh browser, then again from the browser's cache.
async function floorVisit(url, profile) {
  const browser = await launch();
  try {
    const page = (await browser.pages())[0];
    await page.setViewport(profiles[profile]);
    const times = [];
    for (const load of [() => page.goto(url, {waitUntil: 'load'}),
                        () => page.reload({waitUntil: 'load'})]) {
      await load();
      await page.waitForFunction(() => window.floorDrawn, {timeout: 30000});
      times.push(await firstFrameMark(page));
    }
    return {firstFrameMs: times[0], cachedFirstFrameMs: times[1]};
  } finally {
    await browser.close();
  }
}

// A first visit in a profile: up to the app's first frame, with the worker in control of
// the page.
async function firstVisit(browser, url, profile = 'phone') {
  const page = (await browser.pages())[0];
  await page.setViewport(profiles[profile]);
  await page.goto(url, {waitUntil: 'load'});
  await waitForFrames(page, 1);
  await page.waitForFunction(() => !!navigator.serviceWorker.controller, {timeout: 30000});
  return page;
}

// What is measured on the app's colouring page, after its first visit.
const onPage = ['move', 'awaited', 'stroke', 'idle', 'photon'];

async function visit(url, logFile, profile) {
  fs.writeFileSync(logFile, '');
  const browser = await launch();
  try {
    const page = await firstVisit(browser, url, profile);
    await sleep(1000);  // the worker's last fetches
    const bytes = sentBytes(logFile);
    const firstFrameMs = await firstFrameMark(page);
    // Again, from the worker's cache.
    await page.reload({waitUntil: 'load'});
    await waitForFrames(page, 1);
    const cachedFirstFrameMs = await firstFrameMark(page);
    const run = {bytes, firstFrameMs, cachedFirstFrameMs};
    if (!onPage.some((name) => picked.has(name))) {
      return run;
    }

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
    let cdp = null;
    if (picked.has('move') || picked.has('awaited')) {
      const scribble = await scribbleCost(page, point);
      cdp = scribble.cdp;
      Object.assign(run, {moveMs: scribble.ms, moveHandledMs: scribble.handledMs,
                          awaitedPerS: scribble.awaitedPerS});
    }
    if (!cdp) {
      cdp = await page.createCDPSession();
      await cdp.send('Performance.enable');
    }
    if (picked.has('stroke')) {
      const {strokeMs, downMs} = await shortStrokeCost(cdp, (stroke, i) => {
        // Dabs spread over the picture, each a short line.
        const sx = x + w * (0.15 + 0.7 * ((stroke * 7) % 20) / 20 + 0.005 * i);
        const sy = y + h * (0.2 + 0.6 * ((stroke * 3) % 10) / 10 + 0.003 * i);
        const css = driver.stage.toCss(sx, sy);
        return [{x: css.x, y: css.y, id: 1}];
      });
      Object.assign(run, {strokeMs, downMs});
    }
    if (picked.has('idle')) {
      await sleep(2000);
      const idleBefore = await busySeconds(cdp);
      await sleep(idleSeconds * 1000);
      run.idlePercent = (await busySeconds(cdp) - idleBefore) * 100 / idleSeconds;
    }
    if (picked.has('photon')) {
      run.photon = await pacedScribble(browser, page, point);
    }
    return run;
  } finally {
    await browser.close();
  }
}

// A copy of the site visited once, then given a new build with one line added to its style
// (the worker made again over the copy, as the build makes it): what the update costs.
async function updateBytes() {
  const copy = fs.mkdtempSync(path.join(os.tmpdir(), 'colouring-bench-site-'));
  const logFile = copy + '.log';
  fs.cpSync(site, copy, {recursive: true});
  const {server, url} = await serve(copy, logFile);
  const browser = await launch();
  try {
    const page = await firstVisit(browser, url);
    fs.appendFileSync(path.join(copy, 'page.css'), '\n#bench-update { display: none; }\n');
    const web = path.join(__dirname, '..', 'sdl', 'web');
    execFileSync('python3', [path.join(web, 'build', 'service_worker.py'), copy,
                             path.join(web, 'page', 'sw.js.in')]);
    fs.writeFileSync(logFile, '');
    await page.reload({waitUntil: 'load'});
    const end = Date.now() + 30000;
    let updated = false;
    while (!updated && Date.now() < end) {
      updated = await page.evaluate(() => [...document.styleSheets].some(
          (sheet) => [...sheet.cssRules].some((rule) => rule.selectorText === '#bench-update')))
          .catch(() => false);  // the page navigated mid-check
      await sleep(200);
    }
    if (!updated) {
      throw new Error('the new build did not arrive');
    }
    await waitForFrames(page, 1);
    await sleep(1000);  // the worker's last fetches
    return sentBytes(logFile);
  } finally {
    await browser.close();
    server.kill();
    fs.rmSync(copy, {recursive: true, force: true});
    fs.rmSync(logFile, {force: true});
  }
}

async function repeat(measure) {
  const values = [];
  for (let i = 0; i < visits; ++i) {
    values.push(await measure());
  }
  return values;
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// The figures of one site in one profile, from its visits; those not measured left out.
function siteLines(prefix, folder, runs, profile) {
  const figure = (name) => runs.map((run) => run[name]).filter((value) => value !== undefined);
  const medianOf = (name) => median(figure(name));
  const lines = [
    [`${prefix}first_frame_ms`, medianOf('firstFrameMs')],
    [`${prefix}first_frame_min_ms`, Math.min(...figure('firstFrameMs'))],
    [`${prefix}first_frame_max_ms`, Math.max(...figure('firstFrameMs'))],
    [`${prefix}cached_first_frame_ms`, medianOf('cachedFirstFrameMs')],
    [`${prefix}longest_task_ms`, medianOf('longestTaskMs')],
    [`${prefix}blocking_ms`, medianOf('blockingMs')],
    [`${prefix}move_ms`, medianOf('moveMs')],
    [`${prefix}stroke_ms`, medianOf('strokeMs')],
    [`${prefix}touch_down_ms`, medianOf('downMs')],
    [`${prefix}move_handled_ms`, medianOf('moveHandledMs')],
    [`${prefix}awaited_moves_per_s`, medianOf('awaitedPerS')],
    [`${prefix}idle_percent`, medianOf('idlePercent')],
    ...photonLines(prefix, '', runs.map((run) => run.photon)),
    ...otherEngines.flatMap((engine) => [
      [`${prefix}${engine}_stroke_ms`, medianOf(`${engine}StrokeMs`)],
      [`${prefix}${engine}_touch_down_ms`, medianOf(`${engine}DownMs`)],
      [`${prefix}${engine}_move_ms`, medianOf(`${engine}MoveMs`)],
    ]),
  ];
  if (profile === 'phone') {
    lines.unshift(
        [`${prefix}wasm_bytes`, fs.statSync(path.join(folder, 'colouring-book.wasm')).size],
        [`${prefix}first_visit_bytes`, medianOf('bytes')]);
  }
  return lines;
}

// Touch to photon and the GPU process's CPU per move, from the rounds' paced scribbles:
// the median over the rounds of each round's p50, p99 and stage medians. which: '' for the
// app's page, 'canvas_' for the bare WebGL page.
function photonLines(prefix, which, scribbles) {
  const taken = scribbles.filter(Boolean);
  if (!taken.length) {
    return [];
  }
  const of = (pick) => median(taken.map(pick));
  const stages = new Set(taken.flatMap((scribble) => Object.keys(scribble.stages)));
  return [
    [`${prefix}photon_${which}p50_ms`, of((scribble) => scribble.p50)],
    [`${prefix}photon_${which}p99_ms`, of((scribble) => scribble.p99)],
    [`${prefix}photon_${which}mean_ms`, of((scribble) => scribble.mean)],
    [`${prefix}photon_${which}moves`, of((scribble) => scribble.count)],
    [`${prefix}photon_${which}send_ms`, of((scribble) => scribble.sendMs)],
    [`${prefix}gpu_move_${which}ms`, of((scribble) => scribble.gpuMsPerMove)],
    // A stage inside another is named Outer.Inner.
    ...[...stages].map((stage) => [
      `${prefix}photon_${which}stage_${stage.replaceAll('/', '.')}_ms`,
      of((scribble) => scribble.stages[stage] || 0)]),
  ];
}

// What the run is at, and how long it has taken so far.
const started = performance.now();
const progress = (text) => process.stderr.write(
    `${text} ... (${Math.round((performance.now() - started) / 1000)} s in)\n`);

// The names of one profile's figures: the phone's as they always were, the tablet's with its
// name after web_.
const profilePrefix = (profile) => (profile === 'phone' ? 'web_' : `web_${profile}_`);

// Each other engine's strokes on each site, in a session of its own; a session that fails
// leaves its figures out (the table says they were not measured) and the run goes on.
async function engineRound(sites, profile) {
  for (const engine of otherEngines) {
    for (const each of sites) {
      progress(`web strokes in ${engine}, ${profile} (${each.folder})`);
      try {
        const {strokeMs, downMs, moveMs} = await engineStrokeCost(engine, each.url, layouts,
                                                                  profile);
        Object.assign(each.runs[profile].at(-1), {[`${engine}StrokeMs`]: strokeMs,
                                                  [`${engine}DownMs`]: downMs,
                                                  [`${engine}MoveMs`]: moveMs});
      } catch (error) {
        process.stderr.write(`web strokes in ${engine} failed: ${error.stack || error}\n`);
      }
    }
  }
}

(async () => {
  const sites = [{prefix: '', folder: site}];
  if (beforeSite) {
    sites.push({prefix: 'before_', folder: beforeSite});
  }
  const servers = [];
  let floorFolder = null;
  const appVisit = ['bytes', 'first_frame', ...onPage].some((name) => picked.has(name));
  try {
    for (const each of sites) {
      each.logFile = path.join(path.dirname(out), `web_${each.prefix}served.log`);
      const {server, url} = await serve(each.folder, each.logFile);
      servers.push(server);
      each.url = url;
      each.runs = Object.fromEntries(profileNames.map((profile) => [profile, []]));
    }
    // The bare pages take their turn in every round too, so that the ratio of the app's
    // move to theirs compares moves made under the same share of the machine's load.
    floorFolder = floorSite();
    const floorServed = await serve(floorFolder, path.join(path.dirname(out), 'floor_served.log'));
    servers.push(floorServed.server);
    const bare = Object.fromEntries(profileNames.map((profile) => [profile, {
      floor: [], canvas: [], floorVisits: [],
    }]));
    const bareScribble = ['move', 'awaited', 'photon'].some((name) => picked.has(name));
    for (let i = 0; i < visits; ++i) {
      for (const profile of profileNames) {
        for (const each of sites) {
          progress(`web visit ${i + 1} of ${visits}, ${profile} (${each.folder})`);
          const run = appVisit ? await visit(each.url, each.logFile, profile) : {};
          if (picked.has('longest_task')) {
            const slowed = await slowedVisit(each.url, profile);
            Object.assign(run, {longestTaskMs: slowed.longestMs, blockingMs: slowed.blockingMs});
          }
          each.runs[profile].push(run);
        }
        if (picked.has('first_frame')) {
          bare[profile].floorVisits.push(await floorVisit(floorServed.url, profile));
        }
        if (bareScribble) {
          progress(`web scribble on the bare pages, ${profile}, round ${i + 1}`);
          // The page that draws nothing shows what input alone costs, beside the phone's
          // per-move row (it has no budget of its own, and its moves take half a minute).
          if ((picked.has('move') || picked.has('awaited')) && profile === 'phone') {
            bare[profile].floor.push(await barePageCost({canvas: false, profile}));
          }
          bare[profile].canvas.push(await barePageCost({canvas: true, profile}));
        }
        if (picked.has('engine_stroke')) {
          await engineRound(sites, profile);
        }
      }
    }
    let updateSent;
    if (picked.has('update')) {
      progress('web update after a change to the style');
      updateSent = median(await repeat(updateBytes));
    }
    const lines = [
      ['web_visits', visits], ['web_moves', moves], ['web_idle_seconds', idleSeconds],
      ['web_stroke_moves', shortStrokeMoves], ['web_photon_sent', pacedMoves],
      ['web_photon_pace_ms', paceMs], ['web_engine_long_stroke_moves', longStrokeMoves],
      ['web_rows', [...picked].join(',')], ['web_profiles', profileNames.join(',')],
      ['web_update_bytes', updateSent],
    ];
    for (const profile of profileNames) {
      const prefix = profilePrefix(profile);
      const {floor, canvas, floorVisits} = bare[profile];
      lines.push(
          ...sites.flatMap((each) => siteLines(prefix + each.prefix, each.folder,
                                               each.runs[profile], profile)),
          [`${prefix}floor_first_frame_ms`, median(floorVisits.map((run) => run.firstFrameMs))],
          [`${prefix}floor_cached_first_frame_ms`,
           median(floorVisits.map((run) => run.cachedFirstFrameMs))],
          [`${prefix}move_floor_ms`, median(floor.map((cost) => cost.ms))],
          [`${prefix}move_canvas_ms`, median(canvas.map((cost) => cost.ms).filter(Boolean))],
          [`${prefix}awaited_moves_floor_per_s`, median(floor.map((cost) => cost.awaitedPerS))],
          [`${prefix}awaited_moves_canvas_per_s`,
           median(canvas.map((cost) => cost.awaitedPerS).filter(Boolean))],
          ...photonLines(prefix, 'canvas_', canvas.map((cost) => cost.photon)));
    }
    const measured = lines.filter(([, value]) => value !== undefined && !Number.isNaN(value) &&
                                                 Number.isFinite(Number(value)) ||
                                                 typeof value === 'string');
    fs.writeFileSync(out, measured.map(([name, value]) => `${name} ${value}`).join('\n') + '\n');
  } finally {
    servers.forEach((server) => server.kill());
    if (floorFolder) {
      fs.rmSync(floorFolder, {recursive: true, force: true});
    }
  }
})().catch((error) => {
  console.error(error);
  process.exit(1);
});
