// The page in headless Debian chromium: what a person sees and does in the main window, and a
// seeded neon run whose counters and pictures equal the desktop program's pixel for pixel.
"use strict";

const test = require("node:test");
const assert = require("node:assert");
const { desktopRun, field, runToEnd, canvasRgb, firstDifference, withPage, waitUntil } = require("./harness.js");

/** The plate's client position of column `column`, row `row`. */
async function platePoint(page, column, row = 40) {
  const box = await page.locator('#Form1 [data-name="Image2"]').boundingBox();
  return { x: box.x + column + 0.5, y: box.y + row + 0.5 };
}

test("the page asks only its own folder for anything and starts in the neon state", async () => {
  await withPage({}, async ({ page, address, requests }) => {
    const foreign = requests.filter((url) => !url.startsWith(address) && !url.startsWith("data:"));
    assert.deepStrictEqual(foreign, []);
    assert.strictEqual(await field(page, "Edit10"), "     Neon (Ne)");
    assert.strictEqual(await field(page, "Edit5"), "40");
    assert.strictEqual(await page.locator('#Form1 [data-name="BitBtn4"]').isVisible(), true);
    assert.strictEqual(await page.locator('#Form1 [data-name="BitBtn2"]').isVisible(), false);
    assert.strictEqual(await page.$eval('#Form1 [data-name="Image2"]', (el) => el.style.left), "249px");
    assert.strictEqual(await page.evaluate(() => document.cookie), "");
    assert.strictEqual(await page.evaluate(() => localStorage.length + sessionStorage.length), 0);
  });
});

test("a seeded neon run at 40 mT: counters, apparatus and plate equal the desktop program's", async () => {
  const seed = 2026;
  const desktop = desktopRun(2, 40, seed);
  await withPage({}, async ({ page }) => {
    await page.evaluate((s) => window.massenspektrograph.main.model.seed(s), seed);
    await runToEnd(page);
    const counters = [await field(page, "Edit19"), await field(page, "Edit20"), await field(page, "Edit22")];
    assert.deepStrictEqual(counters, desktop.counters);
    assert.strictEqual(await field(page, "Edit1"), desktop.ionNumber);
    for (const image of ["Image1", "Image2"]) {
      const page_ = await canvasRgb(page, image);
      assert.strictEqual(firstDifference(page_, desktop[image].rgb, desktop[image].width), null, image);
    }
  });
});

test("measuring a line by pointer and by keyboard", async () => {
  await withPage({}, async ({ page }) => {
    const at = await platePoint(page, 282);
    await page.mouse.move(at.x, at.y);
    assert.strictEqual(await field(page, "Edit15"), "83");
    await page.mouse.down();
    await page.mouse.up();
    for (const mass of ["Edit13", "Edit18", "Edit21", "Edit26", "Edit27"])
      assert.strictEqual(await field(page, mass), "20,0", mass);
    // Held down, the distance follows the pointer beyond the plate's left edge, unclamped.
    await page.mouse.down();
    const left = await platePoint(page, -20);
    await page.mouse.move(left.x, left.y);
    assert.strictEqual(await field(page, "Edit15"), "7,5");
    await page.mouse.up();

    // The plate is the last tab stop: Shift+Tab from the first one wraps round to it, and the
    // focus arriving by the keyboard points the measuring cursor at its column.
    await page.focus('#Form1 [data-name="Edit1"]');
    await page.keyboard.press("Shift+Tab");
    assert.strictEqual(await page.evaluate(() => document.activeElement.dataset.name), "Image2");
    const keys = [
      { key: "Home", distance: "12,5" },
      { key: "ArrowRight", distance: "12,75" },
      { key: "PageDown", distance: "15,25" },
      { key: "End", distance: "137,25" },
      { key: "PageUp", distance: "134,75" },
    ];
    for (const k of keys) {
      await page.keyboard.press(k.key);
      assert.strictEqual(await field(page, "Edit15"), k.distance, k.key);
    }
    await page.keyboard.press("Home");
    for (let i = 0; i < 282; i++) await page.keyboard.press("ArrowRight");
    assert.strictEqual(await field(page, "Edit15"), "83");
    await page.locator('#Form1 [data-name="Edit21"]').fill("");
    await page.focus('#Form1 [data-name="Image2"]');
    await page.keyboard.press("Enter");
    assert.strictEqual(await field(page, "Edit21"), "20,0");
  });
});

