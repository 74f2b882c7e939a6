// The lesson in headless Debian chromium: a hidden neon sample from the task file to "Prüfen" and
// "Auflösen" with a seeded run (the desktop program's counters), nothing in the page's DOM that
// names the hidden sample, the page after "Auflösen" and "Aufgabe beenden" as a fresh page, the
// prediction's mark over the plate (never in its picture), "Aufgabe speichern …" and "Aufgabe
// öffnen …" with broken files, the task window's keys and its accessibility audit.
"use strict";

const test = require("node:test");
const assert = require("node:assert");
const { axeViolations, desktopRun, field, runToEnd, canvasRgb, firstDifference, waitUntil, holdRunAt, withPage } = require("./harness.js");

const control = (name) => `#Form1 [data-name="${name}"]`;
const taskControl = (name) => `#Task [data-name="${name}"]`;

/** A task file with a hidden sample. */
const taskFile = (substance, seed) =>
  `Massenspektrograph-Aufgabe 1\nProbe: verborgen\nSubstanz: ${substance}\nB2: frei\nStartwert: ${seed}\nFragen: Massenzahlen, Element\n`;

/** What every control of the main window shows a person and a screen reader, but for what a run
 * writes (the counters, the ion number, the pictures) and the mass fields. */
function controlsOf(page) {
  return page.evaluate(() => {
    const shown = {};
    for (const el of document.querySelectorAll("#Form1 [data-name], #Form1 label")) {
      const name = el.dataset.name || "item " + Array.from(el.parentNode.children).indexOf(el);
      shown[name] = {
        text: el.tagName === "INPUT" || el.tagName === "CANVAS" ? "" : el.textContent,
        label: el.getAttribute("aria-label"),
        description: el.getAttribute("aria-description"),
        hidden: el.hidden,
        disabled: Boolean(el.disabled) || el.getAttribute("aria-disabled") === "true" ||
          Array.from(el.querySelectorAll("input")).some((i) => i.disabled),
        top: el.style.top,
        left: el.style.left,
      };
    }
    shown.Edit10.text = document.querySelector('#Form1 [data-name="Edit10"]').value;
    return shown;
  });
}

/**
 * Every text of the page that a person or a screen reader can meet, whether shown now or not:
 * text nodes, the values of fields, and the ARIA names and descriptions, with where each lies.
 * With `informationWindows` false, "Info Ionenquelle" (Form3) and "Info Spektrograph" (Form4)
 * are left out: their fixed texts name substances (the first lists all five alike, the second
 * speaks of mercury), the same whatever the sample, as in the desktop program.
 */
function pageTexts(page, informationWindows = false) {
  return page.evaluate((all) => {
    const skipped = all ? "script" : "#Form3, #Form4, script";
    const found = [];
    const where = (el) => (el.closest("[data-name]") || el).dataset.name || el.id || el.tagName;
    const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
    for (let n = walker.nextNode(); n; n = walker.nextNode())
      if (!n.parentElement.closest(skipped)) found.push([where(n.parentElement), n.textContent]);
    for (const el of document.querySelectorAll("*")) {
      if (el.closest(skipped)) continue;
      for (const a of ["aria-label", "aria-description", "title", "alt"])
        if (el.hasAttribute(a)) found.push([where(el) + " @" + a, el.getAttribute(a)]);
      if ((el.tagName === "INPUT" && el.type === "text") || el.tagName === "TEXTAREA") found.push([where(el) + " value", el.value]);
    }
    return found;
  }, informationWindows);
}

const ELEMENT_NAMES = /\b(Litium|Lithium|Bor|Neon|Magnesium|Quecksilber|Li|Ne|Mg|Hg)\b|\(B\)/;

/** The texts that name an element, or a neon mass number in `unmeasured`. */
async function giveaways(page, unmeasured = []) {
  const massNumber = unmeasured.length ? new RegExp(`(^|[^\\d,])(${unmeasured.join("|")})(?![\\d,])`) : null;
  return (await pageTexts(page)).filter(([, text]) => ELEMENT_NAMES.test(text) || (massNumber && massNumber.test(text)));
}

