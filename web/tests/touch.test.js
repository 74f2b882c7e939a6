// The page on a tablet, in headless Debian chromium with a touch screen: a finger held still on
// the pictures opens the context menu there, sized for fingers, and its lift chooses nothing; a
// moved finger or a second one opens nothing; a tap measures on the plate as a click does and
// presses the scroll bars, radio items and buttons once; a window follows a finger on its title
// bar; at an iPad's screen sizes the main window can be reached and every window opens inside
// the screen.
"use strict";

const test = require("node:test");
const assert = require("node:assert");
const fs = require("fs");
const path = require("path");
const { SITE, axeViolations, field, finger, waitUntil, withPage } = require("./harness.js");

const control = (name) => `#Form1 [data-name="${name}"]`;
const menuShown = (page) => page.evaluate(() => !document.getElementById("ResultsContextMenu").hidden);

/** The centre of a control in the viewport, in CSS pixels, or a point `dx`, `dy` from its top-left. */
async function pointOn(page, name, dx, dy) {
  const box = await page.locator(control(name)).boundingBox();
  return dx === undefined ? { x: box.x + box.width / 2, y: box.y + box.height / 2 } : { x: box.x + dx, y: box.y + dy };
}

/**
 * Waits in the page as long as a long press lasts, counted from now: a timer set after the
 * press with the press's own delay runs after the press's timer would have.
 */
const holdTime = (page) =>
  page.evaluate(() => new Promise((r) => setTimeout(r, window.MassenspektrographTouch.HOLD_MS)));

/** What the menu looks like now: its place, whether it has the finger's size, its entries' heights. */
const menuLook = (page) =>
  page.evaluate(() => {
    const menu = document.getElementById("ResultsContextMenu");
    const r = menu.getBoundingClientRect();
    return {
      left: r.left, top: r.top, width: r.width, height: r.height, byTouch: menu.classList.contains("bytouch"),
      room: { width: document.documentElement.clientWidth, height: window.innerHeight },
      heights: Array.from(menu.querySelectorAll('[role="menuitem"]'), (item) => item.getBoundingClientRect().height),
    };
  });

/**
 * Sends the page one event of a finger as a browser would, on the apparatus picture at (40 + dx,
 * 30) from its corner: a PointerEvent of pointer type "touch" (a MouseEvent for "click"). Returns
 * whether the page kept the browser from its own action (preventDefault).
 */
const sendFinger = (page, type, dx = 0) =>
  page.evaluate(({ type, dx }) => {
    const el = document.querySelector('#Form1 [data-name="Image1"]');
    const r = el.getBoundingClientRect();
    const buttons = { pointermove: -1, contextmenu: 2 };
    const init = {
      bubbles: true, cancelable: true, composed: true, pointerId: 7, pointerType: "touch", isPrimary: true,
      clientX: r.left + 40 + dx, clientY: r.top + 30, button: buttons[type] ?? 0,
    };
    const e = type === "click" ? new MouseEvent(type, init) : new PointerEvent(type, init);
    return !el.dispatchEvent(e);
  }, { type, dx });

/** Counts the plate's measurements in the page (ms.main.measure). */
const countMeasurements = (page) =>
  page.evaluate(() => {
    const main = window.massenspektrograph.main;
    const measure = main.measure.bind(main);
    window.msMeasurements = 0;
    main.measure = () => {
      window.msMeasurements++;
      measure();
    };
  });
const measurements = (page) => page.evaluate(() => window.msMeasurements);

// Where a right click opens the menu, a long press does: the apparatus picture, the plate and the
// labels lying on the picture. Each at a point where that control is the top one.
const longPressTargets = [
  { what: "the apparatus picture", name: "Image1", dx: 100, dy: 100 },
  { what: "the plate", name: "Image2", dx: 282.5, dy: 40.5 },
  { what: "the label over the picture's left", name: "Label31" },
  { what: "the label over the picture's right", name: "Label32" },
];

