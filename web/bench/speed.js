// The browser front end's speed, by hand (never part of the test run):
//   node web/bench/speed.js [SEED] [--rounds=N] [--mercury-ions=N] [--chromium-flags="..."]
// (--rounds=0: mercury only). Measured side by side in one run of this program, each round the
// desktop program's run (make_web_reference, offscreen) and then the page's (a fresh page in
// headless chromium), both with the same seed and so the same ions:
//   1. a seeded neon run at 40 mT: the browser's time against the desktop's, and where the
//      browser's time goes: inside the module (flying the ions), drawing (the changed
//      rectangles' pixels out of the module and onto the canvases) and the rest (showing the
//      texts, yielding to the page between two ions, painting);
//   2. a seeded mercury run at 1 mT (goal at most 3×), whose half circles of about two million
//      steps each dominate: the whole run on both sides (mercury, which the window seeds from
//      the clock, is started with the seed on both: make_web_reference and the page's
//      seedEveryRun), and the time per counted ion. --mercury-ions=N stops the page's run by
//      "Abbruch" after about N ions instead (per counted ion only then; 0 leaves mercury out).
//      The longest time without a frame shows that the page paints between two ions, and only
//      there;
//   3. the first paint of the main window after loading (chromium's first contentful paint),
//      and the folder's size (goal at most 2 MB before compression).
// --chromium-flags passes flags to chromium (e.g. "--no-wasm-dynamic-tiering" to see what
// WebAssembly's tiering costs). Needs build-web/site and build/ (as scripts/check-web.sh leaves
// them). On a shared machine the figures move with its load: `uptime` is printed before and
// after.
"use strict";

const fs = require("fs");
const os = require("os");
const path = require("path");
const { execFileSync } = require("child_process");
const { SITE, HANG_TIMEOUT, openPage } = require("../tests/harness.js");

const DESKTOP_BUILD = process.env.MS_DESKTOP_BUILD || path.resolve(__dirname, "../../build");

function folderBytes(folder) {
  let total = 0;
  for (const entry of fs.readdirSync(folder, { withFileTypes: true })) {
    const p = path.join(folder, entry.name);
    total += entry.isDirectory() ? folderBytes(p) : fs.statSync(p).size;
  }
  return total;
}

function median(values) {
  const v = [...values].sort((a, b) => a - b);
  return v[Math.floor(v.length / 2)];
}

function load() {
  return os.loadavg().map((l) => l.toFixed(2)).join(", ");
}

/** The desktop program's run of substance item `item` at `b2` mT: milliseconds and counted ions. */
function desktopRun(item, b2, seed) {
  const tool = path.join(DESKTOP_BUILD, "tools/webreference/make_web_reference");
  const out = path.join(fs.mkdtempSync("/tmp/ms-web-"), "reference.json");
  execFileSync(tool, [String(item), String(b2), String(seed), out], { stdio: "ignore", timeout: 1800000 });
  const run = JSON.parse(fs.readFileSync(out, "utf8"));
  fs.rmSync(path.dirname(out), { recursive: true });
  return { ms: run.runMilliseconds, counted: run.counters.reduce((sum, c) => sum + Number(c), 0) };
}

/**
 * The page's run of item `item` at `b2` mT with `seed`, in a fresh page, stopped by "Abbruch"
 * after `ions` ions when given: total milliseconds and where they went.
 */
