// The context menu of the main window in the page: "Massenspektrum anzeigen", "Bild speichern …"
// (a PNG download of the apparatus with the plate, as the main window shows it), "Ergebnisse
// kopieren" (the results table on the clipboard) and "Ergebnisse speichern …" (a CSV download). It opens with a right click on the apparatus
// picture, the plate or what lies on them, and with the Menu key or Shift+F10 wherever the
// focused control has no menu of its own (the buttons, the scroll bar, the substance items, the
// plate); a text field keeps the browser's own menu. On a tablet a finger or a pen held still on
// the pictures opens it (touch.js), with entries high enough for a finger. Its texts come from
// the module.
"use strict";

(function () {
  /** The controls a right click opens the menu on: the pictures and what lies on them. */
  const PICTURE_PARTS = ["Image1", "Image2", "Image3", "Bevel1", "Label31", "Label32"];

  function setup() {
    const ms = window.massenspektrograph;
    const texts = ms.api.pageTexts();
    const main = ms.main;
    const form = main.element;

    const menu = document.createElement("div");
    menu.className = "contextmenu";
    menu.id = "ResultsContextMenu";
    menu.setAttribute("role", "menu");
    menu.setAttribute("aria-label", texts.menu);
    menu.hidden = true;
    const entries = [
      [texts.showSpectrum, () => ms.spectrum.open(returnTo)],
      [texts.savePicture, () => savePicture()],
      [texts.copyResults, () => copyResults()],
      [texts.saveResults, () => saveResults()],
      // The lesson's entries (task.js), below the others.
      ...(ms.lessonMenuEntries || []),
      // The printed protocol (protocol.js), last, as on the desktop.
      ...(ms.protocol ? [[ms.protocol.menuText, () => ms.protocol.print()]] : []),
    ];
    const items = entries.map(([text, action]) => {
      const item = document.createElement("div");
      item.className = "menuitem";
      item.setAttribute("role", "menuitem");
      item.tabIndex = -1;
      item.textContent = text;
      item.addEventListener("click", () => choose(action));
      item.addEventListener("pointermove", () => { if (document.activeElement !== item) item.focus(); });
      menu.appendChild(item);
      return item;
    });
    document.body.appendChild(menu);

    /** Where the focus was when the menu opened; it goes back there when the menu closes. */
    let returnTo = null;

    function open(x, y, byKey, byTouch) {
      returnTo = document.activeElement && document.activeElement !== document.body ? document.activeElement : null;
      menu.classList.toggle("bytouch", Boolean(byTouch));
      menu.hidden = false;
      // Inside the page's visible area, as a desktop menu stays on its screen.
      const root = document.documentElement;
      const left = Math.max(window.scrollX, Math.min(x, window.scrollX + root.clientWidth - menu.offsetWidth));
      const top = Math.max(window.scrollY, Math.min(y, window.scrollY + window.innerHeight - menu.offsetHeight));
      menu.style.left = left + "px";
      menu.style.top = top + "px";
      // Opened by a key, the first entry is highlighted, so Return alone chooses it; opened by
      // the mouse, the menu itself takes the keys.
      if (byKey) items[0].focus();
      else {
        menu.tabIndex = -1;
        menu.focus();
      }
    }

    function close(restoreFocus) {
      if (menu.hidden) return;
      menu.hidden = true;
      if (restoreFocus && returnTo && returnTo.isConnected) returnTo.focus();
    }

    function choose(action) {
      close(true);
      action();
    }

    menu.addEventListener("keydown", (e) => {
      const at = items.indexOf(document.activeElement);
      let next = null;
      if (e.key === "ArrowDown") next = at < 0 ? 0 : (at + 1) % items.length;
      else if (e.key === "ArrowUp") next = at < 0 ? items.length - 1 : (at - 1 + items.length) % items.length;
      else if (e.key === "Home") next = 0;
      else if (e.key === "End") next = items.length - 1;
      else if (e.key === "Enter" || e.key === " ") {
        if (at >= 0) choose(entries[at][1]);
      } else if (e.key === "Escape" || e.key === "Tab") close(true);
      else return;
      if (next !== null) items[next].focus();
      e.preventDefault();
      e.stopPropagation();
    });
    // A press anywhere else closes the menu, as on the desktop.
    document.addEventListener("pointerdown", (e) => { if (!menu.contains(e.target)) close(false); }, true);
    window.addEventListener("blur", () => close(false));

    /** The control a press or a key lands on, by its row's name. */
    const controlOf = (target) => target.closest && target.closest("#Form1 [data-name]");
    const isPicturePart = (target) => {
      const control = controlOf(target);
      return Boolean(control) && PICTURE_PARTS.includes(control.dataset.name);
    };
    const isTextField = (el) => el && (el.tagName === "INPUT" && el.type === "text" || el.tagName === "TEXTAREA");

    // The menu key and Shift+F10 on a control without a menu of its own: below the top-left
    // corner of the plate when it has the focus, else of the apparatus picture.
    form.addEventListener("keydown", (e) => {
      const request = e.key === "ContextMenu" || (e.key === "F10" && e.shiftKey && !e.ctrlKey && !e.altKey && !e.metaKey);
      if (!request || isTextField(e.target)) return;
      const plate = main.control("Image2");
      const anchor = document.activeElement === plate ? plate : main.control("Image1");
      const r = anchor.getBoundingClientRect();
      open(r.left + window.scrollX + 24, r.top + window.scrollY + 24, true);
      e.preventDefault();
    });
    // The browser's own request that may follow the key handled above lands on the open menu
    // or on the control: the menu stays as it is. (A press of a mouse button has closed it.)
    menu.addEventListener("contextmenu", (e) => e.preventDefault());
    form.addEventListener("contextmenu", (e) => {
      if (isTextField(e.target)) return;
      if (!menu.hidden) {
        e.preventDefault();
        return;
      }
      if (!isPicturePart(e.target)) return;
      e.preventDefault();
      open(e.pageX, e.pageY, false, window.MassenspektrographTouch.byTouch(e));
    });
    // A finger's long press on the pictures, where the right click opens the menu; there the
    // tablet's own callout and text selection stay away (style.css).
    for (const name of PICTURE_PARTS) main.control(name).classList.add("longpress");
    window.MassenspektrographTouch.onLongPress(form, isPicturePart, (at) => {
      if (menu.hidden) open(at.pageX, at.pageY, false, true);
    });

    /** A file the browser downloads under `name`. */
    function download(blob, name, done) {
      const link = document.createElement("a");
      link.href = URL.createObjectURL(blob);
      link.download = name;
      link.hidden = true;
      document.body.appendChild(link);
      link.click();
      link.remove();
      setTimeout(() => URL.revokeObjectURL(link.href), 60000);
      document.dispatchEvent(new CustomEvent(done));
    }

    /** "Bild speichern …": the picture as a PNG file, downloaded under the proposed name. */
    function savePicture() {
      const picture = ms.api.savedPicture(main.model);
      if (!picture) return;
      const canvas = document.createElement("canvas");
      canvas.width = picture.width;
      canvas.height = picture.height;
      canvas.getContext("2d").putImageData(new ImageData(picture.rgba, picture.width, picture.height), 0, 0);
      canvas.toBlob((blob) => download(blob, texts.pictureFileName, "ms-picture-saved"), "image/png");
    }

    /** "Ergebnisse speichern …": the results of every substance run as a CSV file, dated now. */
    function saveResults() {
      const now = new Date();
      const two = (n) => String(n).padStart(2, "0");
      const date = `${two(now.getDate())}.${two(now.getMonth() + 1)}.${now.getFullYear()} ${two(now.getHours())}:${two(now.getMinutes())}`;
      const csv = ms.api.resultsCsv(main.model, date);
      download(new Blob([csv], { type: "text/csv;charset=utf-8" }), texts.resultsFileName, "ms-results-saved");
    }

    /** "Ergebnisse kopieren": the results table, tab-separated, on the clipboard. */
    function copyResults() {
      const text = ms.api.resultsTable(main.model, ms.decimalSeparator());
      const done = () => document.dispatchEvent(new CustomEvent("ms-results-copied", { detail: text }));
      const fallback = () => {
        // Where the page may not use the clipboard API (opened from a file in some browsers).
        const area = document.createElement("textarea");
        area.value = text;
        area.setAttribute("aria-hidden", "true");
        area.style.position = "fixed";
        area.style.opacity = "0";
        document.body.appendChild(area);
        area.select();
        document.execCommand("copy");
        area.remove();
        if (returnTo && returnTo.isConnected) returnTo.focus();
        done();
      };
      if (navigator.clipboard && navigator.clipboard.writeText)
        navigator.clipboard.writeText(text).then(done, fallback);
      else fallback();
    }

    ms.contextMenu = { element: menu, open, close, download };
  }

  document.addEventListener("ms-ready", setup);
})();
