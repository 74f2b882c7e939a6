// The main window's context menu in headless Debian chromium: it opens by a right click on the
// pictures and by the Menu key or Shift+F10 on the controls without a menu of their own, is
// walked by the keyboard and gives the focus back where it was; after a seeded neon run with a
// measured line, "Ergebnisse kopieren" puts the desktop program's text on the clipboard,
// "Ergebnisse speichern …" downloads the desktop program's CSV file (but for the date) and "Bild
// speichern …" downloads a PNG file of the desktop program's picture, pixel for pixel.
"use strict";

const test = require("node:test");
const assert = require("node:assert");
const fs = require("fs");
const { decodePng, firstDifference, runAndMeasureFirstLine, withPage } = require("./harness.js");

const ENTRIES = ["Massenspektrum anzeigen", "Bild speichern …", "Ergebnisse kopieren", "Ergebnisse speichern …",
  "Unbekannte Probe", "Vorhersage vor dem Lauf …", "Aufgabe öffnen …", "Aufgabe speichern …",
  "Messprotokoll drucken …"];
const LAST = ENTRIES.length - 1;

const control = (name) => `#Form1 [data-name="${name}"]`;
const focusedName = (page) => page.evaluate(() => document.activeElement.dataset.name || document.activeElement.textContent);

/** What the menu shows to a screen reader now: null when closed. */
async function shownMenu(page) {
  const menu = page.getByRole("menu", { name: "Ergebnisse" });
  if (!(await menu.isVisible())) return null;
  return {
    entries: await menu.getByRole("menuitem").allTextContents(),
    focused: await page.evaluate(() => document.activeElement.getAttribute("role") === "menuitem" ? document.activeElement.textContent : null),
  };
}

const openings = [
  { how: "a right click on the apparatus picture", open: (page) => page.click(control("Image1"), { button: "right", position: { x: 100, y: 100 } }) },
  { how: "a right click on the plate", open: (page) => page.click(control("Image2"), { button: "right", position: { x: 300, y: 60 } }) },
  ...[["Menu key", "ContextMenu"], ["Shift+F10", "Shift+F10"]].flatMap(([keyName, key]) =>
    [["the start button", "BitBtn4"], ["the B2 scroll bar", "ScrollBar1"], ["the plate", "Image2"], ["the info button", "BitBtn6"]].map(
      ([what, name]) => ({ how: `the ${keyName} on ${what}`, focus: name, open: async (page) => { await page.focus(control(name)); await page.keyboard.press(key); } }))),
  { how: "the Shift+F10 on the selected substance item", focus: "RadioGroup1", open: async (page) => {
    await page.focus(`${control("RadioGroup1")} input:checked`);
    await page.keyboard.press("Shift+F10");
  } },
];

test("the menu opens by a right click on the pictures and by the Menu key or Shift+F10", async () => {
  await withPage({}, async ({ page }) => {
    for (const { how, focus, open } of openings) {
      await open(page);
      // Opened by a key, the first entry is highlighted so that Return alone chooses it.
      assert.deepStrictEqual(await shownMenu(page), { entries: ENTRIES, focused: focus ? ENTRIES[0] : null }, how);
      await page.keyboard.press("Escape");
      assert.strictEqual(await shownMenu(page), null, `${how}: Escape closes it`);
      if (focus) {
        const back = await page.evaluate(() => document.activeElement.closest("[data-name]").dataset.name);
        assert.strictEqual(back, focus, `${how}: the focus is back`);
      }
    }
  });
});

test("a text field keeps the browser's own menu, and a press elsewhere closes ours", async () => {
  await withPage({}, async ({ page }) => {
    await page.focus(control("Edit15"));
    await page.keyboard.press("Shift+F10");
    assert.strictEqual(await shownMenu(page), null, "Shift+F10 in the distance field");
    await page.click(control("Image1"), { button: "right", position: { x: 100, y: 100 } });
    assert.notStrictEqual(await shownMenu(page), null);
    await page.mouse.click(5, 740);
    assert.strictEqual(await shownMenu(page), null, "a press beside the menu");
  });
});

test("the arrows, Home and End walk the menu round; Space and Return choose", async () => {
  await withPage({}, async ({ page }) => {
    await page.focus(control("BitBtn4"));
    await page.keyboard.press("Shift+F10");
    const walk = [["ArrowDown", 1], ["End", LAST], ["ArrowDown", 0], ["ArrowUp", LAST], ["Home", 0],
      ...ENTRIES.map((_, i) => ["ArrowUp", (LAST - i + ENTRIES.length) % ENTRIES.length])];
    for (const [key, entry] of walk) {
      await page.keyboard.press(key);
      assert.strictEqual((await shownMenu(page)).focused, ENTRIES[entry], key);
    }
    await page.keyboard.press(" ");
    assert.strictEqual(await shownMenu(page), null);
    assert.strictEqual(await page.locator("#MassSpectrum").isVisible(), true, "Space on the first entry");
    await page.keyboard.press("Escape");
    assert.strictEqual(await focusedName(page), "BitBtn4", "the spectrum window gives the focus back");
    await page.keyboard.press("ContextMenu");
    await page.keyboard.press("Enter");
    assert.strictEqual(await page.locator("#MassSpectrum").isVisible(), true, "Return on the first entry");
  });
});

