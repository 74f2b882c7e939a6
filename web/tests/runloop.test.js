// The run in the page between two ions: the pictures drawn so far, and the counters, reach the
// page at the next frame, not only when the run ends, and the ion shown is the one about to fly.
"use strict";

const test = require("node:test");
const assert = require("node:assert");
const { field, waitUntil, withPage } = require("./harness.js");

/**
 * The first pixel in which image control `name`'s canvas differs from the module's picture of it
 * now, or null. Compared in the page: the pictures are large.
 */
function canvasAgainstModule(page, name) {
  return page.evaluate((n) => {
    const main = window.massenspektrograph.main;
    const canvas = main.control(n);
    const shown = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
    const drawn = main.model.wholePicture(n).rgba;
    if (shown.length !== drawn.length) return `sizes differ: ${shown.length / 4} and ${drawn.length / 4} pixels`;
    for (let i = 0; i < shown.length; i += 4)
      if (shown[i] !== drawn[i] || shown[i + 1] !== drawn[i + 1] || shown[i + 2] !== drawn[i + 2])
        return `pixel (${(i / 4) % canvas.width}, ${Math.floor(i / 4 / canvas.width)})`;
    return null;
  }, name);
}

/** Neon's counter fields, lightest isotope first. */
const NEON_COUNTERS = ["Edit19", "Edit20", "Edit22"];

/** The counter fields' texts against the module's counters: [shown, counted]. */
function countersAgainstModule(page) {
  return page.evaluate((names) => {
    const main = window.massenspektrograph.main;
    return [names.map((n) => main.control(n).value), main.model.counters().map(String)];
  }, NEON_COUNTERS);
}

test("a run held between two ions shows every picture and counter as the module has them after the next frame", async () => {
  await withPage({}, async ({ page }) => {
    // The page's next ion waits while held: the run stays running with its pictures drawn on.
    const held = [3, 40, 41];
    await page.evaluate((s) => {
      const main = window.massenspektrograph.main;
      main.model.seed(s);
      const next = main.channel.port1.onmessage;
      window.hold = { at: 0, waiting: null };
      window.hold.release = () => {
        const go = window.hold.waiting;
        window.hold.waiting = null;
        if (go) go();
      };
      main.channel.port1.onmessage = (e) => {
        const shown = Number(main.control("Edit1").value);
        if (shown === window.hold.at) window.hold.waiting = () => next(e);
        else next(e);
      };
    }, 2026);
    const frames = () => page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
    // The counters as the page shows them when it reports the run's end, before any frame.
    const ended = page.evaluate((names) => new Promise((r) => document.addEventListener("ms-run-ended", () => {
      const main = window.massenspektrograph.main;
      r([names.map((n) => main.control(n).value), main.model.counters().map(String)]);
    }, { once: true })), NEON_COUNTERS);
    // A failed check closes the page: its own message is the one to report.
    ended.catch(() => {});
    await page.evaluate((at) => { window.hold.at = at; }, held[0]);
    await page.click('#Form1 [data-name="BitBtn4"]');
    for (let i = 0; i < held.length; i++) {
      await waitUntil(page, () => window.hold.waiting !== null);
      assert.strictEqual(await field(page, "Edit1"), String(held[i]), "the ion shown is the one about to fly");
      assert.strictEqual(await page.evaluate(() => window.massenspektrograph.main.model.running()), true);
      await frames();
      for (const image of ["Image1", "Image2"])
        assert.strictEqual(await canvasAgainstModule(page, image), null, `${image} before ion ${held[i]}`);
      const [shown, counted] = await countersAgainstModule(page);
      assert.deepStrictEqual(shown, counted, `the counters before ion ${held[i]}`);
      await page.evaluate((at) => {
        window.hold.at = at;
        window.hold.release();
      }, held[i + 1] || 0);
    }
    const [shown, counted] = await ended;
    assert.deepStrictEqual(shown, counted, "the counters when the run has ended");
    assert.strictEqual(counted.reduce((sum, c) => sum + Number(c), 0) > 0, true, "the run counted ions");
    assert.strictEqual(await field(page, "Edit1"), "200");
  });
});
