// What a touch move costs beyond the page's main thread, in headless Chromium: how long it
// takes to reach the screen, from the browser's own trace, and what the GPU process (here
// SwiftShader, on the CPU) spends on it. Used by bench/web_figures.js.
'use strict';
const fs = require('node:fs');
const {sleep} = require('../tests/web/lib/app_driver');

// The moves of the paced scribble, and the time between two sends: a finger on a screen
// that reports at 125 Hz, faster than the frames.
const pacedMoves = 1000;
const paceMs = 8;

// The trace's categories that carry EventLatency and its stages.
const traceCategories = ['input.latency', 'latencyInfo', 'benchmark', 'input',
                         'disabled-by-default-devtools.timeline'];

// EventLatency, from each move's time stamp to the presentation of the frame that shows it,
// and its stages, read from the trace's async events: every stage begins and ends under the
// id of the EventLatency it belongs to while that one is open (ids are reused afterwards).
// The stages nested in another (the parts of presentation after submit) are kept under
// "Outer/Inner". Only touch moves count; a touch-down and its gestures are other events.
function eventLatencies(events) {
  const open = new Map();
  const done = [];
  const async = events.filter((e) => (e.ph === 'b' || e.ph === 'e') && e.id2 &&
                                     e.id2.local !== undefined);
  for (const e of async) {
    const key = `${e.pid}:${e.id2.local}`;
    if (e.name === 'EventLatency') {
      if (e.ph === 'b') {
        open.set(key, {type: e.args.event_latency && e.args.event_latency.event_type,
                       begin: e.ts, stages: {}, nesting: []});
      } else if (open.has(key)) {
        const latency = open.get(key);
        open.delete(key);
        latency.ms = (e.ts - latency.begin) / 1000;
        done.push(latency);
      }
      continue;
    }
    const latency = open.get(key);
    if (!latency) {
      continue;
    }
    if (e.ph === 'b') {
      const name = [...latency.nesting.map((stage) => stage.name), e.name].join('/');
      latency.nesting.push({name: e.name, full: name, begin: e.ts});
    } else {
      const index = latency.nesting.findLastIndex((stage) => stage.name === e.name);
      if (index >= 0) {
        const [stage] = latency.nesting.splice(index, 1);
        latency.stages[stage.full] = (latency.stages[stage.full] || 0) +
                                     (e.ts - stage.begin) / 1000;
      }
    }
  }
  return done.filter((latency) => latency.type === 'TOUCH_MOVED');
}

const percentile = (values, p) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor(p / 100 * sorted.length))];
};

// p50 and p99 of the whole latency, and each stage's mean over the moves. Not every move's
// path takes every stage (one that needs no main-thread frame skips that part): a move that
// skips a stage counts 0 there, so that the outer stages' means add up to the mean latency
// and the difference between two pages shows where it lies.
function latencySummary(latencies) {
  const stages = {};
  for (const name of new Set(latencies.flatMap((latency) => Object.keys(latency.stages)))) {
    stages[name] = latencies.reduce((sum, latency) => sum + (latency.stages[name] || 0), 0) /
                   latencies.length;
  }
  const whole = latencies.map((latency) => latency.ms);
  return {count: latencies.length, p50: percentile(whole, 50), p99: percentile(whole, 99),
          mean: whole.reduce((sum, ms) => sum + ms, 0) / whole.length, stages};
}

// The processes now running: each one's parent, command line (Chromium's children rewrite
// theirs into one line, switches apart by spaces) and CPU time so far (user and system, all
// threads), in ms.
const clockTickMs = 10;  // USER_HZ is 100 on Linux
function processes() {
  const found = [];
  for (const entry of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) {
      continue;
    }
    try {
      const stat = fs.readFileSync(`/proc/${entry}/stat`, 'utf8');
      // The fields after the command's name, which is in parentheses and may hold spaces.
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      found.push({pid: Number(entry), parent: Number(fields[1]),
                  cpuMs: (Number(fields[11]) + Number(fields[12])) * clockTickMs,
                  command: fs.readFileSync(`/proc/${entry}/cmdline`, 'utf8')});
    } catch (error) {
      // a process that ended meanwhile
    }
  }
  return found;
}

// The browser's GPU process (started with --type=gpu-process, by one of its zygotes): its
// pid and CPU time so far.
function gpuProcess(browser) {
  const all = processes();
  const ours = new Set([browser.process().pid]);
  for (let grew = true; grew;) {
    grew = false;
    for (const each of all) {
      if (!ours.has(each.pid) && ours.has(each.parent)) {
        ours.add(each.pid);
        grew = true;
      }
    }
  }
  const gpu = all.find((each) => ours.has(each.pid) &&
                                 /(^|[\s\0])--type=gpu-process([\s\0]|$)/.test(each.command));
  if (!gpu) {
    throw new Error('the browser has no GPU process');
  }
  return gpu;
}

// A touch-down, then pacedMoves moves sent every paceMs without waiting for each to be
// acknowledged (the protocol's answers come as the page takes them; awaiting each would pace
// the moves by the page instead), and the lift, traced. point(i) places move i.
// Gives the latency summary and the GPU process's CPU time per move.
async function pacedScribble(browser, page, point) {
  const cdp = await page.createCDPSession();
  try {
    const events = [];
    cdp.on('Tracing.dataCollected', ({value}) => events.push(...value));
    const complete = new Promise((resolve) => cdp.once('Tracing.tracingComplete', resolve));
    await cdp.send('Tracing.start', {transferMode: 'ReportEvents',
                                     traceConfig: {includedCategories: traceCategories}});
    await cdp.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: point(0)});
    await sleep(100);
    const gpuBefore = gpuProcess(browser);
    const sent = [];
    const start = performance.now();
    for (let i = 1; i <= pacedMoves; ++i) {
      const wait = start + i * paceMs - performance.now();
      if (wait > 0) {
        await sleep(wait);
      }
      sent.push(cdp.send('Input.dispatchTouchEvent', {type: 'touchMove', touchPoints: point(i)}));
    }
    await Promise.all(sent);
    const sendMs = performance.now() - start;
    await sleep(200);  // the last frames presented
    const gpuAfter = gpuProcess(browser);
    if (gpuAfter.pid !== gpuBefore.pid) {
      throw new Error('the GPU process started again during the scribble');
    }
    const gpuMsPerMove = (gpuAfter.cpuMs - gpuBefore.cpuMs) / pacedMoves;
    await cdp.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
    await cdp.send('Tracing.end');
    await complete;
    const summary = latencySummary(eventLatencies(events));
    if (summary.count < pacedMoves / 2) {
      throw new Error(`the trace holds ${summary.count} moves' latencies of ${pacedMoves}`);
    }
    return {...summary, gpuMsPerMove, sendMs};
  } finally {
    await cdp.detach();
  }
}

module.exports = {pacedMoves, paceMs, pacedScribble, eventLatencies, latencySummary};
