// The one JPEG picture, the screenshot in the window "Info Massenspektrograph": its pixels as
// the page shows them against the desktop program's decoder (libjpeg-turbo, through
// make_web_reference), pixel for pixel.
"use strict";

const test = require("node:test");
const assert = require("node:assert");
const fs = require("fs");
const path = require("path");
const { execFileSync } = require("child_process");
const { openPage, waitUntil } = require("./harness.js");

const DESKTOP_BUILD = process.env.MS_DESKTOP_BUILD || path.resolve(__dirname, "../../build");

/** The screenshot as the desktop program decodes it: {width, height, rgb}. */
function desktopScreenshot() {
  const tool = path.join(DESKTOP_BUILD, "tools/webreference/make_web_reference");
  const out = path.join(fs.mkdtempSync("/tmp/ms-web-"), "screenshot.json");
  execFileSync(tool, ["screenshot", out], { stdio: "inherit", timeout: 120000 });
  const shot = JSON.parse(fs.readFileSync(out, "utf8"));
  fs.rmSync(path.dirname(out), { recursive: true });
  shot.rgb = Buffer.from(shot.rgb, "base64");
  return shot;
}

/**
 * How the page's pixels (RGBA, `width` columns) differ from the desktop's (RGB, `reference`)
 * over the page's columns and the reference's rows: the number of pixels with any channel
 * different, the largest difference of one channel, and the first such pixel.
 */
function compare(rgba, width, reference) {
  let differing = 0;
  let largest = 0;
  let first = null;
  for (let y = 0; y < reference.height; y++)
    for (let x = 0; x < width; x++) {
      const p = (y * width + x) * 4;
      const r = (y * reference.width + x) * 3;
      let worst = 0;
      for (let c = 0; c < 3; c++) worst = Math.max(worst, Math.abs(rgba[p + c] - reference.rgb[r + c]));
      if (worst === 0) continue;
      differing++;
      largest = Math.max(largest, worst);
      if (!first) first = `(${x}, ${y}): page ${rgba.slice(p, p + 3).join(",")}, desktop ${reference.rgb.slice(r, r + 3).join(",")}`;
    }
  return { differing, largest, first };
}

test("the screenshot shows the desktop decoder's pixels", async () => {
  const reference = desktopScreenshot();
  assert.deepStrictEqual([reference.width, reference.height], [475, 360]);
  const { page, errors, violations, close } = await openPage();
  try {
    await page.click('#Form1 [data-name="BitBtn10"]');
    const canvas = '#Form4 [data-name="Image1"]';
    // The picture arrives after the window: wait until its first row is opaque.
    await waitUntil(page, (sel) => {
      const c = document.querySelector(sel);
      return c.getContext("2d").getImageData(0, 0, c.width, 1).data.every((v, i) => i % 4 !== 3 || v === 255);
    }, canvas);
    const shown = await page.$eval(canvas, (c) => ({
      width: c.width,
      height: c.height,
      rgba: Array.from(c.getContext("2d").getImageData(0, 0, c.width, c.height).data),
    }));
    // The control cuts the picture's rightmost 18 columns; its bottom row lies below it.
    assert.deepStrictEqual([shown.width, shown.height], [457, 361]);
    const d = compare(shown.rgba, shown.width, reference);
    console.log(`screenshot: ${d.differing} of ${shown.width * reference.height} pixels differ, ` +
      `by at most ${d.largest} in a channel${d.first ? `; first at ${d.first}` : ""}`);
    assert.strictEqual(d.differing, 0, d.first || "");
    assert.deepStrictEqual(errors, []);
    assert.deepStrictEqual(await violations(), [], "what the page's policy refused");
  } finally {
    await close();
  }
});
