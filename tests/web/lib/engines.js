// The three browser engines the web app is tested in, behind one face, so that one flow
// description runs on each: Debian's Chromium and Firefox ESR through puppeteer-core (Chromium
// over the DevTools protocol, Firefox over WebDriver BiDi), WebKitGTK's MiniBrowser through
// WebKitWebDriver and our own small client (webdriver.js).
//
// engine.open(url, {profile, webgl, quotaBytes, slowLink}) gives a session (quotaBytes: the
// site's storage held to that much from before its first load, where engine.can has quota;
// slowLink: a phone's slow mobile line for the page and its worker, where it has devtools):
//   page          puppeteer's Page, or for WebKit an object with the part of its face the
//                 drivers use: viewport(), screenshot(), evaluate(), waitForFunction(), goto(),
//                 reload(), mouse.{move,down,up,click}
//   pointer       'touch' (Chromium) or 'mouse' (the others, which drive no touch)
//   setViewport(size)      the page's shape and pixel ratio (a turn, a resize)
//   settle()               the page's size as it is now, after a tap that may have taken it
//                          full screen again (WebKit: its window's header bar goes)
//   hide(), show()         the page hidden (another tab in front; WebKit: its window
//                          minimised) and shown again
//   loseFocus()            focus goes elsewhere while the page stays visible; the page hears
//                          a blur
//   newWindowUrl(action)   the address of the window that the action opens, the page's own
//                          window in front again after
//   consoleLines           where engine.can has console: each console message of the page
//                          from its first load on, as {type, text}
//   close()
// engine.can lists what the engine's driver can express here beyond the common ground.
// Firefox and WebKit each get an X display of their own (x_display.js).
'use strict';
const puppeteer = require('puppeteer-core');
const {execFileSync} = require('node:child_process');
const {profiles, launch} = require('./browser');
const {WebDriverSession, sleep} = require('./webdriver');
const {startXDisplay} = require('./x_display');

// Capabilities beyond the common ground: touch, the DevTools protocol, a browser that plays
// sound with no sound device (Firefox starts no AudioContext without one), WebGL switched off,
// the page's console as it heard it, and the site's storage quota set before the first load.
const CAN = {touch: 'touch', devtools: 'devtools', sound: 'sound', noWebgl: 'noWebgl',
             console: 'console', quota: 'quota'};

function which(command) {
  return execFileSync('sh', ['-c', `command -v ${command}`], {encoding: 'utf8'}).trim();
}

// The address a window was sent to: Firefox shows an address it cannot reach (the store, from
// a machine with no network) as its error page, which names it.
function addressOf(url) {
  if (url.startsWith('about:neterror?')) {
    return new URL(url).searchParams.get('u') || url;
  }
  return url;
}

// The parts of a session that puppeteer gives both of its browsers.
class PuppeteerSession {
  constructor(browser, page, pointer, xDisplay = null) {
    this.browser = browser;
    this.page = page;
    this.pointer = pointer;
    this.xDisplay = xDisplay;
    this.other = null;
    this.consoleLines = [];
    page.on('console', (message) => this.consoleLines.push({type: message.type(),
                                                            text: message.text()}));
  }

  async setViewport(size) {
    await this.page.setViewport(size);
  }

  // The viewport is the driver's: full screen does not change it.
  async settle() {}

  async hide() {
    this.other = await this.browser.newPage();
    await this.other.bringToFront();
  }

  async show() {
    await this.page.bringToFront();
    await this.other.close();
    this.other = null;
  }

  // Neither browser moves focus between its pages while both stay visible: the page hears
  // what a browser sends when focus goes to another window.
  async loseFocus() {
    await this.page.evaluate(() => {
      window.dispatchEvent(new FocusEvent('blur'));
      document.dispatchEvent(new FocusEvent('blur'));
    });
  }

