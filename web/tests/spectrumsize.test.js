// Sizing the window "Massenspektrum" in headless Debian chromium, as the desktop window is
// sized: by the pointer on its grip, edges and corners and by the keyboard (Alt+F8, the arrows,
// Return, Escape), never below the desktop window's minimum of 480 × 460; at every size the
// chart is laid out afresh, as the desktop window lays it out at the same size for the same
// seeded run, and drawn one canvas pixel to one device pixel.
"use strict";

const test = require("node:test");
const assert = require("node:assert");
const fs = require("fs");
const path = require("path");
const { execFileSync } = require("child_process");
const { DESKTOP_BUILD, runToEnd, withPage } = require("./harness.js");

const DEFAULT = { width: 560, height: 565 };
const MINIMUM = { width: 480, height: 460 };

/** Opens the spectrum window from the keyboard: Shift+F10 on the start button, Return. */
async function openSpectrum(page) {
  await page.focus('#Form1 [data-name="BitBtn4"]');
  await page.keyboard.press("Shift+F10");
  await page.keyboard.press("Enter");
  await page.locator("#MassSpectrum").waitFor();
}

/** The window as the page shows it now: its frame's and client area's boxes and the canvas. */
function shown(page) {
  return page.evaluate(() => {
    const w = document.getElementById("MassSpectrum");
    const box = (el) => {
      const r = el.getBoundingClientRect();
      return { left: r.left, top: r.top, width: r.width, height: r.height };
    };
    const canvas = w.querySelector("canvas");
    return {
      frame: box(w),
      client: box(w.querySelector(".client")),
      canvas: { width: canvas.width, height: canvas.height, css: box(canvas) },
      status: w.querySelector(".sizestatus").textContent,
    };
  });
}

/** Drags from the middle of `selector` inside the window by (dx, dy) with the left button. */
async function drag(page, selector, dx, dy) {
  const handle = await page.locator(`#MassSpectrum ${selector}`).boundingBox();
  const x = handle.x + handle.width / 2;
  const y = handle.y + handle.height / 2;
  await page.mouse.move(x, y);
  await page.mouse.down();
  await page.mouse.move(x + dx, y + dy, { steps: 5 });
  await page.mouse.up();
}

const drags = [
  { how: "the grip, larger", handle: ".resizehandle.grip", by: [100, 50], size: [660, 615], moves: [0, 0] },
  { how: "the right edge, smaller", handle: ".resizehandle.e", by: [-40, 0], size: [520, 565], moves: [0, 0] },
  { how: "the bottom edge, below the minimum", handle: ".resizehandle.s", by: [0, -300], size: [560, 460], moves: [0, 0] },
  { how: "the left edge, larger", handle: ".resizehandle.w", by: [-30, 0], size: [590, 565], moves: [-30, 0] },
  { how: "the top edge, smaller", handle: ".resizehandle.n", by: [0, 25], size: [560, 540], moves: [0, 25] },
  { how: "the top-left corner, below the minimum", handle: ".resizehandle.nw", by: [200, 200], size: [480, 460], moves: [80, 105] },
  { how: "the bottom-left corner", handle: ".resizehandle.sw", by: [-20, 20], size: [580, 585], moves: [-20, 0] },
];

test("the pointer sizes the window by its grip, edges and corners, never below the minimum", async () => {
  await withPage({ width: 1600, height: 1000 }, async ({ page }) => {
    await openSpectrum(page);
    for (const { how, handle, by, size, moves } of drags) {
      // Each drag starts from the window's first size.
      await page.evaluate(([w, h]) => window.massenspektrograph.spectrum.sizing.resizeTo(w, h), [DEFAULT.width, DEFAULT.height]);
      const before = await shown(page);
      await drag(page, handle, ...by);
      const after = await shown(page);
      assert.deepStrictEqual([after.client.width, after.client.height], size, how);
      // The frame keeps its 4-pixel borders and its title bar round the client area.
      assert.deepStrictEqual([after.frame.width - after.client.width, after.frame.height - after.client.height],
        [before.frame.width - before.client.width, before.frame.height - before.client.height], `${how}: the frame`);
      // The edge that was not dragged stays where it was.
      assert.deepStrictEqual([after.frame.left - before.frame.left, after.frame.top - before.frame.top], moves, `${how}: the place`);
      assert.deepStrictEqual([after.canvas.width, after.canvas.height], size, `${how}: the canvas`);
    }
  });
});

