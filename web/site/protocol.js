// "Messprotokoll drucken …" in the page: the measurement protocol as one A4 page, printed by the
// browser's own print dialog (where a PDF file is one of the printers). The module describes
// the page (its texts, the results table's cells, which picture goes where); this script lays it
// out in a section of the page that only print shows (style.css, @media print): the apparatus
// with the plate pixel for pixel, enlarged by nearest neighbour, and the spectrum chart drawn by
// the same primitives as the window "Massenspektrum". On the screen nothing changes. The section
// is made afresh before every print, so that the browser's own print command (Ctrl+P) prints the
// protocol as it stands too.
"use strict";

(function () {
  /** The spectrum chart's canvas pixels to one of its logical pixels: sharp on paper. */
  const CHART_RATIO = 3;

  function setup() {
    const ms = window.massenspektrograph;
    const api = ms.api;
    let section = null;

    /** A canvas holding `picture` ({width, height, rgba}) pixel for pixel. */
    function pictureCanvas(picture) {
      const canvas = document.createElement("canvas");
      canvas.width = picture.width;
      canvas.height = picture.height;
      canvas.getContext("2d").putImageData(new ImageData(picture.rgba, picture.width, picture.height), 0, 0);
      return canvas;
    }

    /** The spectrum chart at the size of its window's first opening, as that window draws it. */
    function chartCanvas(size) {
      const spectrum = ms.spectrum;
      const canvas = document.createElement("canvas");
      canvas.width = size.width * CHART_RATIO;
      canvas.height = size.height * CHART_RATIO;
      const ctx = canvas.getContext("2d");
      const rows = ms.rows.find((w) => w.name === "MassSpectrum");
      ctx.fillStyle = (rows && rows.background) || "#c0c0c0";
      ctx.fillRect(0, 0, canvas.width, canvas.height);
      const measure = (text, title) => {
        ctx.font = title ? spectrum.fonts.title : spectrum.fonts.normal;
        return Math.ceil(ctx.measureText(text).width);
      };
      const primitives = spectrum.model.primitives(size.width, size.height, measure);
      spectrum.drawPrimitives(ctx, primitives, CHART_RATIO, spectrum.fonts);
      return canvas;
    }

    function table(cells) {
      const t = document.createElement("table");
      const head = t.createTHead().insertRow();
      for (const text of cells[0] || []) {
        const th = document.createElement("th");
        th.scope = "col";
        th.textContent = text;
        head.appendChild(th);
      }
      const body = t.createTBody();
      for (const row of cells.slice(1)) {
        const tr = body.insertRow();
        for (const text of row) tr.insertCell().textContent = text;
      }
      return t;
    }

    const line = (tag, className, text) => {
      const el = document.createElement(tag);
      el.className = className;
      el.textContent = text;
      return el;
    };

    /** The section of the page that print shows, made afresh from the module's description. */
    function build() {
      const now = new Date();
      const page = api.protocolPage(ms.main.model, ms.decimalSeparator(), now.getDate(), now.getMonth() + 1, now.getFullYear());
      const el = document.createElement("section");
      el.className = "protocolpage";
      el.hidden = true;
      el.setAttribute("aria-label", page.title);
      const foot = line("div", "foot", "");
      for (const part of page.parts) {
        if (part === "title") el.appendChild(line("h1", "title", page.title));
        else if (part === "substance") el.appendChild(line("p", "substance", page.substance));
        else if (part === "apparatus") {
          const picture = api.savedPicture(ms.main.model);
          if (!picture) continue;
          const canvas = pictureCanvas(picture);
          canvas.className = "apparatus";
          // As wide as the page allows, never higher than its room, its proportions kept.
          const widest = (page.layout.apparatusHeightMm * picture.width) / picture.height;
          canvas.style.width = `min(100%, ${widest.toFixed(3)}mm)`;
          el.appendChild(canvas);
        } else if (part === "tableHeading") el.appendChild(line("h2", "heading", page.tableHeading));
        else if (part === "table") el.appendChild(table(page.table));
        else if (part === "spectrumHeading") el.appendChild(line("h2", "heading", page.spectrumHeading));
        else if (part === "spectrum") {
          const room = document.createElement("div");
          room.className = "spectrum";
          room.style.minHeight = page.layout.spectrumMinimumHeightMm + "mm";
          room.appendChild(chartCanvas(page.spectrumSize));
          el.appendChild(room);
        } else if (part === "prediction") {
          if (page.prediction !== null) el.appendChild(line("p", "prediction", page.prediction));
        } else if (part === "name") foot.appendChild(line("p", "name", page.name));
        else if (part === "date") foot.appendChild(line("p", "date", page.date));
      }
      // The name and the date at the foot of the page, its last lines.
      foot.style.height = page.layout.footMm + "mm";
      el.appendChild(foot);
      if (section && section.isConnected) section.replaceWith(el);
      else document.body.appendChild(el);
      section = el;
      return el;
    }

    /** Whether the section was just made for a print the menu asked for. */
    let madeForPrint = false;

    /** "Messprotokoll drucken …": the protocol as it stands, to the browser's print dialog. */
    function print() {
      build();
      madeForPrint = true;
      try {
        window.print();
      } finally {
        madeForPrint = false;
      }
      document.dispatchEvent(new CustomEvent("ms-protocol-printed"));
    }

    // The browser's own print command prints the protocol as it stands, too.
    window.addEventListener("beforeprint", () => { if (!madeForPrint) build(); });

    ms.protocol = { menuText: api.printProtocolText(), print, build };
  }

  document.addEventListener("ms-ready", setup);
})();