test("a finger held still on the pictures opens the menu there, sized for the finger; its lift chooses nothing", async () => {
  await withPage({ touch: true }, async ({ page }) => {
    await countMeasurements(page);
    const hand = await finger(page);
    for (const { what, name, dx, dy } of longPressTargets) {
      const at = await pointOn(page, name, dx, dy);
      const top = await page.evaluate(({ x, y }) => document.elementFromPoint(x, y).dataset.name, at);
      assert.strictEqual(top, name, `${what}: the control under the finger`);
      await hand.down(at.x, at.y);
      await waitUntil(page, () => !document.getElementById("ResultsContextMenu").hidden);
      await hand.up();
      const look = await menuLook(page);
      // At the finger, moved up or left only as far as it takes to stay on the screen.
      const expected = [Math.min(at.x, look.room.width - look.width), Math.min(at.y, look.room.height - look.height)];
      assert.ok(Math.abs(look.left - expected[0]) <= 1 && Math.abs(look.top - expected[1]) <= 1,
        `${what}: the menu at ${look.left}, ${look.top} for a finger at ${at.x}, ${at.y}`);
      assert.strictEqual(look.byTouch, true, what);
      for (const height of look.heights) assert.ok(height >= 44, `${what}: an entry ${height} px high`);
      assert.strictEqual(await menuShown(page), true, `${what}: the lift leaves the menu open`);
      assert.strictEqual(await page.locator("#MassSpectrum").isVisible(), false, `${what}: no entry chosen`);
      // A tap beside the menu closes it.
      const beside = await pointOn(page, "BitBtn8");
      await page.touchscreen.tap(beside.x, beside.y);
      assert.strictEqual(await menuShown(page), false, `${what}: a tap beside the menu closes it`);
    }
    assert.strictEqual(await measurements(page), 0, "no long press on the plate measured");
    // The long press on the plate left no press behind: the mouse pressed beside the plate and
    // let go on it measures nothing.
    const beside = await pointOn(page, "Image2", -20, 40.5);
    const on = await pointOn(page, "Image2", 282.5, 40.5);
    await page.mouse.move(beside.x, beside.y);
    await page.mouse.down();
    await page.mouse.move(on.x, on.y);
    await page.mouse.up();
    assert.strictEqual(await measurements(page), 0, "a mouse let go on the plate after a long press there");
    // Opened by the mouse afterwards, the entries have their desktop size again.
    await page.click(control("Image1"), { button: "right", position: { x: 100, y: 100 } });
    const look = await menuLook(page);
    assert.strictEqual(look.byTouch, false);
    for (const height of look.heights) assert.ok(height < 44, `an entry ${height} px high by the mouse`);
  });
});

test("the callout and text selection of a tablet's long press are kept off the pictures only", async () => {
  // Safari's callout: only the class the pictures' parts carry suppresses it.
  const sheet = fs.readFileSync(path.join(SITE, "style.css"), "utf8").replace(/\/\*[\s\S]*?\*\//g, "");
  const calloutRules = sheet.match(/[^{}]*\{[^}]*-webkit-touch-callout[^}]*\}/g).map((rule) => rule.split("{")[0].trim());
  assert.deepStrictEqual(calloutRules, [".longpress"]);
  await withPage({ touch: true }, async ({ page }) => {
    const parts = await page.evaluate(() =>
      Array.from(document.querySelectorAll("#Form1 .longpress"), (el) => el.dataset.name).sort());
    assert.deepStrictEqual(parts, ["Bevel1", "Image1", "Image2", "Image3", "Label31", "Label32"]);
    // No text can be selected on them; elsewhere text stays selectable (the scroll bar never was).
    const unselectable = await page.evaluate(() =>
      Array.from(document.querySelectorAll("#Form1 [data-name]"), (el) => [el.dataset.name, getComputedStyle(el).userSelect])
        .filter(([, select]) => select === "none").map(([name]) => name).sort());
    assert.deepStrictEqual(unselectable, [...parts, "ScrollBar1"].sort());
  });
});

// A press that is no long press: the finger moves on, or a second finger joins it. Held for the
// whole time and longer, it opens nothing.
const noLongPress = [
  { what: "a finger moved 30 px", then: (hand, at) => hand.move(at.x + 30, at.y) },
  { what: "a finger moved 30 px down", then: (hand, at) => hand.move(at.x, at.y + 30) },
  { what: "a second finger", then: (hand, at) => hand.second(at.x + 60, at.y + 20) },
];

