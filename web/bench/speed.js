// The browser front end's speed, by hand (never part of the test run):
//   node web/bench/speed.js [SEED]
// A seeded neon run at 40 mT in headless chromium against the same run in the desktop program
// (make_web_reference, offscreen), measured in one run side by side; the first paint of the
// main window after loading; the folder's size. Needs build-web/site and build/ (as
// scripts/check-web.sh leaves them).
"use strict";

const fs = require("fs");
const path = require("path");
const { SITE, desktopRun, openPage } = require("../tests/harness.js");

function folderBytes(folder) {
  let total = 0;
  for (const entry of fs.readdirSync(folder, { withFileTypes: true })) {
    const p = path.join(folder, entry.name);
    total += entry.isDirectory() ? folderBytes(p) : fs.statSync(p).size;
  }
  return total;
}

async function browserRun(seed) {
  const { page, close } = await openPage();
  try {
    const paint = await page.evaluate(() => {
      const entry = performance.getEntriesByName("first-contentful-paint")[0];
      return entry ? entry.startTime : NaN;
    });
    const ms = await page.evaluate((s) => new Promise((resolve) => {
      const main = window.massenspektrograph.main;
      main.model.seed(s);
      const t0 = performance.now();
      document.addEventListener("ms-run-ended", () => resolve(performance.now() - t0), { once: true });
      main.start();
    }), seed);
    return { ms, paint };
  } finally {
    await close();
  }
}

(async () => {
  const seed = Number(process.argv[2] || 2026);
  const rounds = 3;
  const rows = [];
  for (let i = 0; i < rounds; i++) {
    const desktop = desktopRun(2, 40, seed).runMilliseconds;
    const browser = await browserRun(seed);
    rows.push({ desktop, browser: browser.ms, paint: browser.paint });
    console.log(`neon 40 mT, seed ${seed}: browser ${browser.ms.toFixed(0)} ms, desktop ${desktop} ms, ` +
      `ratio ${(browser.ms / desktop).toFixed(2)}; first paint ${browser.paint.toFixed(0)} ms`);
  }
  const bytes = folderBytes(SITE);
  console.log(`folder ${SITE}: ${bytes} bytes (${(bytes / 1048576).toFixed(2)} MiB)`);
})();
