// Where the app's controls are on the page: read from the layout files the build ships,
// in the family the app picks for the page's shape, and mapped to the page as the app fits
// its stage (scaled to fit, centred).
'use strict';
const fs = require('node:fs');
const path = require('node:path');

// The families as the app reads them: layouts/families.json lists each family's name (its
// folder) and stage; a folder of the four layouts alone is one family of the 16:10 stage.
function families(layoutsDir) {
  const list = path.join(layoutsDir, 'families.json');
  if (!fs.existsSync(list)) {
    return [{dir: layoutsDir, stage: {w: 1280, h: 800}}];
  }
  return JSON.parse(fs.readFileSync(list, 'utf8')).families.map((family) => ({
    dir: path.join(layoutsDir, family.name),
    stage: {w: family.stage[0], h: family.stage[1]},
  }));
}

// The family nearest in shape, as the app picks it: the log of the longer side over the
// shorter, the first listed on a tie.
function chooseFamily(layoutsDir, widthPx, heightPx) {
  const shape = (w, h) => Math.log(Math.max(w, h) / Math.min(w, h));
  const wanted = shape(widthPx, heightPx);
  let best = null;
  for (const family of families(layoutsDir)) {
    const distance = Math.abs(shape(family.stage.w, family.stage.h) - wanted);
    if (!best || distance < best.distance) {
      best = {...family, distance};
    }
  }
  return best;
}

class Stage {
  // viewport: puppeteer's viewport of the page. familyName: the family shown, where it is not
  // the one the page's shape would pick (a screen laid out before the page changed shape).
  constructor(layoutsDir, viewport, familyName = null) {
    this.dpr = viewport.deviceScaleFactor;
    this.widthPx = Math.round(viewport.width * this.dpr);
    this.heightPx = Math.round(viewport.height * this.dpr);
    this.family = familyName
      ? families(layoutsDir).find((family) => path.basename(family.dir) === familyName)
      : chooseFamily(layoutsDir, this.widthPx, this.heightPx);
    if (!this.family) {
      throw new Error('no layout family ' + familyName);
    }
    this.familyName = path.basename(this.family.dir);
    const {w, h} = this.family.stage;
    this.scale = Math.min(this.widthPx / w, this.heightPx / h);
    this.offsetX = Math.max(0, Math.floor((this.widthPx - w * this.scale) / 2 + 1e-6));
    this.offsetY = Math.max(0, Math.floor((this.heightPx - h * this.scale) / 2 + 1e-6));
    this.layouts = {};
  }

  layout(name) {
    if (!this.layouts[name]) {
      const file = path.join(this.family.dir, name + '.json');
      this.layouts[name] = JSON.parse(fs.readFileSync(file, 'utf8'));
    }
    return this.layouts[name];
  }

  object(layoutName, objectName) {
    const found = this.layout(layoutName).objects.find((o) => o.name === objectName);
    if (!found) {
      throw new Error(objectName + ' is not in ' + layoutName + '.json');
    }
    return found;
  }

  // Stage units to device pixels (as in a screenshot) and to CSS pixels (for taps).
  toPx(x, y) {
    return {x: Math.round(this.offsetX + x * this.scale), y: Math.round(this.offsetY + y * this.scale)};
  }
  toCss(x, y) {
    return {x: (this.offsetX + x * this.scale) / this.dpr, y: (this.offsetY + y * this.scale) / this.dpr};
  }
  centre(layoutName, objectName) {
    const [x, y, w, h] = this.object(layoutName, objectName).bounds;
    return {x: x + w / 2, y: y + h / 2};
  }

  // A stage point of the layout that no object covers, clear of the top band where the
  // stand-in banner shows: where the layout's own background shows through.
  emptyPoint(layoutName) {
    const {w, h} = this.family.stage;
    const objects = this.layout(layoutName).objects;
    for (let y = 130; y < h - 20; y += 20) {
      for (let x = 20; x < w - 20; x += 20) {
        const covered = objects.some(({bounds: [bx, by, bw, bh]}) =>
          x >= bx - 8 && x <= bx + bw + 8 && y >= by - 8 && y <= by + bh + 8);
        if (!covered) {
          return {x, y};
        }
      }
    }
    throw new Error('no empty point on ' + layoutName);
  }

  background(layoutName) {
    const hex = this.layout(layoutName).background.replace('#', '');
    return [0, 2, 4].map((i) => parseInt(hex.slice(i, i + 2), 16));
  }
}

module.exports = {Stage, chooseFamily};
