// Where the page's time goes during a seeded run, by hand (never part of the test run):
//   node web/bench/profile.js [ITEM] [B2] [SEED] [--ions=N]
// Records chromium's CPU profile (through its DevTools protocol) over one run in a fresh page
// and prints the functions with the most time of their own, the module's included (its
// functions show as wasm-function[N] unless the module keeps its names).
"use strict";

const { openPage } = require("../tests/harness.js");

function option(name, fallback) {
  const arg = process.argv.find((a) => a.startsWith(`--${name}=`));
  return arg ? Number(arg.split("=")[1]) : fallback;
}

(async () => {
  const [item, b2, seed] = process.argv.slice(2).filter((a) => !a.startsWith("--")).map(Number);
  const ions = option("ions", 0);
  const { page, close } = await openPage();
  try {
    const cdp = await page.context().newCDPSession(page);
    await cdp.send("Profiler.enable");
    await cdp.send("Profiler.setSamplingInterval", { interval: 100 });
    await page.evaluate(([item, b2, seed]) => {
      const main = window.massenspektrograph.main;
      main.show(main.model.choose(item));
      main.show(main.model.setB2(b2));
      main.model.seed(seed);
    }, [item ?? 2, b2 ?? 40, seed ?? 2026]);
    const traceEvents = [];
    const tracing = option("trace", 0) > 0;
    if (tracing) {
      cdp.on("Tracing.dataCollected", (d) => traceEvents.push(...d.value));
      await cdp.send("Tracing.start", { categories: "devtools.timeline,blink,cc,gpu,viz,toplevel", transferMode: "ReportEvents" });
    }
    await cdp.send("Profiler.start");
    const ms = await page.evaluate((ions) => new Promise((resolve) => {
      const main = window.massenspektrograph.main;
      const t0 = performance.now();
      if (ions > 0) {
        const stopAt = () => {
          if (Number(main.control("Edit1").value) >= ions) main.control("BitBtn7").click();
          else setTimeout(stopAt, 1);
        };
        stopAt();
      }
      document.addEventListener("ms-run-ended", () => resolve(performance.now() - t0), { once: true });
      main.start();
    }), ions);
    const { profile } = await cdp.send("Profiler.stop");
    if (tracing) {
      const done = new Promise((r) => cdp.once("Tracing.tracingComplete", r));
      await cdp.send("Tracing.end");
      await done;
      const byName = new Map();
      for (const e of traceEvents) {
        if (e.ph !== "X" || !e.dur) continue;
        const key = `${e.name} (${e.tid})`;
        const [n, t] = byName.get(key) || [0, 0];
        byName.set(key, [n + 1, t + e.dur / 1000]);
      }
      for (const [key, [n, t]] of [...byName.entries()].sort((a, b) => b[1][1] - a[1][1]).slice(0, 40))
        console.log(`trace ${t.toFixed(1).padStart(8)} ms ${String(n).padStart(6)}x  ${key}`);
    }
    const self = new Map();
    const byId = new Map(profile.nodes.map((n) => [n.id, n]));
    const dt = profile.timeDeltas;
    profile.samples.forEach((id, i) => {
      const n = byId.get(id);
      const f = n.callFrame;
      const key = `${f.functionName || "(anonymous)"} ${f.url.split("/").pop()}:${f.lineNumber}`;
      self.set(key, (self.get(key) || 0) + (dt[i] || 0) / 1000);
    });
    const total = [...self.values()].reduce((a, b) => a + b, 0);
    console.log(`run ${ms.toFixed(0)} ms; profiled ${total.toFixed(0)} ms`);
    for (const [key, t] of [...self.entries()].sort((a, b) => b[1] - a[1]).slice(0, 40))
      console.log(`${t.toFixed(1).padStart(8)} ms  ${key}`);
  } finally {
    await close();
  }
})();
