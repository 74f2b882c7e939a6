// The classic look of the windows in headless Debian chromium beside the desktop program's: the
// frames of the main window's group boxes, bordered fields and buttons after the same seeded
// neon run, and every scroll bar of every window, lie on the desktop's pixels, in the
// desktop's colours.
"use strict";

const test = require("node:test");
const assert = require("node:assert");
const { decodePng, desktopLook, desktopRun, firstDifference, runToEnd, withPage } = require("./harness.js");

/** The page's main window client area as the screen shows it: {width, height, rgb}. */
async function shownClient(page) {
  const client = await page.locator("#Form1 .client").boundingBox();
  return decodePng(page, await page.screenshot({ clip: client }));
}

/**
 * The frame lines of a control at (x, y), w × h in the client area, as [what, x0, y0, x1, y1]
 * pixel runs (both ends included), by its kind: a button's and a bordered field's two outer and
 * two inner lines on each side; a group box's etched lines (6 pixels below its top, the top
 * only right of its caption).
 */
function frameLines(kind, x, y, w, h) {
  const right = x + w - 1;
  const bottom = y + h - 1;
  if (kind === "box")
    return [
      ["left", x, y + 8, x + 1, bottom - 2], ["right", right - 1, y + 8, right, bottom - 2],
      ["bottom", x + 2, bottom - 1, right - 2, bottom], ["top", right - 30, y + 6, right - 2, y + 7],
    ];
  return [
    ["left", x, y + 2, x + 1, bottom - 2], ["right", right - 1, y + 2, right, bottom - 2],
    ["top", x + 2, y, right - 2, y + 1], ["bottom", x + 2, bottom - 1, right - 2, bottom],
  ];
}

test("the frames of the boxes, fields and buttons lie on the desktop program's pixels", async () => {
  const seed = 2026;
  const desktop = desktopRun(2, 40, seed).Form1;
  await withPage({ width: 1200, height: 800 }, async ({ page }) => {
    await page.evaluate((s) => window.massenspektrograph.main.model.seed(s), seed);
    await runToEnd(page);
    await page.evaluate(() => document.activeElement.blur());
    const shown = await shownClient(page);
    assert.deepStrictEqual([shown.width, shown.height], [desktop.width, desktop.height]);
    // Every visible box, bordered field and button, where it lies in the client area.
    const controls = await page.evaluate(() => {
      const client = document.querySelector("#Form1 .client").getBoundingClientRect();
      const rows = window.massenspektrograph.rows[0].controls;
      const out = [];
      for (const row of rows) {
        const el = document.querySelector(`#Form1 [data-name="${row.name}"]`);
        if (!el || el.offsetParent === null) continue;
        const kind = row.kind === "GroupBox" || row.kind === "RadioGroup" ? "box"
          : row.kind === "Button" || (row.kind === "Edit" && row.border) ? "raised" : null;
        if (!kind) continue;
        const r = el.getBoundingClientRect();
        out.push({ name: row.name, kind, x: r.left - client.left, y: r.top - client.top, w: r.width, h: r.height });
      }
      return out;
    });
    assert.ok(controls.filter((c) => c.kind === "box").length === 2, "the substance group and neon's evaluation box");
    assert.ok(controls.length >= 14, `${controls.length} controls`);
    const faults = [];
    const at = (picture, px, py) => Array.from(picture.rgb.subarray((py * picture.width + px) * 3, (py * picture.width + px) * 3 + 3));
    for (const c of controls)
      for (const [side, x0, y0, x1, y1] of frameLines(c.kind, c.x, c.y, c.w, c.h))
        for (let py = y0; py <= y1; py++)
          for (let px = x0; px <= x1; px++) {
            const want = at(desktop, px, py);
            const got = at(shown, px, py);
            if (want.join() !== got.join()) faults.push(`${c.name} ${side} (${px}, ${py}): page ${got}, desktop ${want}`);
          }
    // The first differing pixel of each control's side.
    const firstBySide = new Map();
    for (const f of faults) {
      const side = f.split(" (")[0];
      if (!firstBySide.has(side)) firstBySide.set(side, f);
    }
    assert.deepStrictEqual([...firstBySide.values()], []);
  });
});

/** The page's scroll bar `name` of window `form` as the screen shows it, with its parts' places
 * (pixels from its left edge): {arrow, thumbLeft, thumbWidth, pixels}. */