test("Alt+F8 sizes the window from the keyboard: the arrows, Return keeps, Escape goes back", async () => {
  await withPage({}, async ({ page }) => {
    await openSpectrum(page);
    const size = async () => {
      const s = await shown(page);
      return [s.client.width, s.client.height];
    };
    await page.keyboard.press("Alt+F8");
    assert.strictEqual((await shown(page)).status, "Größe 560 × 565 Pixel", "a screen reader hears the size");
    const keys = [
      ["ArrowRight", [570, 565]], ["ArrowRight", [580, 565]], ["ArrowDown", [580, 575]],
      ["Control+ArrowLeft", [579, 575]], ["ArrowUp", [579, 565]], ["Tab", [579, 565]],
    ];
    for (const [key, want] of keys) {
      await page.keyboard.press(key);
      assert.deepStrictEqual(await size(), want, key);
    }
    assert.strictEqual((await shown(page)).status, "Größe 579 × 565 Pixel");
    await page.keyboard.press("Enter");
    assert.deepStrictEqual(await size(), [579, 565], "Return keeps the size");
    assert.strictEqual(await page.evaluate(() => document.activeElement.className), "spectrumchart", "the focus stays");

    // Smaller than the minimum it does not get; Escape gives back the size before Alt+F8.
    await page.keyboard.press("Alt+F8");
    for (let i = 0; i < 15; i++) await page.keyboard.press("ArrowLeft");
    for (let i = 0; i < 15; i++) await page.keyboard.press("ArrowUp");
    assert.deepStrictEqual(await size(), [MINIMUM.width, MINIMUM.height]);
    await page.keyboard.press("Escape");
    assert.deepStrictEqual(await size(), [579, 565], "Escape goes back");
    assert.strictEqual(await page.locator("#MassSpectrum").isVisible(), true, "the first Escape only ends the sizing");
    assert.strictEqual((await shown(page)).status, "");
    await page.keyboard.press("Escape");
    assert.strictEqual(await page.locator("#MassSpectrum").isVisible(), false, "the next one closes the window");
    // Shown again, it keeps its size.
    await openSpectrum(page);
    assert.deepStrictEqual(await size(), [579, 565]);
  });
});

/** The desktop window "Massenspektrum" after a seeded run, resized to each of `sizes` offscreen. */
function desktopSizes(item, b2, seed, sizes) {
  const tool = path.join(DESKTOP_BUILD, "tools/webreference/make_web_reference");
  const out = path.join(fs.mkdtempSync("/tmp/ms-web-"), "spectrum.json");
  execFileSync(tool, ["spectrum", String(item), String(b2), String(seed), out, ...sizes.map(([w, h]) => `${w}x${h}`)],
    { stdio: "inherit", timeout: 120000 });
  const result = JSON.parse(fs.readFileSync(out, "utf8"));
  fs.rmSync(path.dirname(out), { recursive: true });
  return result.sizes;
}

/**
 * A primitive as a line of text. The legend's entries after the first stand where the texts
 * before them end, which each front end measures in its own font: their left edges are left out.
 */
function layoutLine(p) {
  const legend = (p.kind === "label" && p.width === 400) || (p.kind === "fill" && p.width === 12 && p.height === 10) ||
    (p.kind === "stroke" && p.width === 2 && p.y1 === p.y2 && Math.abs(p.x2 - p.x1) === 12);
  const x = (v) => (legend ? "*" : v);
  if (p.kind === "fill") return `fill ${x(p.left)} ${p.top} ${p.width} ${p.height} ${p.colour}`;
  if (p.kind === "stroke") return `stroke ${x(p.x1)} ${p.y1} ${x(p.x2)} ${p.y2} ${p.width} ${p.colour}`;
  return `label ${x(p.left)} ${p.top} ${p.width} ${p.height} ${p.align} ${p.valign} ${p.title} ${p.colour} ${p.text}`;
}

