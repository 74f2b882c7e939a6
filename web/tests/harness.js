// What the browser tests share: the built folder served on the loopback address, Debian's
// chromium driven by playwright-core, and the desktop program's reference runs.
"use strict";

const assert = require("node:assert");
const fs = require("fs");
const path = require("path");
const { execFileSync } = require("child_process");
const { chromium } = require("playwright-core");
const { serve } = require("../serve.js");

const ROOT = path.resolve(__dirname, "../..");
/** The folder of static files (scripts/check-web.sh builds it). */
const SITE = process.env.MS_WEB_SITE || path.join(ROOT, "build-web/site");
/** The desktop build holding make_web_reference. */
const DESKTOP_BUILD = process.env.MS_DESKTOP_BUILD || path.join(ROOT, "build");
/** How long a wait may last before a test calls it a hang. Milliseconds. */
const HANG_TIMEOUT = 30000;

/**
 * The desktop program's run of substance item `item` at `b2` mT with `seed`, offscreen. With a
 * plate `column`, a click there measures a mass after the run, and the run also holds what the
 * results menu gives: the spectrum window's table (spectrumHeader, spectrumRows), the copied
 * results (resultsTable) and the saved picture (picture). Form1 holds the main window's whole
 * client area as it paints itself.
 */
function desktopRun(item, b2, seed, column) {
  const tool = path.join(DESKTOP_BUILD, "tools/webreference/make_web_reference");
  const out = path.join(fs.mkdtempSync("/tmp/ms-web-"), "reference.json");
  const args = [String(item), String(b2), String(seed), out];
  if (column !== undefined) args.push(String(column));
  execFileSync(tool, args, { stdio: "inherit", timeout: 120000 });
  const run = JSON.parse(fs.readFileSync(out, "utf8"));
  fs.rmSync(path.dirname(out), { recursive: true });
  for (const image of ["Image1", "Image2", "Form1", "picture"])
    if (run[image]) run[image].rgb = Buffer.from(run[image].rgb, "base64");
  return run;
}

/** The desktop program's window "Info Filter" with its bars moved to v, A, B and E, offscreen. */
function desktopFilter([v, a, b, e]) {
  const tool = path.join(DESKTOP_BUILD, "tools/webreference/make_web_reference");
  const out = path.join(fs.mkdtempSync("/tmp/ms-web-"), "filter.json");
  execFileSync(tool, ["filter", String(v), String(a), String(b), String(e), out], { stdio: "inherit", timeout: 120000 });
  const shown = JSON.parse(fs.readFileSync(out, "utf8"));
  fs.rmSync(path.dirname(out), { recursive: true });
  shown.Image1.rgb = Buffer.from(shown.Image1.rgb, "base64");
  return shown;
}

/**
 * The desktop windows' scroll bars and memos as the desktop program shows them, offscreen
 * (make_web_reference look): {scrollBars: [{window, name, width, height, minimum, maximum,
 * value, enabled, arrow, thumbLeft, thumbWidth, pixels}], verticalScrollBar: {width, height,
 * arrow, pixels}, memos: [{window, name, text, layouts: [{width, textWidth, lineHeight,
 * lineStarts, lineWidths}]}]}. Made once per test process.
 */
function desktopLook() {
  if (desktopLook.made) return desktopLook.made;
  const tool = path.join(DESKTOP_BUILD, "tools/webreference/make_web_reference");
  const out = path.join(fs.mkdtempSync("/tmp/ms-web-"), "look.json");
  execFileSync(tool, ["look", out], { stdio: "inherit", timeout: 120000 });
  const look = JSON.parse(fs.readFileSync(out, "utf8"));
  fs.rmSync(path.dirname(out), { recursive: true });
  for (const bar of [...look.scrollBars, look.verticalScrollBar]) bar.pixels.rgb = Buffer.from(bar.pixels.rgb, "base64");
  desktopLook.made = look;
  return look;
}

const AXE = path.join(path.dirname(require.resolve("axe-core")), "axe.min.js");

/**
 * What axe-core finds against the WCAG 2 A and AA rules in the page, as "rule: elements" texts.
 * Colour contrast is left out: the windows' colours are the desktop program's own. The page
 * must be opened with `bypassCSP`, since axe arrives as an inline script.
 */