async function openMenuEntry(page, entry) {
  await page.click(control("Image1"), { button: "right", position: { x: 100, y: 100 } });
  await page.getByRole("menuitem", { name: entry }).click();
}

/** Opens a task file named `name` holding `bytes` through "Aufgabe öffnen …". */
async function openTaskFile(page, name, bytes) {
  const chooser = page.waitForEvent("filechooser");
  await openMenuEntry(page, "Aufgabe öffnen …");
  await (await chooser).setFiles({ name, mimeType: "text/plain", buffer: Buffer.from(bytes) });
}

const feedback = (page) => page.$eval(taskControl("Memo2"), (el) => el.value);
const focusedName = (page) => page.evaluate(() => document.activeElement.dataset.name || null);

test("a hidden neon sample from the task file to Prüfen and Auflösen, its seeded run the desktop program's", async () => {
  const seed = 20261217;
  const desktop = desktopRun(2, 40, seed);
  await withPage({}, async ({ page }) => {
    const fresh = await controlsOf(page);
    const opened = page.evaluate(() => new Promise((r) => document.addEventListener("ms-task-opened", r, { once: true })));
    await openTaskFile(page, "Neon.msaufgabe", taskFile("Neon", seed));
    await opened;
    assert.strictEqual(await page.locator("#Task").isVisible(), true);
    assert.strictEqual(await focusedName(page), "Edit1", "the keyboard starts in the mass numbers");

    // The main window says "Probe X" wherever it named the substance.
    assert.strictEqual(await field(page, "Edit10"), "     Probe X");
    const items = await page.$$eval(`${control("RadioGroup1")} label`, (ls) => ls.filter((l) => !l.hidden).map((l) => l.textContent));
    assert.deepStrictEqual(items, ["Probe X"]);
    assert.strictEqual(await page.$eval(`${control("RadioGroup1")} label:not([hidden])`, (l) => l.style.top),
      await page.$eval(`${control("RadioGroup1")} label`, (l) => l.style.top), "the sample's item stands in the first item's place");
    assert.strictEqual(await page.getAttribute(control("BitBtn4"), "aria-label"), "start (Probe X)");
    assert.strictEqual(await page.getAttribute(control("GroupBox3"), "aria-label"), "Auswertung: Probe X");
    assert.deepStrictEqual(await giveaways(page), [], "before the run");

    await runToEnd(page);
    // The counted lines stand in the neutral box, lightest first: here all three of neon's.
    const counters = [await field(page, "Edit28"), await field(page, "Edit29"), await field(page, "Edit30")];
    assert.deepStrictEqual(counters, desktop.counters, "the task's seeded run is the desktop program's");
    // A line measured by a click: its mass number is no secret any more.
    const plate = await page.locator(control("Image2")).boundingBox();
    await page.mouse.click(plate.x + 282.5, plate.y + 40.5);
    assert.strictEqual(await field(page, "Edit21"), "20,0");
    // The spectrum window, shown during the task, names neither the sample nor a line that was
    // neither counted nor measured.
    await openMenuEntry(page, "Massenspektrum anzeigen");
    await waitUntil(page, () => window.massenspektrograph.spectrum.primitives !== undefined);
    const unmeasured = [21, 22].filter((a, i) => desktop.counters[i + 1] === "0").map(String);
    assert.deepStrictEqual(await giveaways(page, unmeasured), [], "after the run, with the spectrum window");

    // "Prüfen" with wrong answers, by Return in the element field: line by line, no answer given.
    await page.fill(taskControl("Edit1"), "23; abc");
    await page.fill(taskControl("Edit2"), "Na");
    await page.focus(taskControl("Edit2"));
    await page.keyboard.press("Enter");
    const wrong = await feedback(page);
    assert.match(wrong, /^Ihre Messungen: m = 20,0\d u ± 0,\d+ u\.\n/);
    assert.match(wrong, /1\. Eintrag 23: passt zu keiner Linie der Probe\./);
    assert.match(wrong, /2\. Eintrag „abc“ ist keine Zahl\./);
    assert.match(wrong, /Element: „Na“ ist es nicht\./);
    assert.deepStrictEqual(await giveaways(page, unmeasured), [], "after a wrong check");

    // The right answers, "Prüfen" by its button.
    await page.fill(taskControl("Edit1"), "20 22 21");
    await page.fill(taskControl("Edit2"), "Ne");
    await page.click(taskControl("Button2"));
    const right = (await feedback(page)).split("\n");
    assert.deepStrictEqual(right.slice(1), ["1. Eintrag 20: richtig.", "2. Eintrag 22: richtig.", "3. Eintrag 21: richtig.",
      "Alle Isotope gefunden.", "Element: richtig."]);

    // "Auflösen": the answer, and the main window as a fresh page's.
    await page.click(taskControl("Button3"));
    assert.strictEqual(await feedback(page), "Die Probe war Neon (Ne) mit den Massenzahlen 20, 21 und 22.");
    assert.deepStrictEqual(await controlsOf(page), fresh);
    assert.strictEqual(await field(page, "Edit10"), "     Neon (Ne)");
    assert.strictEqual(await page.$eval(taskControl("Button3"), (b) => b.disabled), true, "no task to solve any more");
  });
});