async function browserRun(item, b2, seed, ions, flags) {
  const { page, close } = await openPage({ args: flags });
  try {
    // Chromium reports the first contentful paint a moment after the frame that shows it, also
    // after the page is ready: waited for (buffered, so also when it came earlier).
    const paint = await page.evaluate((timeout) => new Promise((resolve) => {
      const observer = new PerformanceObserver((list) => {
        const entry = list.getEntriesByName("first-contentful-paint")[0];
        if (!entry) return;
        observer.disconnect();
        resolve(entry.startTime);
      });
      observer.observe({ type: "paint", buffered: true });
      setTimeout(() => resolve(null), timeout);
    }), HANG_TIMEOUT);
    const run = await page.evaluate(([item, b2, seed, ions]) => new Promise((resolve) => {
      const main = window.massenspektrograph.main;
      const model = main.model;
      main.show(model.choose(item));
      main.show(model.setB2(b2));
      model.seed(seed);
      model.seedEveryRun(seed);
      // Time inside the module's calls, and drawing: pixels out of the module and onto a canvas.
      let module = 0;
      let drawing = 0;
      let flown = 0;
      const fly = model.flyNextIon.bind(model);
      const changed = model.changedPixels.bind(model);
      model.flyNextIon = () => {
        const t = performance.now();
        const json = fly();
        module += performance.now() - t;
        if (++flown === ions) main.control("BitBtn7").click();
        return json;
      };
      model.changedPixels = (name) => {
        const t = performance.now();
        const pixels = changed(name);
        drawing += performance.now() - t;
        return pixels;
      };
      const context = CanvasRenderingContext2D.prototype;
      const put = context.putImageData;
      context.putImageData = function (...args) {
        const t = performance.now();
        put.apply(this, args);
        drawing += performance.now() - t;
      };
      let frames = 0;
      let longestGap = 0;
      let lastFrame = performance.now();
      let counting = true;
      const frame = (now) => {
        frames++;
        longestGap = Math.max(longestGap, now - lastFrame);
        lastFrame = now;
        if (counting) requestAnimationFrame(frame);
      };
      requestAnimationFrame(frame);
      const t0 = performance.now();
      document.addEventListener("ms-run-ended", () => {
        const ms = performance.now() - t0;
        counting = false;
        context.putImageData = put;
        delete model.flyNextIon;
        delete model.changedPixels;
        const counted = model.counters().reduce((sum, c) => sum + c, 0);
        // The ions flown: the number shown last (a cancelled run flies the ion it shows).
        flown = Number(main.control("Edit1").value);
        resolve({ ms, module, drawing, other: ms - module - drawing, flown, counted, frames, longestGap });
      }, { once: true });
      main.start();
    }), [item, b2, seed, ions || 0]);
    return { ...run, paint };
  } finally {
    await close();
  }
}

function option(name, fallback) {
  const arg = process.argv.find((a) => a.startsWith(`--${name}=`));
  return arg ? arg.slice(name.length + 3) : fallback;
}

function milliseconds(value) {
  return value === null ? "none" : `${value.toFixed(0)} ms`;
}

(async () => {
  const seed = Number(process.argv.slice(2).find((a) => !a.startsWith("--")) || 2026);
  const rounds = Number(option("rounds", 3));
  const mercuryIons = Number(option("mercury-ions", 200));
  const flags = option("chromium-flags", "").split(" ").filter((f) => f);
  console.log(`load before: ${load()}${flags.length ? `; chromium ${flags.join(" ")}` : ""}`);

  const neon = [];
  for (let i = 0; i < rounds; i++) {
    const desktop = desktopRun(2, 40, seed);
    const browser = await browserRun(2, 40, seed, 0, flags);
    neon.push({ desktop: desktop.ms, ...browser, ratio: browser.ms / desktop.ms });
    console.log(`neon 40 mT, seed ${seed}: browser ${browser.ms.toFixed(0)} ms (module ${browser.module.toFixed(0)}, ` +
      `drawing ${browser.drawing.toFixed(0)}, rest ${browser.other.toFixed(0)}; ${browser.frames} frames), ` +
      `desktop ${desktop.ms} ms, ratio ${(browser.ms / desktop.ms).toFixed(2)}; first paint ${milliseconds(browser.paint)}`);
  }
  if (rounds > 0) {
    const paints = neon.map((r) => r.paint).filter((p) => p !== null);
    console.log(`neon 40 mT, median of ${rounds}: ratio ${median(neon.map((r) => r.ratio)).toFixed(2)} (goal at most 2), ` +
      `module / desktop ${median(neon.map((r) => r.module / r.desktop)).toFixed(2)}; ` +
      `first paint ${paints.length ? milliseconds(median(paints)) : "none"}`);
  }

  if (mercuryIons > 0) {
    const desktop = desktopRun(4, 1, seed);
    const whole = mercuryIons >= 200;
    const browser = await browserRun(4, 1, seed, whole ? 0 : mercuryIons, flags);
    const perDesktop = desktop.ms / Math.max(1, desktop.counted);
    const perBrowser = browser.ms / Math.max(1, browser.counted);
    const ratio = whole ? browser.ms / desktop.ms : perBrowser / perDesktop;
    console.log(`mercury 1 mT, seed ${seed}: browser ${browser.flown} ions, ${browser.counted} counted, ${browser.ms.toFixed(0)} ms ` +
      `(module ${browser.module.toFixed(0)}), ${perBrowser.toFixed(1)} ms per counted ion; desktop 200 ions, ` +
      `${desktop.counted} counted, ${desktop.ms} ms, ${perDesktop.toFixed(1)} ms per counted ion; ` +
      `ratio ${ratio.toFixed(2)}${whole ? "" : " per counted ion"} (goal at most 3); ${browser.frames} frames, ` +
      `longest without a frame ${browser.longestGap.toFixed(0)} ms`);
  }

  const bytes = folderBytes(SITE);
  console.log(`folder ${SITE}: ${bytes} bytes (${(bytes / 1e6).toFixed(2)} MB, goal at most 2 MB)`);
  console.log(`load after: ${load()}`);
})();