  async newWindowUrl(action) {
    const opened = this.browser.waitForTarget(
        // The app's own page is served over plain http from this machine.
        (target) => target.type() === 'page' && /^https:/.test(addressOf(target.url())),
        {timeout: 15000});
    await action();
    const url = addressOf((await opened).url());
    // Back to the app's page. On a loaded two-core machine Firefox, full screen, once left
    // its answer to the activation hanging past the protocol's time-out; the page is driven
    // by its own context either way, so a late answer is not waited for.
    const back = this.page.bringToFront().catch(() => {});
    await Promise.race([back, sleep(15000)]);
    return url;
  }

  async close() {
    await this.browser.close();
    if (this.xDisplay) {
      await this.xDisplay.stop();
    }
  }
}

const chromium = {
  name: 'chromium',
  can: new Set([CAN.touch, CAN.devtools, CAN.sound, CAN.noWebgl, CAN.console, CAN.quota]),
  async open(url, {profile, webgl = true, quotaBytes = 0, slowLink = false}) {
    const browser = await launch(webgl ? [] : ['--disable-webgl', '--disable-webgl2']);
    const page = (await browser.pages())[0] || (await browser.newPage());
    await page.setViewport(profiles[profile]);
    if (slowLink) {
      // 1.6 Mbit/s down, 150 ms there and back.
      const slow = async (target) => {
        const cdp = await target.createCDPSession();
        await cdp.send('Network.enable');
        await cdp.send('Network.emulateNetworkConditions', {
          offline: false, latency: 150, downloadThroughput: 1.6e6 / 8,
          uploadThroughput: 0.75e6 / 8,
        });
      };
      browser.on('targetcreated', (target) => {
        if (target.type() === 'service_worker') {
          slow(target).catch(() => {});
        }
      });
      await slow(page.target());
    }
    if (quotaBytes) {
      const cdp = await page.createCDPSession();
      await cdp.send('Storage.overrideQuotaForOrigin',
                     {origin: new URL(url).origin, quotaSize: quotaBytes});
    }
    const session = new PuppeteerSession(browser, page, 'touch');
    await page.goto(url, {waitUntil: 'load'});
    return session;
  },
};

// Firefox grants full screen only to a tab that has the focus in the active window. On a
// display without a window manager its window never gets the X input focus by itself, and its
// focus rests in the address bar of the blank tab it starts with; the driver's clicks are made
// inside the tab, which moves neither. So xdotool gives the window the X focus and clicks once
// into the blank tab, as a person's first click would, before the page is loaded: the page's
// own first tap is then a click in a focused tab, and Firefox's own rules decide.
async function focusTheTab(xDisplay) {
  const end = Date.now() + 10000;
  let windows;
  while ((windows = await xDisplay.windows('Navigator')).length !== 1) {
    if (Date.now() > end) {
      throw new Error(`Firefox's window not found: it has ${windows.length} windows`);
    }
    await sleep(100);
  }
  await xDisplay.xdotool('windowfocus', '--sync', windows[0]);
  // Near the window's foot, well below the address bar: inside the tab. The pointer is then
  // put off the window, where it cannot hover over the page.
  const geometry = await xDisplay.xdotool('getwindowgeometry', '--shell', windows[0]);
  const [width, height] = ['WIDTH', 'HEIGHT'].map(
      (name) => Number(geometry.match(new RegExp(`^${name}=(\\d+)$`, 'm'))[1]));
  await xDisplay.xdotool('mousemove', '--window', windows[0], String(Math.round(width / 2)),
                         String(height - 20), 'click', '1');
  await xDisplay.xdotool('mousemove', String(xDisplay.width - 1), String(xDisplay.height - 1));
  return windows[0];
}

// Full screen in Firefox, the page is its window's size, whatever the driver's viewport says,
// and the driver waits in vain for a viewport the page cannot take (a window narrower than
// Firefox lets one be, say). As in WebKit, a new shape takes the page out of full screen (as
// Escape would), and the next tap asks for it again. The window is given each new size too,
// as a turned device's screen would be, so that the page full screen again has that shape.
class FirefoxSession extends PuppeteerSession {
  async setViewport(size) {
    if (this.window) {
      await this.xDisplay.xdotool('windowsize', '--sync', this.window, String(size.width),
                                  String(size.height));
    }
    if (await this.page.evaluate(() => !!document.fullscreenElement)) {
      await this.page.evaluate(() => document.exitFullscreen());
      await this.page.waitForFunction(() => !document.fullscreenElement, {timeout: 5000});
    }
    await super.setViewport(size);
  }
}