test("a finger that moves, a second finger, or a long press off the pictures opens no menu", async () => {
  await withPage({ touch: true }, async ({ page }) => {
    const hand = await finger(page);
    const at = await pointOn(page, "Image1", 100, 100);
    for (const { what, then } of noLongPress) {
      await hand.down(at.x, at.y);
      await then(hand, at);
      await holdTime(page);
      await holdTime(page);
      assert.strictEqual(await menuShown(page), false, what);
      await hand.up();
      assert.strictEqual(await menuShown(page), false, `${what}, lifted`);
    }
    // A drift within a few pixels still makes a long press.
    await hand.down(at.x, at.y);
    await hand.move(at.x + 4, at.y - 3);
    await waitUntil(page, () => !document.getElementById("ResultsContextMenu").hidden);
    await hand.up();
    await page.touchscreen.tap(5, 700);
    // Off the pictures the long press stays the browser's.
    for (const name of ["BitBtn4", "ScrollBar1"]) {
      const on = await pointOn(page, name);
      await hand.down(on.x, on.y);
      await holdTime(page);
      await holdTime(page);
      await hand.up();
      assert.strictEqual(await menuShown(page), false, name);
    }
  });
});

test("where the browser sends no contextmenu event (iPadOS), the held finger alone opens the menu", async () => {
  await withPage({ touch: true }, async ({ page }) => {
    // Pointer events of a finger as iPadOS's Safari sends them, and nothing else.
    await sendFinger(page, "pointerdown");
    await waitUntil(page, () => !document.getElementById("ResultsContextMenu").hidden);
    assert.strictEqual((await menuLook(page)).byTouch, true);
    // The lift and a click after it on the entry now under the finger choose nothing.
    await sendFinger(page, "pointerup");
    await page.evaluate(() => document.querySelector('#ResultsContextMenu [role="menuitem"]').click());
    assert.strictEqual(await menuShown(page), true, "the menu stays after the lift");
    assert.strictEqual(await page.locator("#MassSpectrum").isVisible(), false, "the click of the lift chose no entry");
    // The next tap on an entry chooses it.
    await page.getByRole("menuitem", { name: "Massenspektrum anzeigen" }).tap();
    assert.strictEqual(await menuShown(page), false);
    assert.strictEqual(await page.locator("#MassSpectrum").isVisible(), true, "a tap on the entry chooses it");
  });
});

// Chrome on Android and on Chromebooks reports a finger's long press itself, by a contextmenu
// event of the touch: it opens the menu at once during a held press, and nothing for a press
// that has moved.
const reportedPresses = [
  { what: "a held finger", moved: false, opens: true },
  { what: "a finger moved 30 px", moved: true, opens: false },
];

test("the browser's own report of a finger's long press opens the menu once, and none for a moved finger", async () => {
  await withPage({ touch: true }, async ({ page }) => {
    for (const { what, moved, opens } of reportedPresses) {
      await sendFinger(page, "pointerdown");
      if (moved) await sendFinger(page, "pointermove", 30);
      const prevented = await sendFinger(page, "contextmenu", moved ? 30 : 0);
      const opened = { shown: await menuShown(page), browsersMenu: !prevented };
      assert.deepStrictEqual(opened, { shown: opens, browsersMenu: false }, what);
      await holdTime(page);
      assert.strictEqual(await menuShown(page), opens, `${what}: after the time of a long press`);
      await sendFinger(page, "pointerup", moved ? 30 : 0);
      if (opens) assert.strictEqual((await menuLook(page)).byTouch, true, what);
      await page.keyboard.press("Escape");
    }
  });
});

test("a tap on the plate measures the line under the finger once, as a click does", async () => {
  await withPage({ touch: true }, async ({ page }) => {
    await countMeasurements(page);
    // The mouse was last elsewhere on the plate: the tap's own place counts.
    const elsewhere = await pointOn(page, "Image2", 30.5, 40.5);
    await page.mouse.move(elsewhere.x, elsewhere.y);
    const distanceElsewhere = await field(page, "Edit15");
    const line = await pointOn(page, "Image2", 282.5, 40.5);
    await page.touchscreen.tap(line.x, line.y);
    const byTap = { distance: await field(page, "Edit15"), mass: await field(page, "Edit21") };
    assert.strictEqual(await measurements(page), 1, "one tap, one measurement");
    assert.notStrictEqual(byTap.distance, distanceElsewhere);

    await page.locator(control("Edit21")).fill("");
    await page.mouse.move(elsewhere.x, elsewhere.y);
    await page.mouse.click(line.x, line.y);
    const byClick = { distance: await field(page, "Edit15"), mass: await field(page, "Edit21") };
    assert.deepStrictEqual(byTap, byClick);
    assert.deepStrictEqual(byTap, { distance: "83", mass: "20,0" });
  });
});