test("Unbekannte Probe by the keyboard: the task window's tab order, Return, Escape, and Aufgabe beenden", async () => {
  await withPage({}, async ({ page }) => {
    const fresh = await controlsOf(page);
    // A seed that chooses lithium, so that the window changes its substance too.
    await page.evaluate(() => { window.massenspektrograph.task.lesson.freshSeed = () => [0, 0]; });
    await page.focus(control("BitBtn4"));
    await page.keyboard.press("Shift+F10");
    for (let i = 0; i < 4; i++) await page.keyboard.press("ArrowDown");
    assert.strictEqual(await page.evaluate(() => document.activeElement.textContent), "Unbekannte Probe");
    await page.keyboard.press("Enter");
    assert.strictEqual(await focusedName(page), "Edit1");
    assert.deepStrictEqual(await giveaways(page), []);
    // Every hidden sample shows the same neutral start button.
    assert.strictEqual(await page.locator(control("BitBtn5")).isVisible(), true, "the neutral start button, lithium hidden");
    // Every text of the page, the information windows' too, is the same for a hidden neon sample.
    const lithiumTexts = await pageTexts(page, true);
    await page.evaluate(() => {
      const ms = window.massenspektrograph;
      ms.main.show(ms.task.lesson.unknownSample(0, 2));
      ms.task.showSample();
    });
    assert.strictEqual(await page.locator(control("BitBtn5")).isVisible(), true, "the neutral start button, neon hidden");
    assert.deepStrictEqual(await pageTexts(page, true), lithiumTexts);
    await page.evaluate(() => {
      const ms = window.massenspektrograph;
      ms.main.show(ms.task.lesson.unknownSample(0, 0));
      ms.task.showSample();
    });
    await page.focus(taskControl("Edit1"));
    assert.strictEqual(await page.$eval(control("Edit5"), (e) => e.value), "40", "B2 stays as it stood");

    // Tab walks the window in its rows' order and comes round; the labels take no stop.
    const cycle = ["Edit1", "Edit2", "Edit3", "Edit4", "Button1", "Button2", "Button3", "Button4", "Memo2", "Memo1", "Edit1"];
    const visited = [];
    for (let i = 0; i < cycle.length; i++) {
      await page.keyboard.press("Tab");
      visited.push(await focusedName(page));
    }
    assert.deepStrictEqual(visited, [...cycle.slice(1), "Edit2"]);
    await page.keyboard.press("Shift+Tab");
    assert.strictEqual(await focusedName(page), "Edit1");

    // Return in a field presses "Prüfen": before a run there is nothing to check against.
    await page.keyboard.type("7");
    await page.keyboard.press("Enter");
    assert.strictEqual(await feedback(page), "Noch kein Lauf mit der Probe: Starten Sie zuerst einen Lauf.");

    // Escape hides the window and gives the keyboard back; the menu entry shows it again.
    await page.keyboard.press("Escape");
    assert.strictEqual(await page.locator("#Task").isVisible(), false);
    await openMenuEntry(page, "Vorhersage vor dem Lauf …");
    assert.strictEqual(await page.locator("#Task").isVisible(), true);
    assert.strictEqual(await page.$eval(taskControl("Edit1"), (e) => e.value), "7", "the fields keep what was typed");

    // "Aufgabe beenden" by Space on its button: neon chosen again, every control as at the start.
    await page.focus(taskControl("Button4"));
    await page.keyboard.press(" ");
    assert.strictEqual(await feedback(page), "Noch nicht geprüft.");
    assert.deepStrictEqual(await controlsOf(page), fresh);

    // Taken up during a neon run, the task ends the run at once: no neon ion flies after it.
    const run = await holdRunAt(page, 3);
    await page.click(control("BitBtn4"));
    await run.held();
    assert.strictEqual(await page.evaluate(() => window.massenspektrograph.main.model.running()), true);
    await openMenuEntry(page, "Unbekannte Probe");
    const flown = await page.evaluate(() => window.massenspektrograph.main.ionsFlown);
    await run.release();
    await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => setTimeout(r, 0))));
    assert.strictEqual(await page.evaluate(() => window.massenspektrograph.main.model.running()), false);
    assert.strictEqual(await page.evaluate(() => window.massenspektrograph.main.ionsFlown), flown);
    assert.strictEqual(await field(page, "Edit1"), "0", "the sample's choice shows ion number 0");
  });
});

