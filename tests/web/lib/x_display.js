// A virtual X display of a browser session's own: Firefox (for WebGL) and WebKitGTK need one,
// and windows of sessions that share a display cover each other, take each other's focus and
// lose what they drew under the cover. Xvfb picks a free display number and tells it. No
// window manager runs on it: the input focus moves only when xdotool moves it.
'use strict';
const {execFile, spawn} = require('node:child_process');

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
  const display = `:${number}`;
  // xdotool on this display: what it printed, trimmed. A search that finds nothing gives ''.
  const xdotool = (...args) => new Promise((resolve, reject) => {
    execFile('xdotool', args, {env: {...process.env, DISPLAY: display}, timeout: 10000},
             (error, stdout, stderr) => {
               if (error && !(args[0] === 'search' && error.code === 1 && !stdout)) {
                 reject(new Error(`xdotool ${args.join(' ')}: ${stderr || error.message}`));
               } else {
                 resolve(stdout.trim());
               }
             });
  });
  return {
    display,
    width,
    height,
    xdotool,
    // The mapped windows of a program (by its X class name), by id.
    async windows(classname) {
      const found = await xdotool('search', '--onlyvisible', '--classname', `^${classname}$`);
      return found ? found.split('\n') : [];
    },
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