async function axeViolations(page) {
  await page.addScriptTag({ path: AXE });
  const result = await page.evaluate(() =>
    window.axe.run(document, {
      runOnly: { type: "tag", values: ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa"] },
      rules: { "color-contrast": { enabled: false } },
    }));
  return result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(" ")).join(", ")}`);
}

/**
 * Starts the server and the browser; `dpr` is the device pixel ratio of the page. Headless
 * chromium hides scroll bars unless `scrollBars` asks for them; `args` are further flags for
 * chromium (the benchmarks'). With `touch` the page runs as on a tablet: a touch screen, and
 * its viewport tag honoured (`isMobile`).
 */
async function openPage({
  dpr = 1, width = 1024, height = 768, bypassCSP = false, scrollBars = false, args = [], touch = false,
} = {}) {
  const server = await serve(SITE, 0);
  const address = `http://127.0.0.1:${server.address().port}/`;
  const browser = await chromium.launch({
    executablePath: process.env.MS_CHROMIUM || "/usr/bin/chromium",
    args: ["--no-sandbox", "--lang=de-DE", ...args],
    ignoreDefaultArgs: scrollBars ? ["--hide-scrollbars"] : [],
  });
  const context = await browser.newContext({
    viewport: { width, height },
    deviceScaleFactor: dpr,
    locale: "de-DE",
    bypassCSP,
    hasTouch: touch,
    isMobile: touch,
  });
  const page = await context.newPage();
  page.setDefaultTimeout(HANG_TIMEOUT);
  /** Every address the page asked for: only the folder's own may appear. */
  const requests = [];
  page.on("request", (r) => requests.push(r.url()));
  const errors = [];
  page.on("pageerror", (e) => errors.push(String(e)));
  // What the page's Content-Security-Policy refused, as "directive: what" texts (the browser's
  // securitypolicyviolation events, heard from the start of the document on).
  await page.addInitScript(() => {
    const refused = [];
    Object.defineProperty(window, "msPolicyViolations", { value: refused });
    document.addEventListener("securitypolicyviolation", (e) => refused.push(`${e.effectiveDirective}: ${e.blockedURI}`));
  });
  const violations = () => page.evaluate(() => Array.from(window.msPolicyViolations));
  await page.goto(address);
  await waitUntil(page, () => window.massenspektrograph !== undefined);
  const close = async () => {
    await browser.close();
    await new Promise((r) => server.close(r));
  };
  return { page, address, requests, errors, violations, close };
}

/**
 * Waits until `predicate(arg)`, run in the page, is true: asked again from here after every
 * 20 ms, so that the page's policy need not allow code made from strings (as the page's own
 * waiting for a function would). Throws after HANG_TIMEOUT.
 */
