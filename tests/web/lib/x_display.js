// A virtual X display of a browser session's own: Firefox (for WebGL) and WebKitGTK need one,
// and windows of sessions that share a display cover each other, take each other's focus and
// lose what they drew under the cover. Xvfb picks a free display number and tells it.
'use strict';
const {spawn} = require('node:child_process');

async function startXDisplay({width = 2600, height = 1800} = {}) {
  const server = spawn('Xvfb', ['-displayfd', '1', '-screen', '0', `${width}x${height}x24`,
                                '-nolisten', 'tcp'],
                       {stdio: ['ignore', 'pipe', 'ignore']});
  const number = await new Promise((resolve, reject) => {
    let out = '';
    server.stdout.on('data', (data) => {
      out += data;
      if (out.includes('\n')) {
        resolve(out.trim());
      }
    });
    server.once('exit', (code) => reject(new Error(`Xvfb ended (${code})`)));
  });
  return {
    display: `:${number}`,
    async stop() {
      if (server.exitCode === null && server.signalCode === null) {
        const exited = new Promise((resolve) => server.once('exit', resolve));
        server.kill();
        await exited;
      }
    },
  };
}

module.exports = {startXDisplay};