test("the prediction is marked over the plate after the run, never in its picture, and compared", async () => {
  const seed = 7;
  const desktop = desktopRun(2, 40, seed);
  await withPage({}, async ({ page }) => {
    await openMenuEntry(page, "Vorhersage vor dem Lauf …");
    assert.strictEqual(await focusedName(page), "Edit3", "without a task the keyboard starts in the prediction");
    for (const [isotope, distance, said] of [
      ["19", "80", "Die Vorhersage braucht eine Massenzahl der gewählten Substanz (20, 21 und 22)."],
      ["20", "2", "Vorhersage: 2 cm liegt nicht auf der Photoplatte (12,5 cm bis 137,25 cm)."],
      ["20", "83", "Vorhersage: Massenzahl 20 bei B2 = 40 mT in 83 cm Abstand. Nach dem Lauf wird sie auf der Photoplatte markiert."],
    ]) {
      await page.fill(taskControl("Edit3"), isotope);
      await page.fill(taskControl("Edit4"), distance);
      await page.focus(taskControl("Edit4"));
      await page.keyboard.press("Enter");
      assert.strictEqual(await feedback(page), said);
    }
    const mark = () => page.evaluate(() => {
      const m = window.massenspektrograph.task.mark;
      return m.hidden ? null : Number(m.dataset.column);
    });
    assert.strictEqual(await mark(), null, "no mark before the run");
    await page.evaluate((s) => window.massenspektrograph.main.model.seed(s), seed);
    await runToEnd(page);
    assert.strictEqual(await mark(), 282);
    const yellow = await page.evaluate(() => Array.from(window.massenspektrograph.task.mark.getContext("2d").getImageData(282, 0, 1, 1).data));
    assert.deepStrictEqual(yellow, [255, 255, 0, 255]);
    assert.match(await feedback(page), /^Vorhersage 83 cm, gemessene Linie \d+(,\d+)? cm: Abweichung -?\d+(,\d+)? cm\.$/);
    // The plate's picture is the desktop program's, pixel for pixel: the mark lies over it.
    const plate = await canvasRgb(page, "Image2");
    assert.strictEqual(firstDifference(plate, desktop.Image2.rgb, desktop.Image2.width), null);
    await page.click(control("BitBtn8"));
    assert.strictEqual(await mark(), null, "Neu takes the mark away");
  });
});

