// "Messprotokoll drucken …" in headless Debian chromium: the entry is the menu's last, as on the
// desktop, and is chosen by the pointer and by the keyboard; chromium's print to PDF (which
// prints with the print style sheet, as the print dialog does) gives exactly one A4 page holding
// the title, the substance line, the desktop program's results table cell by cell, the name
// and date lines; a hidden sample's protocol names no element and no mass number the run did
// not count; the screen is the same before and after; axe-core finds nothing on the screen nor
// in the printed section. The browser's print dialog itself is replaced by a counter, since
// headless chromium keeps a page it was asked to print busy.
"use strict";

const test = require("node:test");
const assert = require("node:assert");
const fs = require("fs");
const os = require("os");
const path = require("path");
const { execFileSync } = require("child_process");
const { axeViolations, firstDifference, runAndMeasureFirstLine, runToEnd, waitUntil, withPage } = require("./harness.js");

const ENTRY = "Messprotokoll drucken …";
const control = (name) => `#Form1 [data-name="${name}"]`;

/**
 * Replaces the print dialog by a counter of the calls, window.msPrints, and counts the page's
 * reports that it has printed, window.msPrinted. The entry prints at once, within the key's or
 * click's own event: a listener added only for it could come too late, and the wait then hang.
 */
const countPrints = (page) => page.evaluate(() => {
  window.msPrints = 0;
  window.print = () => { window.msPrints += 1; };
  window.msPrinted = 0;
  document.addEventListener("ms-protocol-printed", () => { window.msPrinted += 1; });
});
const prints = (page) => page.evaluate(() => window.msPrints);
/** Waits until the page has reported its `n`th print. */
const printedTimes = (page, n) => waitUntil(page, (count) => window.msPrinted >= count, n);

/** Chooses the entry by a right click on the apparatus picture, and waits until it has printed. */
async function printByPointer(page) {
  const before = await page.evaluate(() => window.msPrinted);
  await page.click(control("Image1"), { button: "right", position: { x: 100, y: 100 } });
  await page.getByRole("menuitem", { name: ENTRY }).click();
  await printedTimes(page, before + 1);
}

/** The page printed to PDF as chromium's print does: {pages, width, height (points), text}. */
async function printedPdf(page) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "ms-protocol-"));
  try {
    const file = path.join(dir, "Messprotokoll.pdf");
    fs.writeFileSync(file, await page.pdf({ preferCSSPageSize: true, printBackground: true }));
    const info = execFileSync("pdfinfo", [file], { encoding: "utf8" });
    const [, width, height] = info.match(/^Page size:\s+([\d.]+) x ([\d.]+) pts/m);
    return {
      pages: Number(info.match(/^Pages:\s+(\d+)/m)[1]),
      width: Number(width),
      height: Number(height),
      text: execFileSync("pdftotext", ["-layout", file, "-"], { encoding: "utf8" }).replace(/[ \t]+/g, " "),
    };
  } finally {
    fs.rmSync(dir, { recursive: true });
  }
}

/** One A4 page: 210 mm × 297 mm, 595.3 × 841.9 points, within a point. */
function assertOneA4Page(pdf) {
  assert.strictEqual(pdf.pages, 1, "pages");
  assert.ok(Math.abs(pdf.width - 595.3) < 1 && Math.abs(pdf.height - 841.9) < 1, `A4: ${pdf.width} × ${pdf.height} pt`);
}

const today = (page) => page.evaluate(() => {
  const now = new Date();
  const two = (n) => String(n).padStart(2, "0");
  return `${two(now.getDate())}.${two(now.getMonth() + 1)}.${now.getFullYear()}`;
});

