// Screenshots as pixels, and the colour tests the web tests make on them.
'use strict';
const {PNG} = require('pngjs');

async function capture(page) {
  const png = PNG.sync.read(Buffer.from(await page.screenshot({type: 'png'})));
  return {
    width: png.width,
    height: png.height,
    at(x, y) {
      const i = (png.width * Math.round(y) + Math.round(x)) * 4;
      return [png.data[i], png.data[i + 1], png.data[i + 2]];
    },
  };
}

const near = (rgb, want, tolerance = 14) => rgb.every((v, i) => Math.abs(v - want[i]) <= tolerance);
const isRed = ([r, g, b]) => r > 180 && g < 90 && b < 90;
const isDark = ([r, g, b]) => r < 80 && g < 80 && b < 80;

module.exports = {capture, near, isRed, isDark};