test("Aufgabe speichern … downloads the task file; Aufgabe öffnen … refuses broken files and changes nothing", async () => {
  await withPage({}, async ({ page }) => {
    const save = async () => {
      const download = page.waitForEvent("download");
      await openMenuEntry(page, "Aufgabe speichern …");
      const file = await download;
      assert.strictEqual(file.suggestedFilename(), "Aufgabe.msaufgabe");
      return require("fs").readFileSync(await file.path());
    };
    // Without a task: the chosen substance hidden behind a seed, not named in the file.
    const saved = (await save()).toString("utf8");
    assert.match(saved, /^Massenspektrograph-Aufgabe 1\n/);
    assert.match(saved, /\nProbe: verborgen\n/);
    assert.match(saved, /\nSubstanz: zufällig\n/);
    assert.doesNotMatch(saved, ELEMENT_NAMES);
    // Opened, the file hides neon, the substance chosen when it was saved.
    await openTaskFile(page, "Aufgabe.msaufgabe", saved);
    await waitUntil(page, () => window.massenspektrograph.task.lesson.hidesSample());
    assert.strictEqual(await page.evaluate(() => window.massenspektrograph.task.lesson.solution()),
      "Die Probe war Neon (Ne) mit den Massenzahlen 20, 21 und 22.");
    // Saved during the task, the file is the same task, byte for byte.
    assert.strictEqual((await save()).toString("utf8"), saved);
    await page.keyboard.press("Escape");

    const before = await controlsOf(page);
    const broken = [
      ["an empty file", ""],
      ["another text", "Einkaufsliste\nBrot\n"],
      ["a file too large", taskFile("Neon", 1) + "# " + "x".repeat(9000) + "\n"],
      ["a file that is not UTF-8", Buffer.from([0x4d, 0xff, 0xfe, 0x0a])],
      ["a substance that is none of the five", taskFile("Gold", 1)],
      ["a truncated file", taskFile("Neon", 1).slice(0, 60)],
    ];
    for (const [what, bytes] of broken) {
      const refused = page.evaluate(() => new Promise((r) => document.addEventListener("ms-task-refused", (e) => r(e.detail), { once: true })));
      await openTaskFile(page, "kaputt.msaufgabe", bytes);
      const box = page.getByRole("alertdialog");
      await box.waitFor();
      const text = await page.$eval("#errorbox-text", (el) => el.textContent);
      assert.match(text, /^Die Aufgabe wurde nicht geöffnet:\nkaputt\.msaufgabe\n\n\S/, what);
      assert.strictEqual(await page.$eval("#errorbox-caption", (el) => el.textContent), "Aufgabe öffnen", what);
      await page.keyboard.press("Enter");
      assert.strictEqual(await refused, text, what);
      assert.deepStrictEqual(await controlsOf(page), before, `${what}: nothing changed`);
      assert.strictEqual(await page.evaluate(() => window.massenspektrograph.task.lesson.hidesSample()), true, what);
    }
  });
});

test("the task window passes the accessibility audit, with a hidden sample and without a task", async () => {
  await withPage({ bypassCSP: true }, async ({ page }) => {
    await openMenuEntry(page, "Vorhersage vor dem Lauf …");
    assert.deepStrictEqual(await axeViolations(page), [], "without a task");
    await openMenuEntry(page, "Unbekannte Probe");
    await runToEnd(page);
    await page.click(taskControl("Button2"));
    assert.deepStrictEqual(await axeViolations(page), [], "with a hidden sample after a run and a check");
  });
});