test("the entry is the menu's last, as on the desktop; by the keyboard the screen stays as it was", async () => {
  await withPage({}, async ({ page, address, requests }) => {
    await countPrints(page);
    await page.click(control("Image1"), { button: "right", position: { x: 100, y: 100 } });
    const entries = await page.getByRole("menu", { name: "Ergebnisse" }).getByRole("menuitem").allTextContents();
    assert.strictEqual(entries[entries.length - 1], ENTRY);
    await page.keyboard.press("Escape");

    await page.focus(control("BitBtn4"));
    const before = await page.screenshot({ fullPage: true });
    await page.keyboard.press("Shift+F10");
    await page.keyboard.press("End");
    assert.strictEqual(await page.evaluate(() => document.activeElement.textContent), ENTRY);
    await page.keyboard.press("Enter");
    await printedTimes(page, 1);
    assert.strictEqual(await prints(page), 1, "Return printed once");
    assert.strictEqual(await page.evaluate(() => document.activeElement.dataset.name), "BitBtn4", "the focus is back");
    assert.ok((await page.screenshot({ fullPage: true })).equals(before), "the screen after printing");
    assertOneA4Page(await printedPdf(page));
    assert.ok((await page.screenshot({ fullPage: true })).equals(before), "the screen after the PDF");

    await printByPointer(page);
    assert.strictEqual(await prints(page), 2, "a click printed once more");
    assert.deepStrictEqual(requests.filter((r) => !r.startsWith(address)), [], "nothing asked from elsewhere");
  });
});

test("after a seeded neon run: one A4 page with the title, the substance line, the desktop program's table, name and date", async () => {
  const seed = 2026;
  await withPage({ bypassCSP: true }, async ({ page }) => {
    await countPrints(page);
    const { desktop } = await runAndMeasureFirstLine(page, seed);

    await printByPointer(page);
    const pdf = await printedPdf(page);
    assertOneA4Page(pdf);
    const lines = pdf.text.split("\n").map((l) => l.trim());
    assert.ok(lines.includes("Messprotokoll Massenspektrograph"), pdf.text);
    assert.ok(lines.includes("Substanz: Neon (Ne) B2 = 40 mT E = 100 V/m B = 1,25 mT"), pdf.text);
    assert.ok(lines.includes("Messwerte") && lines.includes("Massenspektrum"), pdf.text);
    // Every row of the desktop program's copied table, its cells in order on one line.
    for (const row of desktop.resultsTable.trimEnd().split("\n"))
      assert.ok(lines.includes(row.split("\t").filter(Boolean).join(" ")), `row "${row}" in:\n${pdf.text}`);
    assert.match(desktop.resultsTable, /\t20,0\n/, "the measured line's mass is in the table");
    assert.ok(lines.includes("Name: ________________________________"), pdf.text);
    assert.ok(lines.includes(`Datum: ${await today(page)}`), pdf.text);
    assert.ok(!/Vorhersage/.test(pdf.text), "no prediction was made");
    // The apparatus with the plate, pixel for pixel the desktop program's picture, enlarged by
    // nearest neighbour.
    const printed = await page.$eval(".protocolpage canvas.apparatus", (c) => {
      const rgba = c.getContext("2d").getImageData(0, 0, c.width, c.height).data;
      const rgb = [];
      for (let i = 0; i < rgba.length; i += 4) rgb.push(rgba[i], rgba[i + 1], rgba[i + 2]);
      return { width: c.width, height: c.height, rgb };
    });
    assert.deepStrictEqual([printed.width, printed.height], [desktop.picture.width, desktop.picture.height]);
    assert.strictEqual(firstDifference(Buffer.from(printed.rgb), desktop.picture.rgb, printed.width), null);

    assert.deepStrictEqual(await axeViolations(page), [], "the screen after printing");
    await page.emulateMedia({ media: "print" });
    assert.strictEqual(await page.locator(".protocolpage").isVisible(), true, "the protocol in print");
    assert.strictEqual(await page.locator("#desktop").isVisible(), false, "the windows not in print");
    assert.strictEqual(await page.$eval(".protocolpage canvas.apparatus", (c) => getComputedStyle(c).imageRendering), "pixelated");
    assert.deepStrictEqual(await axeViolations(page), [], "the printed protocol");
    await page.emulateMedia({ media: "screen" });
    assert.strictEqual(await page.locator(".protocolpage").isVisible(), false, "the protocol not on the screen");
  });
});

