// The window "Massenspektrum" in headless Debian chromium: after a seeded neon run at 40 mT with
// a line measured, its table equals the desktop program's window's for the same seed; it follows
// the run and the substance; its canvas is drawn in whole device pixels at every ratio; it opens,
// moves and closes as the page's other windows do; axe-core finds no WCAG 2 A or AA violation in
// it nor in the open context menu.
"use strict";

const test = require("node:test");
const assert = require("node:assert");
const { axeViolations, desktopRun, field, runToEnd, withPage, holdRunAt } = require("./harness.js");

/** Opens the spectrum window by a right click on the apparatus picture and its first entry. */
async function openSpectrum(page) {
  await page.click('#Form1 [data-name="Image1"]', { button: "right", position: { x: 200, y: 100 } });
  await page.getByRole("menuitem", { name: "Massenspektrum anzeigen" }).click();
  await page.locator("#MassSpectrum").waitFor();
}

/** The spectrum window once it has painted what the page shows now: its table and summary. */
async function shownSpectrum(page) {
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => r())));
  return page.$eval("#MassSpectrum", (w) => ({
    header: Array.from(w.querySelectorAll("thead th"), (th) => th.textContent),
    rows: Array.from(w.querySelectorAll("tbody tr"), (tr) => Array.from(tr.cells, (c) => c.textContent)),
    summary: w.querySelector("canvas").getAttribute("aria-label"),
    totals: w.querySelector(".spectrumtotals").textContent,
  }));
}

/** Clicks the plate at `column` as a person measures a line there. */
async function measureAt(page, column) {
  const box = await page.locator('#Form1 [data-name="Image2"]').boundingBox();
  await page.mouse.click(box.x + column + 0.5, box.y + 40.5);
}

test("after a seeded neon run at 40 mT and a measured line the table equals the desktop program's", async () => {
  const seed = 4711;
  await withPage({}, async ({ page }) => {
    await page.evaluate((s) => window.massenspektrograph.main.model.seed(s), seed);
    await runToEnd(page);
    const column = await page.evaluate(() => window.massenspektrograph.main.model.neighbourLine(-1, 1));
    assert.ok(column >= 0, "the run left a line on the plate");
    await measureAt(page, column);
    await openSpectrum(page);
    const desktop = desktopRun(2, 40, seed, column);
    const shown = await shownSpectrum(page);
    assert.deepStrictEqual(shown.header, desktop.spectrumHeader);
    assert.deepStrictEqual(shown.rows, desktop.spectrumRows);
    assert.strictEqual(shown.rows.length, 3, "neon's three lines");
    assert.notStrictEqual(shown.rows[0][6], "–", "the measured mass of the first line");
    // The counts in the table are the evaluation box's counters.
    const counters = [await field(page, "Edit19"), await field(page, "Edit20"), await field(page, "Edit22")];
    assert.deepStrictEqual(shown.rows.map((r) => r[2].split(" ")[0]), counters);
    assert.match(shown.summary, /^Neon, B2 = 40 mT: \d+ Ionen gezählt, drei Linien/);
    assert.match(shown.totals, /^Ionen gestartet: 200, mit 80000 m\/s \(gezählt\): \d+, ohne Spur/);
  });
});

test("the window follows the run ion by ion and the substance chosen", async () => {
  await withPage({}, async ({ page }) => {
    await openSpectrum(page);
    assert.match((await shownSpectrum(page)).summary, /^Neon: noch kein Lauf$/);
    await page.evaluate(() => window.massenspektrograph.main.model.seed(1));
    // Stopped after a few ions, the table holds what those ions left.
    const ended = page.evaluate(() => new Promise((r) => document.addEventListener("ms-run-ended", r, { once: true })));
    const run = await holdRunAt(page, 6);
    await page.click('#Form1 [data-name="BitBtn4"]');
    await run.held();
    await page.click('#Form1 [data-name="BitBtn7"]');
    await run.release();
    await ended;
    const stopped = await shownSpectrum(page);
    const flown = Number(stopped.totals.match(/^Ionen gestartet: (\d+)/)[1]);
    assert.ok(flown > 0 && flown < 200, `ions flown: ${flown}`);
    assert.strictEqual(String(flown), await field(page, "Edit1"));
    // Another substance: its own spectrum, without a run yet, in the window that stays open.
    await page.click("#Form1 label:has-text('Litium (Li)')");
    const lithium = await shownSpectrum(page);
    assert.strictEqual(lithium.summary, "Lithium: noch kein Lauf");
    assert.deepStrictEqual(lithium.rows.map((r) => r[1]), ["6", "7"]);
    assert.strictEqual(await page.locator("#MassSpectrum").isVisible(), true);
  });
});

test("closing hides the window and gives the focus back; its title bar moves it", async () => {
  await withPage({}, async ({ page }) => {
    await page.focus('#Form1 [data-name="BitBtn4"]');
    await page.keyboard.press("Shift+F10");
    await page.keyboard.press("Enter");
    const spectrum = page.locator("#MassSpectrum");
    await spectrum.waitFor();
    assert.strictEqual(await page.evaluate(() => document.activeElement.className), "spectrumchart");
    await page.keyboard.press("Escape");
    assert.strictEqual(await spectrum.isVisible(), false);
    assert.strictEqual(await page.evaluate(() => document.activeElement.dataset.name), "BitBtn4");

    await openSpectrum(page);
    const close = page.getByRole("button", { name: "Schließen" }).and(spectrum.locator(".titlebar button"));
    const before = await spectrum.boundingBox();
    const bar = await spectrum.locator(".titlebar").boundingBox();
    await page.mouse.move(bar.x + 40, bar.y + 8);
    await page.mouse.down();
    await page.mouse.move(bar.x + 10, bar.y + 58, { steps: 4 });
    await page.mouse.up();
    const moved = await spectrum.boundingBox();
    assert.deepStrictEqual([moved.x - before.x, moved.y - before.y].map(Math.round), [-30, 50]);
    await close.click();
    assert.strictEqual(await spectrum.isVisible(), false);
    // Shown again, it keeps the place it was moved to.
    await openSpectrum(page);
    assert.deepStrictEqual(await spectrum.boundingBox(), moved);
  });
});

