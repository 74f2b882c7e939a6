// The window "Massenspektrum" inside the page: the module lays the spectrum of the main
// window's current substance out as primitives (fills, strokes, texts), which this script draws
// on a canvas in whole device pixels, crisp at every device pixel ratio. Over the painted table
// and totals lie an HTML table and a text that paint nothing and that a screen reader reads, as
// the desktop window's readable parts do. The window follows every change of the main window,
// repainted once per frame at most, and is sized as the desktop window is (resize.js), laid out
// afresh at each size.
"use strict";

(function () {
  const FONT = '"Liberation Sans", sans-serif';

  function setup() {
    const ms = window.massenspektrograph;
    const rows = ms.rows.find((w) => w.name === "MassSpectrum");
    if (!rows) return;
    const texts = ms.api.pageTexts();

    class SpectrumWindow extends ms.SecondaryWindow {
      constructor() {
        super(rows, ms.api, document.getElementById("desktop"));
        this.model = new ms.api.SpectrumWindow(ms.main.model);
        this.model.setSeparator(ms.decimalSeparator());
        this.element.classList.add("spectrumwindow");
        const fontOf = (title) => (rows.font && rows.font.bold ? "bold " : "") + (title ? 13 : rows.font.pixelHeight) + "px " + FONT;
        this.fonts = { normal: fontOf(false), title: fontOf(true) };
        this.canvas = document.createElement("canvas");
        this.canvas.className = "spectrumchart";
        this.canvas.setAttribute("role", "img");
        this.canvas.setAttribute("aria-description", texts.spectrumChartDescription);
        this.canvas.tabIndex = 0;
        this.table = document.createElement("table");
        this.table.className = "spectrumtable";
        this.table.tabIndex = 0;
        this.table.setAttribute("aria-label", texts.spectrumTable);
        this.table.setAttribute("aria-description", texts.spectrumTableDescription);
        // The arrows, Home, End, Ctrl+Home, Ctrl+End and the Page keys walk the table's cells, as
        // in the desktop window; the cell walked to has the focus, so a screen reader reads it
        // with its headers.
        this.cell = { row: 0, column: 0 };
        this.table.addEventListener("keydown", (e) => {
          if (e.altKey || e.metaKey || e.shiftKey) return;
          const rows = this.table.tBodies[0] ? this.table.tBodies[0].rows : [];
          const to = ms.api.walkTable(this.cell.row, this.cell.column, e.key, e.ctrlKey, rows.length,
            this.table.tHead ? this.table.tHead.rows[0].cells.length : 0);
          if (!to) return;
          e.preventDefault();
          this.cell = to;
          const cell = rows[to.row] && rows[to.row].cells[to.column];
          if (cell) cell.focus();
        });
        this.totals = document.createElement("p");
        this.totals.className = "spectrumtotals";
        this.totals.tabIndex = 0;
        this.client.append(this.canvas, this.table, this.totals);
        this.placed = false;
        this.pending = false;
        // Sized like the desktop window, by its frame, its grip or Alt+F8, never below the
        // desktop window's minimum; the chart is laid out afresh for every new size.
        const [clientWidth, clientHeight] = rows.client;
        this.sizing = window.MassenspektrographResize.makeResizable(this, {
          size: { width: clientWidth, height: clientHeight },
          minimum: ms.api.spectrumWindowMinimum(),
          frame: { width: rows.outer[2] - clientWidth, height: rows.outer[3] - clientHeight },
          texts,
          onResize: () => { if (!this.element.hidden) this.paint(); },
        });
        ms.main.watchers = ms.main.watchers || [];
        ms.main.watchers.push(() => this.changed());
        // A new device pixel ratio (the page zoomed, the window moved to another screen).
        window.addEventListener("resize", () => this.changed());
      }

      /** Shows the window in front, beside the main window the first time, and focuses its chart. */
      open(opener) {
        if (opener) this.opener = opener;
        const firstTime = !this.placed;
        this.element.hidden = false;
        if (firstTime) this.place();
        this.paint();
        this.raise();
        this.canvas.focus();
      }

      place() {
        ms.placeBesideMain(this.element);
        this.placed = true;
      }

      /** Something the window shows may have changed: repainted before the next frame, if shown. */
      changed() {
        if (this.element.hidden || this.pending) return;
        this.pending = true;
        requestAnimationFrame(() => {
          this.pending = false;
          if (!this.element.hidden) this.paint();
        });
      }

      paint() {
        const { width, height } = this.sizing.size();
        const ratio = window.devicePixelRatio || 1;
        const canvas = this.canvas;
        canvas.width = Math.round(width * ratio);
        canvas.height = Math.round(height * ratio);
        // One pixel of the canvas on one device pixel, also where the window's size times the
        // ratio is not whole (561 × 1.5).
        canvas.style.width = canvas.width / ratio + "px";
        canvas.style.height = canvas.height / ratio + "px";
        const ctx = canvas.getContext("2d");
        ctx.setTransform(1, 0, 0, 1, 0, 0);
        ctx.clearRect(0, 0, canvas.width, canvas.height);
        const measure = (text, title) => {
          ctx.font = title ? this.fonts.title : this.fonts.normal;
          return Math.ceil(ctx.measureText(text).width);
        };
        // Kept for a look from outside (the tests): what the canvas shows now.
        this.primitives = this.model.primitives(width, height, measure);
        drawPrimitives(ctx, this.primitives, ratio, this.fonts);
        canvas.setAttribute("aria-label", this.model.summary());
        this.fillTable(this.model.parts(width, height));
      }

      /** The table and the totals over the places where they are painted. */
      fillTable(parts) {
        const { header, rows: lines } = this.model.table();
        const starts = ms.api.spectrumColumnStarts();
        const t = parts.table;
        Object.assign(this.table.style, { left: t.left + "px", top: t.top + "px", width: t.width + "px" });
        const cols = document.createElement("colgroup");
        for (let i = 0; i < header.length; i++) {
          const col = document.createElement("col");
          col.style.width = Math.round(starts[i + 1] * t.width) - Math.round(starts[i] * t.width) + "px";
          cols.appendChild(col);
        }
        const head = document.createElement("thead");
        const headRow = head.insertRow();
        for (const text of header) {
          const th = document.createElement("th");
          th.scope = "col";
          th.textContent = text;
          headRow.appendChild(th);
        }
        const body = document.createElement("tbody");
        for (const cells of lines) {
          const tr = body.insertRow();
          cells.forEach((text, i) => {
            const cell = document.createElement(i === 0 ? "th" : "td");
            if (i === 0) cell.scope = "row";
            cell.textContent = text;
            tr.appendChild(cell);
          });
        }
        // The cell with the focus keeps it when the table is filled afresh.
        const focused = this.table.contains(document.activeElement) && document.activeElement !== this.table;
        for (const tr of body.rows) for (const cell of tr.cells) cell.tabIndex = -1;
        this.table.replaceChildren(cols, head, body);
        if (focused) {
          const rowsNow = body.rows;
          const row = Math.min(this.cell.row, rowsNow.length - 1);
          if (row >= 0) rowsNow[row].cells[this.cell.column].focus();
          else this.table.focus();
        }
        const s = parts.totals;
        Object.assign(this.totals.style, { left: s.left + "px", top: s.top + "px", width: s.width + "px" });
        this.totals.textContent = this.model.totals();
      }
    }

    /** Draws the primitives in whole device pixels: `ratio` device pixels to a logical one. */
    function drawPrimitives(ctx, primitives, ratio, fonts) {
      const d = (v) => Math.round(v * ratio);
      const box = (left, top, width, height) => [d(left), d(top), d(left + width) - d(left), d(top + height) - d(top)];
      for (const p of primitives) {
        ctx.fillStyle = p.colour;
        if (p.kind === "fill") {
          ctx.fillRect(...box(p.left, p.top, p.width, p.height));
        } else if (p.kind === "stroke") {
          // Both ends drawn; a pen `width` wide lies across the line, its middle on the line.
          const across = Math.floor(p.width / 2);
          if (p.y1 === p.y2) {
            const x = Math.min(p.x1, p.x2);
            ctx.fillRect(...box(x, p.y1 - across, Math.abs(p.x2 - p.x1) + 1, p.width));
          } else if (p.x1 === p.x2) {
            const y = Math.min(p.y1, p.y2);
            ctx.fillRect(...box(p.x1 - across, y, p.width, Math.abs(p.y2 - p.y1) + 1));
          } else {
            ctx.strokeStyle = p.colour;
            ctx.lineWidth = p.width * ratio;
            ctx.beginPath();
            ctx.moveTo(d(p.x1) + 0.5, d(p.y1) + 0.5);
            ctx.lineTo(d(p.x2) + 0.5, d(p.y2) + 0.5);
            ctx.stroke();
          }
        } else if (p.kind === "label") {
          const font = p.title ? fonts.title : fonts.normal;
          ctx.font = font.replace(/(\d+)px/, (m, px) => px * ratio + "px");
          const m = ctx.measureText(p.text);
          const ascent = m.fontBoundingBoxAscent;
          const lineHeight = ascent + m.fontBoundingBoxDescent;
          const left = d(p.left);
          const width = d(p.left + p.width) - left;
          const top = d(p.top);
          const height = d(p.top + p.height) - top;
          const x = p.align === "left" ? left : p.align === "right" ? left + width - m.width : left + (width - m.width) / 2;
          const y = p.valign === "top" ? top : p.valign === "bottom" ? top + height - lineHeight : top + (height - lineHeight) / 2;
          ctx.textBaseline = "alphabetic";
          ctx.fillText(p.text, Math.round(x), Math.round(y + ascent));
        }
      }
    }

    const spectrum = new SpectrumWindow();
    // The printed protocol draws the chart by the same hand (protocol.js).
    spectrum.drawPrimitives = drawPrimitives;
    ms.spectrum = spectrum;
  }

  document.addEventListener("ms-ready", setup);
})();
