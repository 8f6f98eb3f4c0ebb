// A child's taps and drags on the web app, found from the layouts, and the waits between
// them: each step waits until the screen it leads to shows.
'use strict';
const fs = require('node:fs');
const path = require('node:path');
const {Stage} = require('./stage');
const {capture, near} = require('./pixels');

const repo = path.resolve(__dirname, '..', '..', '..');

// A constant of the app's own source, so the tests follow it instead of copying it.
function sourceConstant(file, name) {
  const text = fs.readFileSync(path.join(repo, file), 'utf8');
  const found = new RegExp(name + '\\s*(?:=\\s*"?([^";]+)"?|\\{([^}]*)\\})').exec(text);
  if (!found) {
    throw new Error(name + ' not found in ' + file);
  }
  return found[1] !== undefined ? found[1] : found[2].split(',').map(Number);
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

class AppDriver {
  // pointer: 'touch' (a finger, where the driver has touch) or 'mouse'.
  constructor(page, layoutsDir, shotsDir, {pointer = 'touch'} = {}) {
    this.page = page;
    this.layoutsDir = layoutsDir;
    this.stage = new Stage(layoutsDir, page.viewport());
    this.shotsDir = shotsDir;
    this.pointer = pointer;
  }

  // The page's shape has changed: the stage as a screen laid out now (or in that family) shows.
  restage(familyName = null) {
    this.stage = new Stage(this.layoutsDir, this.page.viewport(), familyName);
  }

  async tapStage(point) {
    const at = this.stage.toCss(point.x, point.y);
    if (this.pointer === 'touch') {
      await this.page.touchscreen.tap(at.x, at.y);
    } else {
      await this.page.mouse.click(at.x, at.y);
    }
  }

  async tap(layout, name) {
    await this.tapStage(this.stage.centre(layout, name));
  }

  // A finger (or the mouse's button) put down, moved and lifted, at stage points.
  async press(point) {
    const at = this.stage.toCss(point.x, point.y);
    if (this.pointer === 'touch') {
      await this.page.touchscreen.touchStart(at.x, at.y);
    } else {
      await this.page.mouse.move(at.x, at.y);
      await this.page.mouse.down();
    }
  }
  async moveTo(point) {
    const at = this.stage.toCss(point.x, point.y);
    if (this.pointer === 'touch') {
      await this.page.touchscreen.touchMove(at.x, at.y);
    } else {
      await this.page.mouse.move(at.x, at.y);
    }
  }
  async lift() {
    if (this.pointer === 'touch') {
      await this.page.touchscreen.touchEnd();
    } else {
      await this.page.mouse.up();
    }
  }

  // Moves through steps from one stage point to another, the first excluded.
  async moveAlong(from, to, steps) {
    for (let i = 1; i <= steps; ++i) {
      await this.moveTo({x: from.x + (to.x - from.x) * i / steps, y: from.y + (to.y - from.y) * i / steps});
    }
  }

  // A finger put down at the first point, moved through steps to the last, and lifted.
  async drag(from, to, steps) {
    await this.press(from);
    await this.moveAlong(from, to, steps);
    await this.lift();
  }

  // A point where the layout shows something other than its background and the layouts it
  // may follow show only theirs: which of them is up is then plain from two pixels.
  telltale(layout, after) {
    const stage = this.stage;
    const covered = (name, x, y) => stage.layout(name).objects.some(
      ({bounds: [bx, by, bw, bh]}) => x >= bx && x <= bx + bw && y >= by && y <= by + bh);
    for (const object of stage.layout(layout).objects) {
      if (object.opacity === 0 || object.visible === false || !object.art) {
        continue;
      }
      const [x, y, w, h] = object.bounds;
      const centre = {x: x + w / 2, y: y + h / 2};
      if (after.every((other) => !covered(other, centre.x, centre.y))) {
        return centre;
      }
    }
    return null;
  }

  // shot: a capture already taken, to test more than one screen on.
  async shows(layout, after = [], shot = null) {
    shot = shot || await capture(this.page);
    const background = this.stage.background(layout);
    const empty = this.stage.toPx(...Object.values(this.stage.emptyPoint(layout)));
    if (!near(shot.at(empty.x, empty.y), background)) {
      return false;
    }
    const sameBackground = after.filter((other) => {
      const b = this.stage.background(other);
      return b.every((v, i) => v === background[i]);
    });
    if (sameBackground.length === 0) {
      return true;
    }
    const point = this.telltale(layout, sameBackground);
    if (!point) {
      throw new Error('nothing tells ' + layout + ' from ' + sameBackground.join(', '));
    }
    const px = this.stage.toPx(point.x, point.y);
    return !near(shot.at(px.x, px.y), background);
  }

  async waitFor(layout, after = [], timeoutMs = 30000) {
    // Until the app's first frame the page shows its loading screen, on the title's colour.
    await this.page.waitForFunction(() => window.Module && window.Module.colouringFrames > 0,
                                    {timeout: timeoutMs});
    const end = Date.now() + timeoutMs;
    while (Date.now() < end) {
      if (await this.shows(layout, after)) {
        return;
      }
      await sleep(150);
    }
    await this.shot('failure-' + layout);
    const state = await this.page.evaluate(() => ({
      frames: window.Module.colouringFrames,
      fullScreen: !!document.fullscreenElement,
      page: [innerWidth, innerHeight, devicePixelRatio],
      canvas: [document.getElementById('canvas').width, document.getElementById('canvas').height],
      log: (window.Module.colouringLog || []).slice(-5),
    })).catch((error) => String(error));
    throw new Error(layout + ' did not show: ' + JSON.stringify(state));
  }

  // From the title to the menu, by its start button.
  async toMenu() {
    await this.waitFor('title');
    await this.tap('title', 'buttonColorStart');
    await this.waitFor('menu', ['title']);
  }

  // From the menu into a category's first page, with a colour picked there.
  async openPage(category, colour) {
    await this.tap('menu', category);
    await this.waitFor('page', ['menu']);
    await this.tap('page', colour);
    await sleep(300);
  }

  // The stand-in interstitial dims the whole stage around its card: its corner, where the
  // layout shows only its background, turns dark.
  async adShown(layout, shot = null) {
    shot = shot || await capture(this.page);
    const objects = this.stage.layout(layout).objects;
    if (objects.some(({bounds: [bx, by]}) => bx < 12 && by < 12)) {
      throw new Error(layout + ' covers the stage\'s corner');
    }
    const px = this.stage.toPx(6, 6);
    const [r, g, b] = shot.at(px.x, px.y);
    return r < 90 && g < 90 && b < 90;
  }

  // The stand-in's close button is no layout's: it sits along the stage's top edge, where
  // sdl/overlay/stand_in_ads.h puts it.
  async closeAd() {
    const side = Number(sourceConstant('sdl/overlay/stand_in_ads.h', 'kCloseSide'));
    const top = Number(sourceConstant('sdl/overlay/stand_in_ads.h', 'kCloseTop'));
    const fromRight = Number(sourceConstant('sdl/overlay/stand_in_ads.h', 'kCloseFromRight'));
    await this.tapStage({x: this.stage.family.stage.w - fromRight - side / 2, y: top + side / 2});
  }

  async shot(name) {
    if (this.shotsDir) {
      fs.mkdirSync(this.shotsDir, {recursive: true});
      fs.writeFileSync(path.join(this.shotsDir, name + '.png'),
                       await this.page.screenshot({type: 'png'}));
    }
  }
}

module.exports = {AppDriver, sourceConstant, sleep};