const firefox = {
  name: 'firefox',
  can: new Set([CAN.noWebgl, CAN.console, CAN.quota]),
  async open(url, {profile, webgl = true, quotaBytes = 0}) {
    const {width, height} = profiles[profile];
    const xDisplay = await startXDisplay();
    const browser = await puppeteer.launch({
      browser: 'firefox',
      env: {...process.env, DISPLAY: xDisplay.display},
      executablePath: which('firefox-esr'),
      // Headless Firefox has no WebGL; under an X display it has it in software.
      headless: false,
      args: [`--width=${width}`, `--height=${height}`],
      // The quota manager's limit is in KB, for every site at once.
      extraPrefsFirefox: {
        'webgl.disabled': !webgl,
        ...(quotaBytes ? {'dom.quotaManager.temporaryStorage.fixedLimit':
                              Math.max(1, Math.round(quotaBytes / 1024))} : {}),
      },
    });
    const page = (await browser.pages())[0] || (await browser.newPage());
    const {isMobile, hasTouch, isLandscape, ...size} = profiles[profile];
    await page.setViewport(size);
    const session = new FirefoxSession(browser, page, 'mouse', xDisplay);
    try {
      session.window = await focusTheTab(xDisplay);
      await page.goto(url, {waitUntil: 'load'});
    } catch (error) {
      await session.close();
      throw error;
    }
    return session;
  },
};

// puppeteer's Page, as far as the drivers use it, over WebDriver.
class WebDriverPage {
  constructor(session, size) {
    this.session = session;
    this.size = size;
    this.mouse = {
      move: (x, y) => session.mouse([{type: 'pointerMove', x: Math.round(x), y: Math.round(y),
                                      origin: 'viewport', duration: 0}]),
      down: () => session.mouse([{type: 'pointerDown', button: 0}]),
      up: () => session.mouse([{type: 'pointerUp', button: 0}]),
      click: (x, y) => session.mouse([
        {type: 'pointerMove', x: Math.round(x), y: Math.round(y), origin: 'viewport', duration: 0},
        {type: 'pointerDown', button: 0}, {type: 'pointerUp', button: 0}]),
    };
  }

  viewport() {
    return this.size;
  }
  screenshot() {
    return this.session.screenshot();
  }
  evaluate(fn, ...args) {
    return this.session.evaluate(fn, ...args);
  }
  async waitForFunction(fn, {timeout = 30000} = {}, ...args) {
    const end = Date.now() + timeout;
    for (;;) {
      try {
        const value = await this.evaluate(fn, ...args);
        if (value) {
          return value;
        }
      } catch (error) {
        // a page mid-navigation
      }
      if (Date.now() > end) {
        throw new Error('timed out waiting for ' + String(fn).slice(0, 120));
      }
      await sleep(100);
    }
  }
  async goto(url) {
    await this.session.call('POST', '/url', {url});
  }
  async reload() {
    await this.session.call('POST', '/refresh', {});
  }
  url() {
    return this.session.call('GET', '/url');
  }
}

class WebKitSession {
  constructor(driver, size, xDisplay) {
    this.xDisplay = xDisplay;
    this.driver = driver;
    this.page = new WebDriverPage(driver, size);
    this.pointer = 'mouse';
  }

  // Full screen, the window is the page. A resize takes the page out of the full screen it
  // asked for on the first tap, and the window then keeps its header bar and a least width:
  // the page is the size it settles at.
  async setViewport(size) {
    await this.driver.call('POST', '/window/rect', {width: size.width, height: size.height});
    await this.settle();
  }

