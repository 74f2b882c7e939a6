// The WebAssembly module under node, without a browser: the rows it hands the view, and a
// seeded run whose counters equal the desktop program's for the same seed.
"use strict";

const test = require("node:test");
const assert = require("node:assert");
const path = require("path");
const { SITE, desktopRun } = require("./harness.js");

const load = () => require(path.join(SITE, "massenspektrograph.js"))();

test("the rows name the five windows and the spectrum window, the main window with its tab order", async () => {
  const api = await load();
  const windows = JSON.parse(api.rowsJson()).windows;
  assert.deepStrictEqual(windows.map((w) => w.name), ["Form1", "Form2", "Form3", "Form4", "Form5", "MassSpectrum"]);
  assert.strictEqual(windows[0].tabSequence[0], "BitBtn1");
  assert.strictEqual(windows[0].tabSequence.at(-1), "Image2");
});

test("the creation handler leaves the window in its neon state", async () => {
  const api = await load();
  const w = new api.MainWindow();
  const changes = JSON.parse(w.create());
  assert.strictEqual(changes.texts.Edit10, "     Neon (Ne)");
  assert.strictEqual(changes.texts.Edit5, "40");
  assert.strictEqual(changes.lefts.Image2, 249);
  assert.strictEqual(changes.visible.BitBtn4, true);
  assert.strictEqual(changes.visible.GroupBox1, false);
  assert.strictEqual(changes.selected.RadioGroup1, 2);
  w.delete();
});

test("choosing a substance, the same one again, B2 and Neu", async () => {
  const api = await load();
  const w = new api.MainWindow();
  w.create();
  const cases = [
    { what: "mercury sets B2 to 250", act: () => w.choose(4), texts: { Edit5: "250", Edit10: "Quecksilber(Hg)", Edit1: "0" } },
    { what: "mercury again does nothing", act: () => w.choose(4), texts: undefined },
    { what: "boron sets 40 again", act: () => w.choose(1), texts: { Edit5: "40", Edit10: "       Bor (B)" } },
    { what: "B2 beyond its end stops at 400", act: () => w.setB2(1000), texts: { Edit5: "400" } },
    { what: "B2 at the same place does nothing", act: () => w.setB2(400), texts: undefined },
    { what: "Neu keeps B2", act: () => w.renew(), texts: { Edit1: "0" } },
  ];
  for (const c of cases) {
    const changes = JSON.parse(c.act());
    if (c.texts === undefined) assert.deepStrictEqual(changes, {}, c.what);
    else for (const [name, text] of Object.entries(c.texts)) assert.strictEqual(changes.texts[name], text, c.what);
  }
  assert.strictEqual(w.b2(), 400);
  w.delete();
});

test("the plate: distance, mass, and the conversion error's text", async () => {
  const api = await load();
  const w = new api.MainWindow();
  w.create();
  const cases = [
    { column: 282, distance: "83", mass: "20,0" },
    { column: 0, distance: "12,5" },
    { column: 499, distance: "137,25" },
    { column: -70, distance: "-5" },
  ];
  for (const c of cases) {
    assert.strictEqual(JSON.parse(w.plateMove(c.column)).texts.Edit15, c.distance);
    if (c.mass) assert.strictEqual(JSON.parse(w.plateClick(c.distance)).texts.Edit21, c.mass);
  }
  for (const text of ["", "82.75", "abc"])
    assert.deepStrictEqual(JSON.parse(w.plateClick(text)), { error: `'${text}' is not a valid floating point value.` });
  w.delete();
});

test("a seeded neon run at 40 mT counts as the desktop program's", async () => {
  const seed = 2026;
  const desktop = desktopRun(2, 40, seed);
  const api = await load();
  const w = new api.MainWindow();
  w.create();
  w.seed(seed);
  let changes = JSON.parse(w.start());
  let ions = 0;
  while (changes.running) {
    changes = JSON.parse(w.flyNextIon());
    ions++;
  }
  assert.strictEqual(ions, 200);
  assert.deepStrictEqual(w.counters().map(String), desktop.counters);
  assert.deepStrictEqual(changes.enabled, { ScrollBar1: true, RadioGroup1: true });
  w.delete();
});