async function waitUntil(page, predicate, arg) {
  const deadline = Date.now() + HANG_TIMEOUT;
  while (!(await page.evaluate(predicate, arg))) {
    if (Date.now() > deadline) throw new Error(`waited ${HANG_TIMEOUT} ms for ${predicate}`);
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
}

/**
 * Holds the page's run before the ion numbered `ion` (the number the page shows before that ion
 * flies) until `release()`: a test then acts during the run however fast the run is.
 * `held()` waits until the run is held there.
 */
async function holdRunAt(page, ion) {
  await page.evaluate((at) => {
    const main = window.massenspektrograph.main;
    const next = main.channel.port1.onmessage;
    const hold = (window.heldRun = { waiting: null, released: false });
    main.channel.port1.onmessage = (e) => {
      if (!hold.released && hold.waiting === null && Number(main.control("Edit1").value) === at)
        hold.waiting = () => next(e);
      else next(e);
    };
  }, ion);
  return {
    held: () => waitUntil(page, () => window.heldRun.waiting !== null),
    release: () => page.evaluate(() => {
      const go = window.heldRun.waiting;
      window.heldRun.released = true;
      window.heldRun.waiting = null;
      if (go) go();
    }),
  };
}

/**
 * One finger on the page's touch screen, through chromium's own touch input (as a tablet's
 * screen sends it, with the browser's gestures, such as the click of a tap).
 * Places are CSS pixels of the viewport. `down`, `move` and `up` touch, drag and lift it;
 * `second` puts a second finger down beside it (up lifts both).
 */
async function finger(page) {
  const cdp = await page.context().newCDPSession(page);
  let at = null;
  const send = (type, touchPoints) => cdp.send("Input.dispatchTouchEvent", { type, touchPoints });
  return {
    down: (x, y) => send("touchStart", [(at = { x, y, id: 0 })]),
    move: (x, y) => send("touchMove", [(at = { x, y, id: 0 })]),
    second: (x, y) => send("touchStart", [at, { x, y, id: 1 }]),
    up: () => send("touchEnd", []),
  };
}

/** The text of a text field of the main window. */
function field(page, name) {
  return page.$eval(`#Form1 [data-name="${name}"]`, (el) => el.value);
}

/** Clicks the visible start button and waits until the run has ended. */
async function runToEnd(page) {
  const ended = page.evaluate(() => new Promise((r) => document.addEventListener("ms-run-ended", r, { once: true })));
  await page.click('#Form1 [data-name^="BitBtn"]:not([hidden]) >> text=/^start/');
  await ended;
}

/**
 * A seeded neon run at 40 mT to its end, then a click on the plate's line nearest the exit
 * opening: the plate's `column` clicked, and the desktop program's run of the same seed with
 * the same click (desktopRun).
 */
async function runAndMeasureFirstLine(page, seed) {
  await page.evaluate((s) => window.massenspektrograph.main.model.seed(s), seed);
  await runToEnd(page);
  const column = await page.evaluate(() => window.massenspektrograph.main.model.neighbourLine(-1, 1));
  const box = await page.locator('#Form1 [data-name="Image2"]').boundingBox();
  await page.mouse.click(box.x + column + 0.5, box.y + 40.5);
  return { column, desktop: desktopRun(2, 40, seed, column) };
}

/** A canvas's pixels as RGB bytes, rows top-down. */
async function canvasRgb(page, name, form = "Form1") {
  const rgba = await page.$eval(`#${form} [data-name="${name}"]`, (c) =>
    Array.from(c.getContext("2d").getImageData(0, 0, c.width, c.height).data));
  const rgb = Buffer.alloc((rgba.length / 4) * 3);
  for (let i = 0, j = 0; i < rgba.length; i += 4, j += 3) {
    rgb[j] = rgba[i];
    rgb[j + 1] = rgba[i + 1];
    rgb[j + 2] = rgba[i + 2];
  }
  return rgb;
}

/** The first differing pixel of two RGB buffers of `width` columns, or null. */
function firstDifference(a, b, width) {
  if (a.length !== b.length) return `sizes differ: ${a.length / 3} and ${b.length / 3} pixels`;
  for (let i = 0; i < a.length; i += 3)
    if (a[i] !== b[i] || a[i + 1] !== b[i + 1] || a[i + 2] !== b[i + 2]) {
      const p = i / 3;
      return `pixel (${p % width}, ${Math.floor(p / width)}): page ${a.slice(i, i + 3).join(",")}, desktop ${b.slice(i, i + 3).join(",")}`;
    }
  return null;
}

/** Runs `body` with a fresh page, asserts that the page raised no error and that its policy
 * refused nothing, and closes the page whatever happens. */
async function withPage(options, body) {
  const opened = await openPage(options);
  try {
    await body(opened);
    assert.deepStrictEqual(opened.errors, [], "errors raised in the page");
    assert.deepStrictEqual(await opened.violations(), [], "what the page's policy refused");
  } finally {
    await opened.close();
  }
}

/** Decodes PNG bytes in the page: {width, height, rgb}. */
async function decodePng(page, bytes) {
  const decoded = await page.evaluate(async (base64) => {
    const data = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
    const image = await createImageBitmap(new Blob([data], { type: "image/png" }));
    const canvas = document.createElement("canvas");
    canvas.width = image.width;
    canvas.height = image.height;
    const ctx = canvas.getContext("2d");
    ctx.drawImage(image, 0, 0);
    const rgba = ctx.getImageData(0, 0, image.width, image.height).data;
    const rgb = [];
    for (let i = 0; i < rgba.length; i += 4) rgb.push(rgba[i], rgba[i + 1], rgba[i + 2]);
    return { width: image.width, height: image.height, rgb };
  }, bytes.toString("base64"));
  return { ...decoded, rgb: Buffer.from(decoded.rgb) };
}

module.exports = {
  SITE, DESKTOP_BUILD, HANG_TIMEOUT, axeViolations, desktopRun, desktopFilter, desktopLook, openPage, withPage, waitUntil, holdRunAt, field, runToEnd,
  runAndMeasureFirstLine, canvasRgb, firstDifference, decodePng, finger,
};
