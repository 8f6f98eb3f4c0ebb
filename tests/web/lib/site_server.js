// A server of a test's own (scripts/web/serve.py on 127.0.0.1), for a site it changes, a
// network it cuts, or the files it counts.
'use strict';
const path = require('node:path');
const {spawn} = require('node:child_process');

const repo = path.resolve(__dirname, '..', '..', '..');

// Resolves to the server and its address; with logFile, the server appends "PATH BYTES" to
// it for each body it sends; faults: {file: how} answered as a host gone wrong would
// (serve.py's --fault).
function serve(folder, port = 0, logFile = null, faults = {}) {
  const args = [path.join(repo, 'scripts', 'web', 'serve.py'), folder, String(port)];
  if (logFile) {
    args.push('--log', logFile);
  }
  for (const [file, how] of Object.entries(faults)) {
    args.push('--fault', `${file}=${how}`);
  }
  const server = spawn('python3', args);
  return new Promise((resolve, reject) => {
    server.stdout.once('data', (data) => resolve({server, url: String(data).trim()}));
    server.once('exit', () => reject(new Error('the server stopped')));
  });
}

async function stop(server) {
  if (server.exitCode !== null || server.signalCode !== null) {
    return;
  }
  const exited = new Promise((resolve) => server.once('exit', resolve));
  server.kill();
  await exited;
}

module.exports = {serve, stop};