test("a tap presses the scroll bar's arrows and trough, a radio item and a button once each", async () => {
  await withPage({ touch: true }, async ({ page }) => {
    const b2 = () => page.$eval(control("ScrollBar1"), (el) => Number(el.getAttribute("aria-valuenow")));
    const bar = await page.locator(control("ScrollBar1")).boundingBox();
    const thumb = await page.locator(`${control("ScrollBar1")} .thumb`).boundingBox();
    const taps = [
      { what: "the right arrow", x: bar.x + bar.width - bar.height / 2, change: 1 },
      { what: "the left arrow", x: bar.x + bar.height / 2, change: -1 },
      { what: "the trough right of the thumb", x: thumb.x + thumb.width + 20, change: 1 },
      { what: "the trough left of the thumb", x: thumb.x - 20, change: -1 },
    ];
    for (const { what, x, change } of taps) {
      const before = await b2();
      await page.touchscreen.tap(x, bar.y + bar.height / 2);
      assert.strictEqual(await b2(), before + change, what);
    }
    // Two quick taps on an arrow are two presses.
    const before = await b2();
    await page.touchscreen.tap(bar.x + bar.width - bar.height / 2, bar.y + bar.height / 2);
    await page.touchscreen.tap(bar.x + bar.width - bar.height / 2, bar.y + bar.height / 2);
    assert.strictEqual(await b2(), before + 2, "two taps");

    const item = page.locator(`${control("RadioGroup1")} label`).nth(4);
    await item.tap();
    assert.strictEqual(await page.locator(`${control("RadioGroup1")} input`).nth(4).isChecked(), true);
    assert.match(await field(page, "Edit10"), /Quecksilber/, "the tap chose mercury");

    await page.evaluate(() => {
      window.msClicks = 0;
      window.massenspektrograph.main.control("BitBtn6").addEventListener("click", () => window.msClicks++);
    });
    await page.locator(control("BitBtn6")).tap();
    assert.strictEqual(await page.evaluate(() => window.msClicks), 1, "one tap, one click");
    assert.strictEqual(await page.locator("#Form2").isVisible(), true, "the tap opened the filter window");

    // A finger drags the thumb to the left (last: chromium takes the next tap after a quick drag
    // as the one that stops the drag's fling, and sends no click for it).
    await page.locator("#Form2 .titlebar button").tap();
    const now = await page.locator(`${control("ScrollBar1")} .thumb`).boundingBox();
    const grip = { x: now.x + now.width / 2, y: now.y + now.height / 2 };
    const hand = await finger(page);
    const dragged = await b2();
    await hand.down(grip.x, grip.y);
    for (let step = 1; step <= 4; step++) await hand.move(grip.x - 10 * step, grip.y + step);
    await hand.up();
    const after = await page.locator(`${control("ScrollBar1")} .thumb`).boundingBox();
    assert.ok(Math.abs(now.x - after.x - 40) <= 1.5, `the thumb follows the finger's 40 px: ${now.x - after.x} px`);
    assert.ok((await b2()) < dragged, "the thumb's drag sets B2");
  });
});

test("a finger on a window's title bar moves the window, the page stays, and a tap near the close button closes it", async () => {
  await withPage({ touch: true }, async ({ page }) => {
    // The small close button takes a finger's tap a little left of it; the mouse only on it.
    await page.locator(control("BitBtn6")).tap();
    const close = await page.locator("#Form2 .titlebar button").boundingBox();
    await page.touchscreen.tap(close.x - 12, close.y + close.height / 2);
    assert.strictEqual(await page.locator("#Form2").isVisible(), false, "a tap 12 px left of the close button");
    // (Last: chromium takes the next tap after a quick drag as the one that stops its fling.)
    await page.locator(control("BitBtn6")).tap();
    const bar = await page.locator("#Form2 .titlebar").boundingBox();
    const before = await page.locator("#Form2").boundingBox();
    const hand = await finger(page);
    const from = { x: bar.x + 40, y: bar.y + bar.height / 2 };
    await hand.down(from.x, from.y);
    for (let step = 1; step <= 5; step++) await hand.move(from.x - 12 * step, from.y + 10 * step);
    await hand.up();
    const after = await page.locator("#Form2").boundingBox();
    assert.deepStrictEqual([after.x - before.x, after.y - before.y], [-60, 50]);
    assert.deepStrictEqual(await page.evaluate(() => [window.scrollX, window.scrollY]), [0, 0]);
  });
  await withPage({}, async ({ page }) => {
    await page.click(control("BitBtn6"));
    const close = await page.locator("#Form2 .titlebar button").boundingBox();
    await page.mouse.click(close.x - 12, close.y + close.height / 2);
    assert.strictEqual(await page.locator("#Form2").isVisible(), true, "a click 12 px left of the close button");
  });
});

