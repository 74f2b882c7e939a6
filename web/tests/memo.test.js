// The memos of every window in headless Debian chromium beside the desktop program's: each
// breaks its lines where the desktop's memo does, at its own width and, to try the rule of
// breaking, two thirds and half as wide, at device pixel ratios 1, 1.5 and 2.
"use strict";

const test = require("node:test");
const assert = require("node:assert");
const { desktopLook, withPage } = require("./harness.js");

/**
 * Where the page's memo `name` of window `form` breaks its lines when it is `width` pixels wide,
 * as chromium lays the field out: {text, starts, lines, fieldLines}, `starts` the offset of
 * every line's first character. The field's lines are not open to the page: a block of the
 * field's size, font, padding and way of wrapping takes its text, and each character's box tells
 * the line it lies on (`lines` of them). The field itself, `width` pixels wide, counts its lines
 * by its scroll height (`fieldLines`), which must agree.
 */
function shownLineStarts({ form, name, width }) {
  const memo = document.querySelector(`#${form} [data-name="${name}"]`);
  // A hidden window or box is shown while its memo is measured.
  const hidden = [];
  for (let el = memo; el; el = el.parentElement)
    if (el.hidden) {
      el.hidden = false;
      hidden.push(el);
    }
  const field = memo.cloneNode();
  field.style.width = width + "px";
  field.style.height = "0";
  memo.after(field);
  const heightOf = (text) => {
    field.value = text;
    return field.scrollHeight;
  };
  const oneLine = heightOf("x");
  const lineHeight = heightOf("x\nx") - oneLine;
  const fieldLines = Math.round((heightOf(memo.value) - oneLine) / lineHeight) + 1;
  const style = getComputedStyle(field);
  const block = document.createElement("div");
  for (const p of ["font", "fontKerning", "letterSpacing", "wordSpacing", "lineHeight", "textRendering", "textIndent",
    "paddingLeft", "paddingRight", "borderLeftWidth", "borderRightWidth", "borderLeftStyle", "borderRightStyle",
    "boxSizing", "width", "tabSize", "whiteSpace", "overflowWrap", "wordBreak", "hyphens"])
    block.style[p] = style[p];
  block.style.position = "absolute";
  block.style.visibility = "hidden";
  block.textContent = memo.value;
  field.after(block);
  const text = memo.value;
  const range = document.createRange();
  const starts = [0];
  let lastTop = null;
  for (let i = 0; i < text.length; i++) {
    if (text[i] === "\n") {
      starts.push(i + 1);
      lastTop = null;
      continue;
    }
    range.setStart(block.firstChild, i);
    range.setEnd(block.firstChild, i + 1);
    const box = range.getClientRects()[0];
    if (!box) continue;
    if (lastTop !== null && box.top > lastTop + 1 && starts[starts.length - 1] !== i) starts.push(i);
    lastTop = box.top;
  }
  field.remove();
  block.remove();
  for (const el of hidden) el.hidden = true;
  return { text, starts, fieldLines, lines: starts.length };
}

/**
 * Where the two text engines break a line differently, each with its reason: only in the
 * narrower trials, never at a width a window shows. Each is "window.memo at width, line".
 */
const ENGINES_DIFFER = new Map([
  ["Form1.Memo6 at 38 px, line 3",
    "chromium breaks after a hyphen before a digit (\"1877-|1945\"); the Unicode line-breaking " +
    "rule that Qt follows keeps a hyphen with the number after it, so the desktop breaks the word " +
    "where the line is full (\"1877-19|45\")"],
  ["Form4.Memo1 at 443 px, line 2",
    "the line before is 440.53 of 441 pixels wide on the desktop and a little over 441 in chromium " +
    "(441.09): the engines sum the characters' advances with different rounding to 64ths of a " +
    "pixel, which makes about half a pixel on this line of 86 characters"],
]);

/** The most two engines' widths of a line of `characters` characters can differ by, in pixels:
 * a 64th of a pixel per character. */
const roundingOf = (characters) => characters / 64;

for (const dpr of [1, 1.5, 2])
  test(`every memo breaks its lines where the desktop program's does, at ratio ${dpr}`, async () => {
    const memos = desktopLook().memos;
    assert.ok(memos.length >= 12, `${memos.length} memos`);
    await withPage({ width: 1400, height: 1000, dpr }, async ({ page }) => {
      const faults = [];
      let softBreaks = 0;
      for (const memo of memos)
        for (const [trial, layout] of memo.layouts.entries()) {
          const got = await page.evaluate(shownLineStarts, { form: memo.window, name: memo.name, width: layout.width });
          const where = `${memo.window}.${memo.name} at ${layout.width} px`;
          if (got.text !== memo.text) {
            faults.push(`${where}: the page's text differs from the desktop's`);
            continue;
          }
          if (got.lines !== got.fieldLines)
            faults.push(`${where}: the field has ${got.fieldLines} lines, its copy ${got.lines}`);
          softBreaks += layout.lineStarts.filter((s) => s > 0 && memo.text[s - 1] !== "\n").length;
          // At the memo's own width, every line leaves more room than the engines' rounding can
          // take, so that no change of engine or text edit comes near breaking it differently.
          if (trial === 0)
            layout.lineStarts.forEach((start, i) => {
              const characters = (layout.lineStarts[i + 1] ?? memo.text.length) - start;
              if (layout.textWidth - layout.lineWidths[i] <= roundingOf(characters))
                faults.push(`${where}, line ${i + 1}: ${layout.lineWidths[i]} of ${layout.textWidth} pixels`);
            });
          if (got.starts.join() === layout.lineStarts.join()) continue;
          const line = layout.lineStarts.findIndex((s, j) => got.starts[j] !== s);
          const known = `${where}, line ${line + 1}`;
          if (trial > 0 && ENGINES_DIFFER.has(known)) continue;
          const from = (starts) => JSON.stringify(memo.text.slice(starts[line], starts[line] + 20));
          faults.push(`${known}: desktop from ${from(layout.lineStarts)}, page from ${from(got.starts)}`);
        }
      assert.deepStrictEqual(faults, []);
      // The narrower trials break lines inside paragraphs, so that the rule is tried.
      assert.ok(softBreaks > 50, `${softBreaks} lines broken inside a paragraph`);
    });
  });
