// The web app in one browser engine (COLOURING_WEB_ENGINE: chromium, firefox or webkit), every
// flow of lib/flows.js, lib/input_flows.js and lib/store_flows.js that the engine's driver can
// express, on the profiles the flow names for it; the others are listed as skipped, with what
// their driver lacks.
// Environment: COLOURING_WEB_URL (the served app), COLOURING_WEB_SITE (the site's folder, for
// flows that serve it themselves), COLOURING_LAYOUTS (the layouts the build ships),
// COLOURING_WEB_SHOTS (optional: a folder for screenshots), COLOURING_WEB_JOBS (how many
// browsers at once).
'use strict';
const {describe, it} = require('node:test');
const {engines} = require('./lib/engines');
const {runFlow, notExpressible} = require('./lib/flows');

// Each file's flows in its own order, and those marked idle (a page waiting out the exit
// timer costs no CPU meanwhile) before all of them.
const flows = [require('./lib/flows'), require('./lib/input_flows'), require('./lib/store_flows')]
    .flatMap((file) => file.flows)
    .sort((a, b) => Number(!!b.idle) - Number(!!a.idle));

const engine = engines.find((e) => e.name === process.env.COLOURING_WEB_ENGINE);
if (!engine) {
  throw new Error('COLOURING_WEB_ENGINE names none of ' + engines.map((e) => e.name).join(', '));
}
const where = {
  url: process.env.COLOURING_WEB_URL,
  site: process.env.COLOURING_WEB_SITE,
  layouts: process.env.COLOURING_LAYOUTS,
  shots: process.env.COLOURING_WEB_SHOTS,
};

describe(engine.name, {concurrency: Number(process.env.COLOURING_WEB_JOBS) || 4}, () => {
  for (const flow of flows) {
    const skip = notExpressible(engine, flow);
    if (skip) {
      it(flow.name, {skip}, () => {});
      continue;
    }
    for (const profile of flow.profiles[engine.name]) {
      it(`${profile}: ${flow.name}`, () => runFlow(engine, flow, profile, where));
    }
  }
});
