// An accessibility audit of the page with axe-core: no violation of the WCAG 2 A and AA rules
// in the main window, at its start and after a run, nor in the error box. One rule is left out:
// colour contrast. The window's colours are its own (red on yellow for the ion number, lime and
// yellow on gray for the fields and the information buttons), the same as the desktop
// program's, and several of them fall below the AA ratio.
"use strict";

const test = require("node:test");
const assert = require("node:assert");
const { axeViolations: violations, openPage, runToEnd } = require("./harness.js");

test("axe-core finds no WCAG 2 A or AA violation in the main window and the error box", async () => {
  const { page, close } = await openPage({ bypassCSP: true });
  try {
    assert.deepStrictEqual(await violations(page), [], "at start");
    await page.evaluate(() => window.massenspektrograph.main.model.seed(1));
    await runToEnd(page);
    assert.deepStrictEqual(await violations(page), [], "after a neon run");
    await page.locator('#Form1 [data-name="Edit15"]').fill("x");
    await page.evaluate(() => window.massenspektrograph.main.measure());
    await page.getByRole("alertdialog").waitFor();
    assert.deepStrictEqual(await violations(page), [], "with the error box");
  } finally {
    await close();
  }
});