// Opened by the pointer, the menu has the keyboard's focus with no entry highlighted, as a
// desktop menu opened by the mouse: the first Down highlights the first entry, the first Up the
// last, and Return or Space chooses only a highlighted entry.
const pointerWalks = [
  { keys: ["ArrowDown", "Enter"], chosen: "Massenspektrum anzeigen" },
  { keys: ["ArrowDown", " "], chosen: "Massenspektrum anzeigen" },
  { keys: ["ArrowUp"], focused: ENTRIES[ENTRIES.length - 1] },
  { keys: ["ArrowDown", "ArrowDown"], focused: ENTRIES[1] },
  { keys: ["End"], focused: ENTRIES[ENTRIES.length - 1] },
  { keys: ["Enter"], focused: null },
  { keys: [" "], focused: null },
];

test("opened by the pointer, the menu takes the keys: Down highlights the first entry, Return chooses it", async () => {
  await withPage({}, async ({ page }) => {
    for (const [i, { keys, chosen, focused }] of pointerWalks.entries()) {
      // On the apparatus picture and on the plate by turns.
      const [where, x, y] = i % 2 === 0 ? ["Image1", 100, 100] : ["Image2", 300, 60];
      await page.click(control(where), { button: "right", position: { x, y } });
      assert.strictEqual(await page.evaluate(() => document.activeElement.getAttribute("role")), "menu", `${keys}: the menu has the focus`);
      for (const key of keys) await page.keyboard.press(key);
      if (chosen) {
        assert.strictEqual(await shownMenu(page), null, `${keys}: the menu has closed`);
        assert.strictEqual(await page.locator("#MassSpectrum").isVisible(), true, `${keys}: ${chosen}`);
        await page.locator("#MassSpectrum .titlebar button").click();
      } else {
        assert.deepStrictEqual(await shownMenu(page), { entries: ENTRIES, focused }, keys.join(" "));
        await page.keyboard.press("Escape");
      }
      assert.strictEqual(await shownMenu(page), null);
    }
  });
});

/** Chooses a menu entry by a right click on the apparatus picture; returns the download. */
async function downloadBy(page, entry) {
  await page.click(control("Image1"), { button: "right", position: { x: 100, y: 100 } });
  const [download] = await Promise.all([
    page.waitForEvent("download"),
    page.getByRole("menuitem", { name: entry }).click(),
  ]);
  return download;
}

test("after a seeded neon run: the copied and saved results and the saved picture equal the desktop program's", async () => {
  const seed = 2026;
  await withPage({}, async ({ page }) => {
    await page.context().grantPermissions(["clipboard-read", "clipboard-write"]);
    const { desktop } = await runAndMeasureFirstLine(page, seed);

    await page.focus(control("BitBtn4"));
    await page.keyboard.press("Shift+F10");
    const copied = page.evaluate(() => new Promise((r) => document.addEventListener("ms-results-copied", r, { once: true })));
    await page.getByRole("menuitem", { name: "Ergebnisse kopieren" }).click();
    await copied;
    const text = await page.evaluate(() => navigator.clipboard.readText());
    assert.strictEqual(text, desktop.resultsTable);
    assert.match(text, /^Substanz\tB2 in mT\tLinie\tMassenzahl\tAnzahl\tgemessene Masse in u\n/);
    assert.strictEqual(await focusedName(page), "BitBtn4", "the focus is back");

    const csv = await downloadBy(page, "Ergebnisse speichern …");
    assert.strictEqual(csv.suggestedFilename(), "Ergebnisse.csv");
    const dated = (text) => text.replace(/^Datum;.*$/m, "Datum;");
    const csvText = fs.readFileSync(await csv.path(), "utf8");
    assert.strictEqual(dated(csvText), dated(desktop.resultsCsv));
    assert.match(csvText, /^Datum;\d\d\.\d\d\.\d{4} \d\d:\d\d\r$/m);

    const download = await downloadBy(page, "Bild speichern …");
    assert.strictEqual(download.suggestedFilename(), "Massenspektrograph.png");
    const bytes = fs.readFileSync(await download.path());
    assert.deepStrictEqual([...bytes.subarray(0, 8)], [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a], "PNG signature");
    assert.strictEqual(bytes.toString("latin1", 12, 16), "IHDR");
    assert.deepStrictEqual([bytes.readUInt32BE(16), bytes.readUInt32BE(20)], [desktop.picture.width, desktop.picture.height]);
    const png = await decodePng(page, bytes);
    assert.strictEqual(firstDifference(png.rgb, desktop.picture.rgb, desktop.picture.width), null);
  });
});