test("a typed distance that is no number gives the error box with the program's text", async () => {
  await withPage({}, async ({ page }) => {
    const at = await platePoint(page, 100);
    await page.mouse.move(at.x, at.y);
    const cases = [
      { typed: "82.75", text: "'82.75' is not a valid floating point value." },
      { typed: "", text: "'' is not a valid floating point value." },
      { typed: "abc", text: "'abc' is not a valid floating point value." },
    ];
    for (const c of cases) {
      await page.locator('#Form1 [data-name="Edit15"]').fill(c.typed);
      // A click with no movement before it reads the typed text.
      await page.mouse.down();
      await page.mouse.up();
      const box = page.getByRole("alertdialog");
      await box.waitFor();
      assert.strictEqual(await page.locator("#errorbox-text").textContent(), c.text);
      assert.strictEqual(await page.evaluate(() => document.activeElement.textContent), "OK");
      await page.keyboard.press("Enter");
      await box.waitFor({ state: "detached" });
      assert.strictEqual(await field(page, "Edit21"), "", "the mass fields keep their text");
    }
  });
});

test("Abbruch during a run ends it after the ion shown; Neu works mid-run; the controls come back", async () => {
  await withPage({}, async ({ page }) => {
    // Mercury at B2 = 1 mT: each ion at the pass speed flies a circle of about two million
    // steps, so the run is still going when the clicks arrive.
    await page.check('#Form1 input[name="RadioGroup1"][value="4"]');
    await page.focus('#Form1 [data-name="ScrollBar1"]');
    await page.keyboard.press("Home");
    assert.strictEqual(await field(page, "Edit5"), "1");
    // The ion number shown when the page handles the click on "Abbruch".
    await page.$eval('#Form1 [data-name="BitBtn7"]', (el) => el.addEventListener("click", () => {
      window.shownAtCancel = Number(document.querySelector('#Form1 [data-name="Edit1"]').value);
    }));
    const centre = async (name) => {
      const box = await page.locator(`#Form1 [data-name="${name}"]`).boundingBox();
      return [box.x + box.width / 2, box.y + box.height / 2];
    };
    const [neu, cancel] = [await centre("BitBtn8"), await centre("BitBtn7")];
    const ended = page.evaluate(() => new Promise((r) => document.addEventListener("ms-run-ended", r, { once: true })));
    await page.click('#Form1 [data-name="BitBtn5"]');
    await waitUntil(page, () => Number(document.querySelector('#Form1 [data-name="Edit1"]').value) >= 2);
    assert.strictEqual(await page.$eval('#Form1 [data-name="ScrollBar1"]', (el) => el.getAttribute("aria-disabled")), "true");
    assert.strictEqual(await page.locator('#Form1 input[name="RadioGroup1"]').first().isDisabled(), true);
    await page.mouse.click(...neu);
    await page.mouse.click(...cancel);
    await ended;
    const last = Number(await field(page, "Edit1"));
    const shown = await page.evaluate(() => window.shownAtCancel);
    assert.ok(last < 200, `the run went on to ${last}`);
    assert.strictEqual(last, shown, "the run ends after the ion shown when Abbruch is handled");
    assert.strictEqual(await page.$eval('#Form1 [data-name="ScrollBar1"]', (el) => el.getAttribute("aria-disabled")), "false");
    assert.strictEqual(await page.locator('#Form1 input[name="RadioGroup1"]').first().isDisabled(), false);
  });
});