const ELEMENT_NAMES = /\b(Litium|Lithium|Bor|Neon|Magnesium|Quecksilber|Li|Ne|Mg|Hg)\b|\(B\)/;
const MERCURY = [196, 198, 199, 200, 201, 202, 204];

test("a hidden mercury sample's protocol names no element and no mass number its run did not count", async () => {
  await withPage({}, async ({ page }) => {
    await countPrints(page);
    // Seed 3 counts no ion of Hg-196 at 250 mT: its mass number must appear nowhere.
    const file = "Massenspektrograph-Aufgabe 1\nProbe: verborgen\nSubstanz: Quecksilber\nB2: 250\nStartwert: 3\nFragen: Massenzahlen, Element\n";
    const opened = page.evaluate(() => new Promise((r) => document.addEventListener("ms-task-opened", r, { once: true })));
    const chooser = page.waitForEvent("filechooser");
    await page.click(control("Image1"), { button: "right", position: { x: 100, y: 100 } });
    await page.getByRole("menuitem", { name: "Aufgabe öffnen …" }).click();
    await (await chooser).setFiles({ name: "Probe.msaufgabe", mimeType: "text/plain", buffer: Buffer.from(file) });
    await opened;
    await runToEnd(page);

    await printByPointer(page);
    const pdf = await printedPdf(page);
    assertOneA4Page(pdf);
    assert.match(pdf.text, /Substanz: Probe X B2 = 250 mT/);
    assert.doesNotMatch(pdf.text, ELEMENT_NAMES);
    // The table's mass numbers are those of counted lines; the others stay unnamed.
    const rows = pdf.text.split("\n").map((l) => l.trim()).filter((l) => l.startsWith("Probe X "));
    assert.ok(rows.length >= 1 && rows.length < MERCURY.length, `rows:\n${pdf.text}`);
    const shown = rows.map((r) => Number(r.split(" ")[4]));
    for (const massNumber of MERCURY)
      if (!shown.includes(massNumber)) assert.ok(!new RegExp(`(^|\\D)${massNumber}(\\D|$)`).test(pdf.text), `${massNumber} in:\n${pdf.text}`);
  });
});

test("after runs of all five substances and a prediction the protocol is still one A4 page, its foot included", async () => {
  await withPage({}, async ({ page }) => {
    await countPrints(page);
    for (let item = 0; item < 5; item++) {
      await page.click(`${control("RadioGroup1")} label >> nth=${item}`);
      if (item === 4) {
        // Mercury's line 202 predicted at 100 cm (the choice of mercury has set B2 to 250 mT).
        await page.click(control("Image1"), { button: "right", position: { x: 100, y: 100 } });
        await page.getByRole("menuitem", { name: "Vorhersage vor dem Lauf …" }).click();
        await page.fill('#Task [data-name="Edit3"]', "202");
        await page.fill('#Task [data-name="Edit4"]', "100");
        await page.click('#Task [data-name="Button1"]');
        await page.click("#Task .titlebar button");
      }
      await runToEnd(page);
    }
    await printByPointer(page);
    const pdf = await printedPdf(page);
    assertOneA4Page(pdf);
    const lines = pdf.text.split("\n").map((l) => l.trim());
    const rows = lines.filter((l) => /^(Litium \(Li\)|Bor \(B\)|Neon \(Ne\)|Magnesium \(Mg\)|Quecksilber \(Hg\)) \d+ \d /.test(l));
    assert.strictEqual(rows.length, 2 + 2 + 3 + 3 + 7, `every line of every substance:\n${pdf.text}`);
    assert.ok(lines.some((l) => /^Vorhersage: Vorhersage 100 cm, gemessene Linie \d+(,\d+)? cm: Abweichung -?\d+(,\d+)? cm\.$/.test(l)), pdf.text);
    assert.ok(lines.includes("Name: ________________________________"), pdf.text);
    assert.ok(lines.includes(`Datum: ${await today(page)}`), pdf.text);
  });
});