  async settle() {
    let last = null;
    for (let i = 0; i < 50; ++i) {
      await sleep(150);
      const now = await this.page.evaluate(() => [innerWidth, innerHeight]);
      if (last && now[0] === last[0] && now[1] === last[1]) {
        break;
      }
      last = now;
    }
    this.page.size = {...this.page.size, width: last[0], height: last[1]};
  }

  async hide() {
    await this.driver.call('POST', '/window/minimize', {});
  }

  async show() {
    // Setting the window's size restores a minimised one.
    const {width, height} = this.page.size;
    await this.driver.call('POST', '/window/rect', {width, height});
  }

  // A new window takes the focus; the page's own stays where it was, fully visible. With no
  // window manager on the display the X input focus goes nowhere by itself, and a window the
  // driver opens does not take it: xdotool gives it to the page's window (the session starts
  // without it), then to the new one, set beside the page. The page hears a real focus, then a
  // real blur.
  async loseFocus() {
    const own = await this.xDisplay.windows('MiniBrowser');
    if (own.length !== 1) {
      throw new Error(`the page's window not found: MiniBrowser has ${own.length} windows`);
    }
    await this.xDisplay.xdotool('windowfocus', own[0]);
    await this.page.waitForFunction(() => document.hasFocus(), {timeout: 10000});
    const handle = await this.driver.call('GET', '/window');
    await this.driver.call('POST', '/window/new', {type: 'window'});
    await this.driver.call('POST', '/window', {handle});
    const end = Date.now() + 10000;
    let other;
    while (!(other = (await this.xDisplay.windows('MiniBrowser')).find((id) => id !== own[0]))) {
      if (Date.now() > end) {
        throw new Error('the new window did not show');
      }
      await sleep(100);
    }
    const width = (await this.xDisplay.xdotool('getwindowgeometry', '--shell', own[0]))
        .match(/^WIDTH=(\d+)$/m)[1];
    await this.xDisplay.xdotool('windowmove', '--sync', other, width, '0');
    await this.xDisplay.xdotool('windowfocus', other);
    await this.page.waitForFunction(() => !document.hasFocus(), {timeout: 10000});
  }

  async newWindowUrl(action) {
    const own = await this.driver.call('GET', '/window');
    const before = await this.driver.call('GET', '/window/handles');
    await action();
    const end = Date.now() + 15000;
    let opened = null;
    while (!opened && Date.now() < end) {
      const handles = await this.driver.call('GET', '/window/handles');
      opened = handles.find((handle) => !before.includes(handle));
      await sleep(100);
    }
    if (!opened) {
      return 'no window opened';
    }
    await this.driver.call('POST', '/window', {handle: opened});
    let url = '';
    while (!/^https?:/.test(url) && Date.now() < end) {
      url = await this.driver.call('GET', '/url');
      await sleep(100);
    }
    await this.driver.call('DELETE', '/window');
    await this.driver.call('POST', '/window', {handle: own});
    return url;
  }

  async close() {
    await this.driver.close();
    await this.xDisplay.stop();
  }
}

const webkit = {
  name: 'webkit',
  can: new Set([CAN.sound]),
  async open(url, {profile}) {
    const {width, height, deviceScaleFactor} = profiles[profile];
    const miniBrowser = execFileSync('sh', ['-c',
      'ls /usr/lib/*/webkit2gtk-4.1/MiniBrowser | head -n1'], {encoding: 'utf8'}).trim();
    const xDisplay = await startXDisplay();
    let driver;
    try {
      driver = await WebDriverSession.start(which('WebKitWebDriver'), {
        'webkitgtk:browserOptions': {binary: miniBrowser, args: ['--automation', '--full-screen']},
      }, {...process.env, DISPLAY: xDisplay.display, GDK_SCALE: String(deviceScaleFactor)});
    } catch (error) {
      await xDisplay.stop();
      throw error;
    }
    const session = new WebKitSession(driver, {width, height, deviceScaleFactor}, xDisplay);
    try {
      await session.setViewport({width, height});
      await session.page.goto(url);
    } catch (error) {
      await session.close();
      throw error;
    }
    return session;
  },
};

module.exports = {engines: [chromium, firefox, webkit], CAN};