async function shownScrollBar(page, form, name) {
  const selector = `#${form} [data-name="${name}"]`;
  const parts = await page.$eval(selector, (bar) => {
    const r = bar.getBoundingClientRect();
    const arrows = bar.querySelectorAll(".arrow");
    const thumb = bar.querySelector(".thumb").getBoundingClientRect();
    return {
      arrow: arrows[0].getBoundingClientRect().width, rightArrow: arrows[1].getBoundingClientRect().width,
      thumbLeft: thumb.left - r.left, thumbWidth: thumb.width,
    };
  });
  const box = await page.locator(selector).boundingBox();
  return { ...parts, pixels: await decodePng(page, await page.screenshot({ clip: box })) };
}

test("every scroll bar, enabled and disabled, has the desktop's parts and pixels", async () => {
  const bars = desktopLook().scrollBars;
  assert.ok(bars.length >= 6, `${bars.length} scroll bars`);
  assert.ok(bars.some((b) => !b.enabled), "B2's bar as a run leaves it");
  await withPage({ width: 1400, height: 1000 }, async ({ page }) => {
    const faults = [];
    for (const want of bars) {
      await page.evaluate(({ window: form, name, value, enabled }) => {
        const ms = window.massenspektrograph;
        if (ms.secondary[form] && ms.secondary[form].element.hidden) ms.secondary[form].open();
        else if (ms.secondary[form]) ms.secondary[form].raise();
        const bar = document.querySelector(`#${form} [data-name="${name}"]`);
        bar.msSet(value);
        bar.msEnable(enabled);
        document.activeElement.blur();
      }, want);
      const got = await shownScrollBar(page, want.window, want.name);
      const where = `${want.window}.${want.name}${want.enabled ? "" : " disabled"}`;
      for (const part of ["arrow", "thumbLeft", "thumbWidth"])
        if (want.enabled || part === "arrow")
          if (got[part] !== want[part]) faults.push(`${where} ${part}: page ${got[part]}, desktop ${want[part]}`);
      if (got.rightArrow !== want.arrow)
        faults.push(`${where} right arrow: page ${got.rightArrow}, desktop ${want.arrow}`);
      const difference = [got.pixels.width, got.pixels.height].join() === [want.pixels.width, want.pixels.height].join()
        ? firstDifference(got.pixels.rgb, want.pixels.rgb, want.pixels.width)
        : `size: page ${got.pixels.width} × ${got.pixels.height}, ` +
          `desktop ${want.pixels.width} × ${want.pixels.height}`;
      if (difference) faults.push(`${where} ${difference}`);
      await page.$eval(`#${want.window} [data-name="${want.name}"]`, (bar) => bar.msEnable(true));
    }
    assert.deepStrictEqual(faults, []);
  });
});

test("a memo that scrolls shows the desktop style's vertical scroll bar buttons", async () => {
  const want = desktopLook().verticalScrollBar;
  await withPage({ width: 1400, height: 1000, scrollBars: true }, async ({ page }) => {
    // An information window's memo made to scroll, as the lesson's memos do, by a long text.
    const selector = '#Form3 [data-name="Memo1"]';
    const barWidth = await page.evaluate((s) => {
      window.massenspektrograph.secondary.Form3.open();
      const memo = document.querySelector(s);
      memo.style.overflowY = "auto";
      memo.value += "\n".repeat(60);
      document.activeElement.blur();
      return memo.offsetWidth - memo.clientWidth;
    }, selector);
    assert.strictEqual(barWidth, want.width);
    const memo = await page.locator(selector).boundingBox();
    const faults = [];
    // The up button at the top, the down button at the bottom.
    const buttons = [["up", memo.y, 0], ["down", memo.y + memo.height - want.arrow, want.height - want.arrow]];
    for (const [button, top, wantTop] of buttons) {
      const shot = await decodePng(page, await page.screenshot({
        clip: { x: memo.x + memo.width - want.width, y: top, width: want.width, height: want.arrow },
      }));
      const rows = want.pixels.rgb.subarray(wantTop * want.width * 3, (wantTop + want.arrow) * want.width * 3);
      const difference = firstDifference(shot.rgb, rows, want.width);
      if (difference) faults.push(`${button} button ${difference}`);
    }
    assert.deepStrictEqual(faults, []);
  });
});