/** Chooses a menu entry with a finger: a long press on the apparatus picture, a tap on the entry. */
async function fromMenu(page, entry) {
  const hand = await finger(page);
  const at = await pointOn(page, "Image1", 100, 100);
  await hand.down(at.x, at.y);
  await waitUntil(page, () => !document.getElementById("ResultsContextMenu").hidden);
  await hand.up();
  await page.getByRole("menuitem", { name: entry }).tap();
}

// An iPad's screen, in CSS pixels, at two device pixels to one.
const tablets = [
  { what: "iPad landscape", width: 1024, height: 768 },
  { what: "iPad Air landscape", width: 1180, height: 820 },
  { what: "iPad portrait", width: 768, height: 1024 },
];

test("on an iPad's screen the main window can be reached and every window opens inside the screen", async () => {
  for (const { what, width, height } of tablets) {
    await withPage({ touch: true, dpr: 2, width, height }, async ({ page }) => {
      const view = await page.evaluate(() => ({
        width: document.documentElement.clientWidth, height: window.innerHeight,
        scrollWidth: document.documentElement.scrollWidth, scrollHeight: document.documentElement.scrollHeight,
        dpr: window.devicePixelRatio,
      }));
      assert.deepStrictEqual([view.width, view.height, view.dpr], [width, height, 2], `${what}: the layout viewport`);
      const main = await page.locator("#Form1").boundingBox();
      assert.ok(main.x >= 0 && main.y >= 0, `${what}: the main window starts inside`);
      assert.ok(main.x + main.width <= view.scrollWidth && main.y + main.height <= view.scrollHeight,
        `${what}: the page scrolls to the main window's far corner`);
      // Every control of the main window can be scrolled into the screen.
      const plate = page.locator(control("Image2"));
      await plate.scrollIntoViewIfNeeded();
      const box = await plate.boundingBox();
      assert.ok(box.x >= 0 && box.x + box.width <= width && box.y >= 0 && box.y + box.height <= height, `${what}: the plate`);
      await page.evaluate(() => window.scrollTo(0, 0));

      // Each window, opened by its button or the menu, lies inside the screen.
      const windows = [
        ["#Form2", () => page.locator(control("BitBtn6")).tap()],
        ["#Form3", () => page.locator(control("BitBtn9")).tap()],
        ["#Form4", () => page.locator(control("BitBtn10")).tap()],
        ["#Form5", () => page.locator(control("BitBtn11")).tap()],
        ["Massenspektrum", () => fromMenu(page, "Massenspektrum anzeigen")],
        ["Aufgabe", () => fromMenu(page, "Vorhersage vor dem Lauf …")],
      ];
      for (const [name, open] of windows) {
        await page.evaluate(() => window.scrollTo(0, 0));
        await open();
        // The window that has just opened has the keyboard.
        const r = await page.evaluate(() => {
          const w = document.activeElement.closest(".window");
          const rect = w.getBoundingClientRect();
          w.hidden = true;
          return { id: w.id, left: rect.left, top: rect.top, right: rect.right, bottom: rect.bottom };
        });
        assert.ok(r.left >= 0 && r.top >= 0, `${what}: ${name} starts inside (${JSON.stringify(r)})`);
        assert.ok(r.right <= width && r.bottom <= height, `${what}: ${name} ends inside (${JSON.stringify(r)})`);
      }
    });
  }
});

test("the menu opened by a finger passes the accessibility audit", async () => {
  await withPage({ touch: true, bypassCSP: true }, async ({ page }) => {
    const hand = await finger(page);
    const at = await pointOn(page, "Image2", 200.5, 40.5);
    await hand.down(at.x, at.y);
    await waitUntil(page, () => !document.getElementById("ResultsContextMenu").hidden);
    await hand.up();
    assert.deepStrictEqual(await axeViolations(page), []);
  });
});