test("at every size the chart is laid out as the desktop window lays it out for the same run", async () => {
  const seed = 4711;
  const sizes = [[DEFAULT.width, DEFAULT.height], [MINIMUM.width, MINIMUM.height], [731, 612], [300, 200], [1000, 480]];
  const desktop = desktopSizes(2, 40, seed, sizes);
  assert.deepStrictEqual(desktop.map((s) => [s.width, s.height]),
    [[560, 565], [480, 460], [731, 612], [480, 460], [1000, 480]], "the desktop window's sizes");
  await withPage({ width: 1800, height: 1000 }, async ({ page }) => {
    await page.evaluate((s) => window.massenspektrograph.main.model.seed(s), seed);
    await runToEnd(page);
    await openSpectrum(page);
    for (const [i, [width, height]] of sizes.entries()) {
      // As a person sizes it: the grip dragged from the size it has to the one wanted.
      const now = await shown(page);
      await drag(page, ".resizehandle.grip", width - now.client.width, height - now.client.height);
      const after = await shown(page);
      assert.deepStrictEqual([after.client.width, after.client.height], [desktop[i].width, desktop[i].height], `${width} × ${height}`);
      const primitives = await page.evaluate(() => window.massenspektrograph.spectrum.primitives);
      assert.deepStrictEqual(primitives.map(layoutLine), desktop[i].primitives.map(layoutLine), `${width} × ${height}`);
    }
  });
});

for (const dpr of [1.5, 2]) {
  test(`at device pixel ratio ${dpr} a window sized to an odd size draws one canvas pixel to a device pixel`, async () => {
    await withPage({ dpr }, async ({ page }) => {
      await page.evaluate(() => window.massenspektrograph.main.model.seed(3));
      await runToEnd(page);
      await openSpectrum(page);
      await drag(page, ".resizehandle.grip", 41, 17);
      const s = await shown(page);
      assert.deepStrictEqual([s.client.width, s.client.height], [601, 582]);
      assert.deepStrictEqual([s.canvas.width, s.canvas.height], [Math.round(601 * dpr), Math.round(582 * dpr)]);
      // Its box spans as many device pixels as it has pixels (to the browser's layout unit, 1/64 px).
      const spans = [s.canvas.css.width * dpr - s.canvas.width, s.canvas.css.height * dpr - s.canvas.height];
      assert.ok(spans.every((d) => Math.abs(d) < 0.05), `the canvas's box is off by ${spans} device pixels`);
      // The first legend swatch (12 × 10 logical pixels): its colour fills exactly its device pixels.
      const faults = await page.evaluate((ratio) => {
        const canvas = document.querySelector("#MassSpectrum canvas");
        const swatch = window.massenspektrograph.spectrum.primitives.find((p) => p.kind === "fill" && p.width === 12 && p.height === 10);
        const d = (v) => Math.round(v * ratio);
        const want = [1, 3, 5].map((i) => parseInt(swatch.colour.slice(i, i + 2), 16));
        const x0 = d(swatch.left), y0 = d(swatch.top), x1 = d(swatch.left + 12), y1 = d(swatch.top + 10);
        const pixels = canvas.getContext("2d").getImageData(x0 - 1, y0 - 1, x1 - x0 + 2, y1 - y0 + 2);
        const problems = [];
        for (let y = 0; y < pixels.height; y++)
          for (let x = 0; x < pixels.width; x++) {
            const i = (y * pixels.width + x) * 4;
            const inside = x > 0 && y > 0 && x < pixels.width - 1 && y < pixels.height - 1;
            const [r, g, b, a] = pixels.data.slice(i, i + 4);
            const ok = inside ? r === want[0] && g === want[1] && b === want[2] && a === 255 : a === 0;
            if (!ok) problems.push(`(${x0 - 1 + x}, ${y0 - 1 + y}): ${r},${g},${b},${a}`);
          }
        return problems.slice(0, 5);
      }, dpr);
      assert.deepStrictEqual(faults, []);
    });
  });
}
