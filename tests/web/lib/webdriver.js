// A small W3C WebDriver client over fetch, for WebKitGTK's WebKitWebDriver: one driver
// process per session, on a port of its own, and the commands the flows use.
'use strict';
const {spawn} = require('node:child_process');
const net = require('node:net');

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// A port nobody listens on now (the driver takes a number, not 0).
function freePort() {
  return new Promise((resolve, reject) => {
    const server = net.createServer();
    server.once('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const {port} = server.address();
      server.close(() => resolve(port));
    });
  });
}

class WebDriverError extends Error {
  constructor(command, value) {
    super(`${command}: ${value && (value.error + ': ' + value.message)}`);
    this.code = value && value.error;
  }
}

class WebDriverSession {
  constructor(driver, base, id) {
    this.driver = driver;
    this.base = base;
    this.id = id;
  }

  // Starts the driver and a session with these capabilities.
  static async start(binary, capabilities, env) {
    const port = await freePort();
    const driver = spawn(binary, [`--port=${port}`, '--host=127.0.0.1'],
                         {env, stdio: ['ignore', 'ignore', 'pipe']});
    let stderr = '';
    driver.stderr.on('data', (data) => { stderr += data; });
    const base = `http://127.0.0.1:${port}`;
    const end = Date.now() + 10000;
    for (;;) {
      try {
        await fetch(`${base}/status`);
        break;
      } catch (error) {
        if (Date.now() > end || driver.exitCode !== null) {
          driver.kill();
          throw new Error(`${binary} did not start: ${stderr}`);
        }
        await sleep(50);
      }
    }
    try {
      const value = await request(base, 'POST', '/session', {capabilities: {alwaysMatch: capabilities}});
      return new WebDriverSession(driver, base, value.sessionId);
    } catch (error) {
      driver.kill();
      throw error;
    }
  }

  call(method, path, body) {
    return request(this.base, method, `/session/${this.id}${path}`, body);
  }

  // A function of the page's, run with these arguments; a promise it returns is awaited.
  async evaluate(fn, ...args) {
    const script = `const done = arguments[arguments.length - 1];
      Promise.resolve().then(() => (${fn}).apply(null, Array.from(arguments).slice(0, -1)))
        .then((value) => done({value: value === undefined ? null : value}),
              (error) => done({error: error && error.message !== undefined ?
                                         error.name + ': ' + error.message + ' ' + error.stack :
                                         String(error)}));`;
    const result = await this.call('POST', '/execute/async', {script, args});
    if (result && result.error) {
      throw new Error('in the page: ' + result.error);
    }
    return result ? result.value : null;
  }

  async screenshot() {
    return Buffer.from(await this.call('GET', '/screenshot'), 'base64');
  }

  // Pointer actions of one mouse, in CSS pixels of the viewport. On a loaded machine
  // WebKitWebDriver now and then refuses an action with an 'unknown error' and an empty
  // message before it has dispatched anything; the action is sent once more only when the page
  // heard no press from it, so a retry never makes a second tap.
  async mouse(actions) {
    const body = {actions: [{type: 'pointer', id: 'mouse', parameters: {pointerType: 'mouse'},
                             actions}]};
    const pressesHeard = () => this.evaluate(() => {
      if (window.pressesHeardByTest === undefined) {
        window.pressesHeardByTest = 0;
        window.addEventListener('pointerdown', () => { window.pressesHeardByTest += 1; },
                                {capture: true, passive: true});
      }
      return window.pressesHeardByTest;
    });
    const before = await pressesHeard();
    try {
      await this.call('POST', '/actions', body);
    } catch (error) {
      if (!(error instanceof WebDriverError && error.code === 'unknown error') ||
          (await pressesHeard()) !== before) {
        throw error;
      }
      await sleep(300);
      await this.call('POST', '/actions', body);
    }
  }

  async close() {
    try {
      await this.call('DELETE', '');
    } catch (error) {
      // the browser has gone already
    }
    const exited = new Promise((resolve) => this.driver.once('exit', resolve));
    if (this.driver.exitCode === null && this.driver.signalCode === null) {
      this.driver.kill();
      await exited;
    }
  }
}

async function request(base, method, path, body) {
  const response = await fetch(base + path, {
    method,
    headers: {'content-type': 'application/json; charset=utf-8'},
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  const text = await response.text();
  const {value} = text ? JSON.parse(text) : {value: null};
  if (!response.ok) {
    throw new WebDriverError(`${method} ${path}`, value);
  }
  return value;
}

module.exports = {WebDriverSession, sleep};
