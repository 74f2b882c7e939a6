// The window "Info Filter" in headless chromium: a table of settings of its four scroll bars
// whose fields and picture equal the desktop program's pixel for pixel.
"use strict";

const test = require("node:test");
const assert = require("node:assert");
const { desktopFilter, openPage, canvasRgb, firstDifference } = require("./harness.js");

// ScrollBar1 .. ScrollBar4: speed in 1000 m/s, mass number, B in 0.01 mT, E in V/m.
const SETTINGS = [
  { name: "the pass speed flies straight", bars: [80, 1, 125, 100] },
  { name: "faster ions bend towards the plate", bars: [85, 1, 125, 100] },
  { name: "a heavy slow ion", bars: [40, 200, 125, 100] },
  { name: "no magnetic field", bars: [80, 20, 0, 100] },
  { name: "no electric field", bars: [150, 7, 300, 0] },
  { name: "no field at all", bars: [10, 1, 0, 0] },
];

test("filter settings: fields and picture equal the desktop program's", async () => {
  const { page, errors, close } = await openPage();
  try {
    await page.click('#Form1 [data-name="BitBtn6"]');
    for (const s of SETTINGS) {
      const desktop = desktopFilter(s.bars);
      await page.evaluate((bars) => {
        const w = window.massenspektrograph.secondary.Form2;
        bars.forEach((v, i) => {
          const name = `ScrollBar${i + 1}`;
          w.control(name).msSet(v);
          w.onScroll(name, v);
        });
      }, s.bars);
      const fields = [];
      for (const f of ["Edit1", "Edit2", "Edit3", "Edit4"])
        fields.push(await page.$eval(`#Form2 [data-name="${f}"]`, (el) => el.value));
      assert.deepStrictEqual(fields, desktop.fields, s.name);
      const shown = await canvasRgb(page, "Image1", "Form2");
      assert.strictEqual(firstDifference(shown, desktop.Image1.rgb, desktop.Image1.width), null, s.name);
    }
    assert.deepStrictEqual(errors, []);
  } finally {
    await close();
  }
});