test("Tab reaches the chart, the table and the totals; the keys walk the table's cells", async () => {
  await withPage({}, async ({ page }) => {
    await page.evaluate(() => window.massenspektrograph.main.model.seed(7));
    await runToEnd(page);
    await page.focus('#Form1 [data-name="BitBtn4"]');
    await page.keyboard.press("Shift+F10");
    await page.keyboard.press("Enter");
    const focused = () => page.evaluate(() => {
      const el = document.activeElement;
      return el.className || `${el.tagName} ${el.textContent}`;
    });
    assert.strictEqual(await focused(), "spectrumchart");
    await page.keyboard.press("Tab");
    assert.strictEqual(await focused(), "spectrumtable");
    const walk = [
      ["ArrowDown", "TH 2.Linie"], ["ArrowRight", "TD 21"], ["End", "TD –"], ["ArrowRight", "TD –"],
      ["Control+Home", "TH 1.Linie"], ["PageDown", "TH 3.Linie"], ["ArrowDown", "TH 3.Linie"],
      ["Home", "TH 3.Linie"], ["Control+End", "TD –"], ["PageUp", "TD –"], ["Home", "TH 1.Linie"],
    ];
    for (const [key, cell] of walk) {
      await page.keyboard.press(key);
      assert.strictEqual(await focused(), cell, key);
    }
    // A run fills the table afresh ion by ion: the cell keeps the focus.
    await page.keyboard.press("ArrowDown");
    const ended = page.evaluate(() => new Promise((r) => document.addEventListener("ms-run-ended", r, { once: true })));
    await page.evaluate(() => window.massenspektrograph.main.start());
    await ended;
    await shownSpectrum(page);
    assert.strictEqual(await focused(), "TH 2.Linie");
    await page.keyboard.press("Tab");
    assert.strictEqual(await focused(), "spectrumtotals");
    await page.keyboard.press("Tab");
    assert.strictEqual(await focused(), "spectrumchart", "Tab goes round inside the window");
  });
});

for (const dpr of [1, 1.5, 2]) {
  test(`at device pixel ratio ${dpr} the chart fills whole device pixels`, async () => {
    await withPage({ dpr }, async ({ page }) => {
      await page.evaluate(() => window.massenspektrograph.main.model.seed(3));
      await runToEnd(page);
      await openSpectrum(page);
      await shownSpectrum(page);
      // The legend's colour swatches (12 × 10 logical pixels, nothing drawn over them): every
      // device pixel inside has the swatch's colour exactly, every one around it none of it.
      const faults = await page.evaluate((ratio) => {
        const ms = window.massenspektrograph;
        const canvas = document.querySelector("#MassSpectrum canvas");
        const [width, height] = ms.rows.find((w) => w.name === "MassSpectrum").client;
        const problems = [];
        if (canvas.width !== Math.round(width * ratio) || canvas.height !== Math.round(height * ratio))
          problems.push(`backing store ${canvas.width} × ${canvas.height}`);
        const ctx = canvas.getContext("2d");
        const swatches = ms.spectrum.primitives.filter((p) => p.kind === "fill" && p.width === 12 && p.height === 10);
        if (swatches.length !== 2) problems.push(`${swatches.length} swatches`);
        const d = (v) => Math.round(v * ratio);
        for (const s of swatches) {
          const want = [1, 3, 5].map((i) => parseInt(s.colour.slice(i, i + 2), 16));
          const x0 = d(s.left), y0 = d(s.top), x1 = d(s.left + s.width), y1 = d(s.top + s.height);
          const pixels = ctx.getImageData(x0 - 1, y0 - 1, x1 - x0 + 2, y1 - y0 + 2);
          for (let y = y0 - 1; y <= y1; y++)
            for (let x = x0 - 1; x <= x1; x++) {
              const i = ((y - y0 + 1) * pixels.width + (x - x0 + 1)) * 4;
              const [r, g, b, a] = pixels.data.slice(i, i + 4);
              const inside = x >= x0 && x < x1 && y >= y0 && y < y1;
              const ok = inside ? r === want[0] && g === want[1] && b === want[2] && a === 255 : a === 0;
              if (!ok) problems.push(`${s.colour} at (${x}, ${y}): ${r},${g},${b},${a}`);
            }
        }
        return problems.slice(0, 5);
      }, dpr);
      assert.deepStrictEqual(faults, []);
    });
  });
}

test("axe-core finds no WCAG 2 A or AA violation in the spectrum window nor in the open menu", async () => {
  await withPage({ bypassCSP: true }, async ({ page }) => {
    await page.evaluate(() => window.massenspektrograph.main.model.seed(5));
    await runToEnd(page);
    await openSpectrum(page);
    await shownSpectrum(page);
    assert.deepStrictEqual(await axeViolations(page), [], "with the spectrum window");
    await page.click('#Form1 [data-name="Image1"]', { button: "right", position: { x: 60, y: 300 } });
    await page.getByRole("menu", { name: "Ergebnisse" }).waitFor();
    assert.deepStrictEqual(await axeViolations(page), [], "with the open menu");
  });
});