test("the keyboard: Tab visits the visible controls in the rows' order; keys move B2 and the substance", async () => {
  await withPage({}, async ({ page }) => {
    const rows = await page.evaluate(() => JSON.parse(window.massenspektrograph.api.rowsJson()).windows[0]);
    const visited = [];
    await page.focus('#Form1 [data-name="Edit1"]');
    for (let i = 0; i < 40; i++) {
      visited.push(await page.evaluate(() => document.activeElement.closest("[data-name]").dataset.name));
      await page.keyboard.press("Tab");
    }
    const expected = await page.evaluate((sequence) => sequence.filter((name) => {
      const el = document.querySelector(`#Form1 [data-name="${name}"]`);
      return el && el.offsetParent !== null && el.getAttribute("role") !== "group";
    }), rows.tabSequence);
    const from = expected.indexOf("Edit1");
    const cycle = expected.slice(from).concat(expected.slice(0, from));
    assert.deepStrictEqual(visited.slice(0, cycle.length), cycle);

    await page.focus('#Form1 [data-name="ScrollBar1"]');
    const keys = [["ArrowRight", "41"], ["PageDown", "42"], ["ArrowLeft", "41"], ["End", "400"], ["Home", "1"]];
    for (const [key, b2] of keys) {
      await page.keyboard.press(key);
      assert.strictEqual(await field(page, "Edit5"), b2, key);
    }
    await page.focus('#Form1 input[name="RadioGroup1"]:checked');
    await page.keyboard.press("ArrowDown");
    assert.strictEqual(await field(page, "Edit10"), " Magnesium (Mg)");
    assert.strictEqual(await field(page, "Edit5"), "40");
    await page.keyboard.press("ArrowDown");
    await page.keyboard.press("ArrowDown");
    assert.strictEqual(await field(page, "Edit10"), "     Litium (Li)", "after the last comes the first");
    assert.strictEqual(await page.locator('#Form1 [data-name="BitBtn2"]').isVisible(), true);
  });
});

test("the pictures stay crisp at device pixel ratios 1, 1.5 and 2", async () => {
  for (const dpr of [1, 1.5, 2]) {
    await withPage({ dpr }, async ({ page }) => {
      const style = await page.$eval('#Form1 [data-name="Image1"]', (el) => getComputedStyle(el).imageRendering);
      assert.ok(style === "pixelated" || style === "crisp-edges", `${dpr}: ${style}`);
      const shot = await page.locator('#Form1 [data-name="Image1"]').screenshot();
      assert.ok(shot.length > 0);
      const size = await page.$eval('#Form1 [data-name="Image1"]', (el) => [el.width, el.getBoundingClientRect().width]);
      assert.deepStrictEqual(size, [625, 625], `${dpr}: one picture pixel per CSS pixel`);
    });
  }
});


test("the information windows: shown by their buttons, in front, closing only hides them", async () => {
  await withPage({}, async ({ page }) => {
    const cases = [
      { button: "BitBtn9", form: "Form3", caption: "Info Ionenquelle" },
      { button: "BitBtn10", form: "Form4", caption: "Info Massenspektrograph" },
      { button: "BitBtn11", form: "Form5", caption: "KALMIROX" },
    ];
    for (const c of cases) {
      const win = page.locator(`#${c.form}`);
      assert.strictEqual(await win.isVisible(), false, `${c.form} hidden at start`);
      await page.click(`#Form1 [data-name="${c.button}"]`);
      await page.click(`#Form1 [data-name="${c.button}"]`);
      assert.strictEqual(await page.locator(`section#${c.form}`).count(), 1, "pressed twice, one window");
      assert.strictEqual(await win.isVisible(), true);
      assert.strictEqual(await page.locator(`#${c.form}-caption`).textContent(), c.caption);
      await page.click(`#${c.form} button[aria-label="Schließen"]`);
      assert.strictEqual(await win.isVisible(), false, `${c.form} hidden after closing`);
      assert.strictEqual(await page.evaluate(() => document.activeElement.dataset.name), c.button);
    }
    // The laboratory photograph is drawn from the module's picture, not left blank.
    await page.click('#Form1 [data-name="BitBtn10"]');
    const distinct = await page.$eval('#Form4 [data-name="Image2"]', (c) => {
      const d = c.getContext("2d").getImageData(0, 0, c.width, c.height).data;
      const seen = new Set();
      for (let i = 0; i < d.length; i += 4) seen.add((d[i] << 16) | (d[i + 1] << 8) | d[i + 2]);
      return seen.size;
    });
    assert.ok(distinct > 16, `${distinct} colours in the photograph`);
  });
});
