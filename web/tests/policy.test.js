// The page's Content-Security-Policy in headless Debian chromium: the module's WebAssembly may
// be compiled, no code made from strings may run; the page starts, runs, measures and shows its
// windows and menu under that policy without one refusal, and a refusal would be heard.
"use strict";

const test = require("node:test");
const assert = require("node:assert");
const { openPage, runToEnd, waitUntil, withPage } = require("./harness.js");

/** The policy's directives as {name: [sources]}. */
async function policy(page) {
  const text = await page.$eval('meta[http-equiv="Content-Security-Policy"]', (m) => m.content);
  return Object.fromEntries(text.split(";").map((d) => d.trim().split(/\s+/)).map(([name, ...sources]) => [name, sources]));
}

test("the policy grants compiling WebAssembly and nothing made from strings", async () => {
  await withPage({}, async ({ page }) => {
    const p = await policy(page);
    assert.deepStrictEqual(p["script-src"], ["'self'", "'wasm-unsafe-eval'"]);
    for (const [name, sources] of Object.entries(p))
      for (const refused of ["'unsafe-eval'", "'unsafe-inline'", "*"])
        if (name !== "style-src") assert.ok(!sources.includes(refused), `${name} ${refused}`);
    assert.deepStrictEqual(p["default-src"], ["'self'"]);
  });
});

test("under the policy the page runs, measures and shows its windows and menu without a refusal", async () => {
  // withPage asserts at its end that the policy refused nothing.
  await withPage({}, async ({ page }) => {
    await page.evaluate(() => window.massenspektrograph.main.model.seed(11));
    await runToEnd(page);
    const column = await page.evaluate(() => window.massenspektrograph.main.model.neighbourLine(-1, 1));
    const box = await page.locator('#Form1 [data-name="Image2"]').boundingBox();
    await page.mouse.click(box.x + column + 0.5, box.y + 40.5);
    await page.focus('#Form1 [data-name="BitBtn4"]');
    await page.keyboard.press("Shift+F10");
    await page.keyboard.press("Enter");
    await page.locator("#MassSpectrum").waitFor();
    // The four information windows, each shown by its button (which an open window may cover).
    for (const button of ["BitBtn6", "BitBtn9", "BitBtn10", "BitBtn11"])
      await page.$eval(`#Form1 [data-name="${button}"]`, (el) => el.click());
    for (const form of ["Form2", "Form3", "Form4", "Form5"]) assert.strictEqual(await page.locator(`#${form}`).isVisible(), true, form);
    // The error box of an unreadable distance.
    await page.locator('#Form1 [data-name="Edit15"]').fill("x");
    await page.evaluate(() => window.massenspektrograph.main.measure());
    await page.getByRole("alertdialog").waitFor();
    await page.keyboard.press("Enter");
  });
});

test("code made from strings in the page is refused, and the refusal is heard", async () => {
  const opened = [];
  await assert.rejects(withPage({}, async ({ page, violations }) => {
    // A handler of the page's own (not the driver's evaluation, which the browser exempts).
    await page.evaluate(() => document.addEventListener("keydown", (e) => {
      if (e.key !== "F9") return;
      const attempt = (f) => { try { return f(); } catch (x) { return x.name; } };
      window.msMadeFromStrings = [attempt(() => eval("'ran'")), attempt(() => new Function("return 'ran'")())];
    }));
    await page.keyboard.press("F9");
    assert.deepStrictEqual(await page.evaluate(() => window.msMadeFromStrings), ["EvalError", "EvalError"]);
    // The browser reports a refusal by an event of its own, a moment after the refusal.
    await waitUntil(page, () => window.msPolicyViolations.length >= 2);
    opened.push(await violations());
  }), /what the page's policy refused/);
  assert.deepStrictEqual(opened, [["script-src: eval", "script-src: eval"]]);
});

test("a browser that may not compile the module shows why the program does not start", async () => {
  // As Safari before 16, which knows no 'wasm-unsafe-eval', treats the page's policy.
  const { page, address, violations, close } = await openPage();
  try {
    await page.route(address, async (route) => {
      const response = await route.fetch();
      const body = (await response.text()).replace("script-src 'self' 'wasm-unsafe-eval';", "script-src 'self';");
      assert.notStrictEqual(body, await response.text(), "the policy in the page");
      await route.fulfill({ response, body });
    });
    await page.reload();
    const message = page.getByRole("alert");
    await message.waitFor({ state: "visible" });
    assert.match(await message.textContent(), /^Massenspektrograph startet in diesem Browser nicht\. .*Safari ab Version 16/);
    assert.strictEqual(await page.locator("#desktop").innerHTML(), "");
    assert.ok((await violations()).includes("script-src: wasm-eval"), "the policy refused compiling");
  } finally {
    await close();
  }
});

test("where the program starts, the message never shows", async () => {
  await withPage({}, async ({ page }) => {
    // Not merely not yet: the rule that would show it no longer applies.
    assert.strictEqual(await page.locator(".startfailed").isVisible(), false);
    assert.strictEqual(await page.evaluate(() => document.querySelector("#desktop:empty ~ .startfailed")), null);
    assert.strictEqual(await page.$eval(".startfailed", (p) => getComputedStyle(p).display), "none");
  });
});
