// The browser's view of Massenspektrograph: builds each window from its rows (the
// presentation layer's data, read from the WebAssembly module), forwards the person's events
// to the main window's handlers in the module and shows the changes they return. No place,
// text or rule of the program lives here; only how a kind of control looks and behaves in a
// browser.
"use strict";

(function () {
  const FONT = '"Liberation Sans", sans-serif';

  /** The decimal separator of the reader's regional setting; a comma where none is known. */
  function decimalSeparator() {
    try {
      const parts = new Intl.NumberFormat(navigator.language || "de").formatToParts(1.5);
      const decimal = parts.find((p) => p.type === "decimal");
      return decimal ? decimal.value : ",";
    } catch (e) {
      return ",";
    }
  }

  function cssFont(font, fallback) {
    const f = font || fallback;
    if (!f) return null;
    return (f.bold ? "bold " : "") + f.pixelHeight + "px " + FONT;
  }

  /** Draws {width, height, rgba} into a canvas of the picture's size. */
  function putPixels(canvas, picture, x, y) {
    const ctx = canvas.getContext("2d");
    ctx.putImageData(new ImageData(picture.rgba, picture.width, picture.height), x || 0, y || 0);
  }

  function pictureCanvas(api, name) {
    const picture = api.builtinPicture(name);
    if (!picture) return null;
    const canvas = document.createElement("canvas");
    canvas.width = picture.width;
    canvas.height = picture.height;
    canvas.style.width = picture.width + "px";
    canvas.style.height = picture.height + "px";
    putPixels(canvas, picture);
    return canvas;
  }

  /**
   * A classic field draws its text line from its top (inside its 2-pixel frame), where a
   * browser's field centres it in its height: the room below the line becomes padding. A field
   * lower than its line keeps the browser's way.
   */
  function topAlignText(el, row, height, windowFont) {
    const line = Math.round((row.font || windowFont || { pixelHeight: 11 }).pixelHeight * 1.15);
    const below = height - line - (row.border ? 3 : 0);
    if (below <= 0) return;
    el.style.lineHeight = line + "px";
    if (row.border) el.style.paddingTop = "1px";
    el.style.paddingBottom = below + "px";
  }

  /** The classic style's scroll bar: arrow buttons 16 pixels long, a thumb at least 9. */
  const SCROLL_ARROW = 16;
  const SCROLL_THUMB_MIN = 9;

  /**
   * Where a horizontal scroll bar `width` pixels long puts its parts at `value` in min .. max,
   * a page being one step: {arrow, thumbLeft, thumbWidth}, in pixels from the bar's left edge.
   * The thumb's length is a page's share of the trough, trough / (max - min + 1), never below
   * the minimum; its place is the value's share of the rest, to the nearest pixel (halves up).
   */
  function scrollBarParts(width, min, max, value) {
    const arrow = Math.min(SCROLL_ARROW, Math.floor(width / 2));
    const trough = Math.max(0, width - 2 * SCROLL_ARROW);
    const range = max - min;
    const share = range > 0 ? Math.floor(trough / (range + 1)) : trough;
    const thumbWidth = Math.min(trough, Math.max(SCROLL_THUMB_MIN, share));
    const span = trough - thumbWidth;
    const p = Math.min(range, Math.max(0, value - min));
    const offset = span > 0 && range > 0 ? Math.floor((2 * p * span + range) / (2 * range)) : 0;
    return { arrow, thumbLeft: arrow + offset, thumbWidth };
  }

  /**
   * Draws the arrow of a classic scroll bar's button, `width` × `height`, pointing left or
   * right: a solid triangle, its depth half the button's inside (the button less 4 pixels on
   * each side) less a fifth of it, plus one, and twice its depth less one high (4 × 7 pixels in
   * a 16 × 17 button), its columns centred across the button, its middle row one pixel above
   * the button's. The desktop fills a left arrow's triangle one pixel short at the bottom of
   * its base, and so does the page. One background rectangle per column in the colour --arrow,
   * over the same triangle one pixel right and down in --arrow-etch (white on a disabled bar,
   * an etched arrow), each placed in whole pixels from the button's outer corner.
   */
  function drawScrollArrow(el, width, height, pointsLeft) {
    const inside = Math.min(width - 8, height - 8);
    const depth = Math.floor(inside / 2) - Math.floor(inside / 5) + 1;
    const high = 2 * depth - 1;
    const left = Math.floor((width - depth) / 2);
    const top = Math.floor((height - high) / 2) - 1;
    const layers = [];
    for (const [colour, shift] of [["var(--arrow)", 0], ["var(--arrow-etch)", 1]])
      for (let i = 0; i < depth; i++) {
        const tall = 2 * (pointsLeft ? i : depth - 1 - i) + 1;
        const x = left + i + shift;
        const y = top + (high - tall) / 2 + shift;
        const cut = pointsLeft && i === depth - 1 ? 1 : 0;
        layers.push(`linear-gradient(${colour}, ${colour}) ${x}px ${y}px / 1px ${tall - cut}px no-repeat`);
      }
    el.style.background = layers.join(", ") + ", #c0c0c0";
    el.style.backgroundOrigin = "border-box";
  }

  /** A classic horizontal scroll bar: arrows and trough clicks move by 1, keys as on the desktop. */
  function makeScrollBar(row, onChange) {
    const [min, max, position] = row.range;
    const el = document.createElement("div");
    el.className = "ctl scrollbar";
    el.setAttribute("role", "scrollbar");
    el.setAttribute("aria-orientation", "horizontal");
    el.setAttribute("aria-valuemin", min);
    el.setAttribute("aria-valuemax", max);
    const [, , width, h] = row.place;
    const left = document.createElement("div");
    left.className = "arrow";
    const trough = document.createElement("div");
    trough.className = "trough";
    const thumb = document.createElement("div");
    thumb.className = "thumb";
    const right = document.createElement("div");
    right.className = "arrow";
    const { arrow } = scrollBarParts(width, min, max, position);
    for (const a of [left, right]) {
      a.style.width = arrow + "px";
      a.setAttribute("aria-hidden", "true");
      drawScrollArrow(a, arrow, h, a === left);
    }
    trough.appendChild(thumb);
    el.append(left, trough, right);
    let value = position;
    let enabled = true;
    const layout = () => {
      const parts = scrollBarParts(width, min, max, value);
      thumb.style.left = parts.thumbLeft - parts.arrow + "px";
      thumb.style.width = parts.thumbWidth + "px";
      el.setAttribute("aria-valuenow", value);
    };
    const set = (v, fromPerson) => {
      v = Math.min(max, Math.max(min, Math.round(v)));
      if (v === value) return;
      value = v;
      layout();
      if (fromPerson) onChange(value);
    };
    left.addEventListener("mousedown", (e) => { if (enabled) { set(value - 1, true); e.preventDefault(); } });
    right.addEventListener("mousedown", (e) => { if (enabled) { set(value + 1, true); e.preventDefault(); } });
    trough.addEventListener("mousedown", (e) => {
      if (!enabled || e.target === thumb) return;
      const r = thumb.getBoundingClientRect();
      set(value + (e.clientX < r.left ? -1 : 1), true);
      e.preventDefault();
    });
    thumb.addEventListener("pointerdown", (e) => {
      if (!enabled) return;
      thumb.setPointerCapture(e.pointerId);
      const start = e.clientX;
      const from = value;
      const span = Math.max(1, trough.getBoundingClientRect().width - thumb.getBoundingClientRect().width);
      const move = (m) => set(from + ((m.clientX - start) * (max - min)) / span, true);
      const up = () => {
        thumb.removeEventListener("pointermove", move);
        thumb.removeEventListener("pointerup", up);
      };
      thumb.addEventListener("pointermove", move);
      thumb.addEventListener("pointerup", up);
      e.preventDefault();
    });
    el.addEventListener("keydown", (e) => {
      if (!enabled || e.altKey || e.ctrlKey || e.metaKey) return;
      const steps = { ArrowLeft: -1, ArrowUp: -1, ArrowRight: 1, ArrowDown: 1, PageUp: -1, PageDown: 1 };
      if (e.key in steps) set(value + steps[e.key], true);
      else if (e.key === "Home") set(min, true);
      else if (e.key === "End") set(max, true);
      else return;
      e.preventDefault();
    });
    layout();
    el.msSet = (v) => set(v, false);
    el.msEnable = (on) => {
      enabled = on;
      el.setAttribute("aria-disabled", on ? "false" : "true");
      el.tabIndex = on ? 0 : -1;
    };
    el.msValue = () => value;
    return el;
  }

  /** One window of rows as a movable window inside the page. */
  class Window {
    constructor(rows, api, desktop) {
      this.rows = rows;
      this.controls = new Map();
      const el = document.createElement("section");
      el.className = "window";
      el.id = rows.name;
      el.setAttribute("aria-labelledby", rows.name + "-caption");
      const [left, top, width, height] = rows.outer;
      el.style.left = left + "px";
      el.style.top = top + "px";
      el.style.width = width + "px";
      el.style.height = height + "px";
      const bar = document.createElement("div");
      bar.className = "titlebar";
      const caption = document.createElement("span");
      caption.className = "caption";
      caption.id = rows.name + "-caption";
      caption.textContent = rows.caption;
      bar.appendChild(caption);
      el.appendChild(bar);
      this.movable(bar, el);
      const client = document.createElement("div");
      client.className = "client";
      client.style.width = rows.client[0] + "px";
      client.style.height = rows.client[1] + "px";
      client.style.background = rows.background || "#c0c0c0";
      client.style.setProperty("--face", rows.background || "#c0c0c0");
      client.style.font = cssFont(rows.font, { pixelHeight: 11, bold: false });
      el.appendChild(client);
      this.element = el;
      this.client = client;
      client.addEventListener("keydown", (e) => this.wrapTab(e));
      this.build(api);
      desktop.appendChild(el);
    }

    movable(bar, el) {
      bar.addEventListener("pointerdown", (e) => {
        if (e.target.tagName === "BUTTON") return;
        bar.setPointerCapture(e.pointerId);
        const x0 = e.clientX - el.offsetLeft;
        const y0 = e.clientY - el.offsetTop;
        const move = (m) => {
          el.style.left = Math.max(0, m.clientX - x0) + "px";
          el.style.top = Math.max(0, m.clientY - y0) + "px";
        };
        const up = () => {
          bar.removeEventListener("pointermove", move);
          bar.removeEventListener("pointerup", up);
        };
        bar.addEventListener("pointermove", move);
        bar.addEventListener("pointerup", up);
      });
    }

    /** The controls, each parent's children in tab order (so that Tab follows the rows), stacked by their rows' order. */
    build(api) {
      const byParent = new Map();
      this.rows.controls.forEach((row, index) => {
        if (!byParent.has(row.parent)) byParent.set(row.parent, []);
        byParent.get(row.parent).push({ row, index });
      });
      const order = (a, b) =>
        (a.row.tabIndex < 0 ? 1e6 : a.row.tabIndex) - (b.row.tabIndex < 0 ? 1e6 : b.row.tabIndex) ||
        a.index - b.index;
      const add = (parentName, container) => {
        for (const { row, index } of (byParent.get(parentName) || []).sort(order)) {
          const el = this.make(row, api);
          el.style.zIndex = index + 1;
          container.appendChild(el);
          this.controls.set(row.name, el);
          if (row.kind === "GroupBox") add(row.name, el);
        }
      };
      add(this.rows.name, this.client);
    }

    make(row, api) {
      const [left, top, width, height] = row.place;
      let el;
      switch (row.kind) {
        case "Image": {
          el = document.createElement("canvas");
          el.className = "ctl image";
          el.width = width;
          el.height = height;
          el.setAttribute("role", "img");
          if (row.picture) {
            const picture = api.builtinPicture(row.picture);
            if (picture) putPixels(el, picture);
            else if (/\.jpg$/i.test(row.picture)) {
              // The module has no JPEG decoder: the browser decodes the folder's copy.
              const image = new Image();
              image.onload = () => el.getContext("2d").drawImage(image, 0, 0);
              image.src = row.picture;
            }
          }
          break;
        }
        case "Bevel":
          el = document.createElement("div");
          el.className = "ctl bevel";
          el.setAttribute("aria-hidden", "true");
          break;
        case "Label":
          el = document.createElement("div");
          el.className = "ctl label";
          el.textContent = row.caption;
          break;
        case "Edit":
          el = document.createElement("input");
          el.type = "text";
          el.className = "ctl edit" + (row.border ? " bordered" : "");
          el.value = row.caption;
          el.spellcheck = false;
          el.autocomplete = "off";
          topAlignText(el, row, height, this.rows.font);
          break;
        case "Memo":
          el = document.createElement("textarea");
          el.className = "ctl memo";
          el.value = row.lines.join("\n");
          el.spellcheck = false;
          break;
        case "Button": {
          el = document.createElement("button");
          el.type = "button";
          el.className = "ctl button";
          if (row.picture) {
            const glyph = pictureCanvas(api, row.picture);
            if (glyph) {
              glyph.setAttribute("aria-hidden", "true");
              el.appendChild(glyph);
            }
          }
          const span = document.createElement("span");
          span.textContent = row.caption;
          el.appendChild(span);
          break;
        }
        case "ScrollBar":
          el = makeScrollBar(row, (v) => this.onScroll(row.name, v));
          el.tabIndex = 0;
          break;
        case "GroupBox": {
          el = document.createElement("div");
          el.className = "ctl groupbox";
          el.setAttribute("role", "group");
          const caption = document.createElement("span");
          caption.className = "boxcaption";
          caption.textContent = row.caption;
          caption.setAttribute("aria-hidden", "true");
          el.appendChild(caption);
          break;
        }
        case "RadioGroup": {
          el = document.createElement("div");
          el.className = "ctl groupbox";
          el.setAttribute("role", "radiogroup");
          const caption = document.createElement("span");
          caption.className = "boxcaption";
          caption.textContent = row.caption;
          caption.setAttribute("aria-hidden", "true");
          el.appendChild(caption);
          // The items' places follow the classic radio group's rule in the module, which the
          // desktop program's radio group follows too.
          const captionHeight = 12;
          const itemHeight = 20;
          row.lines.forEach((item, i) => {
            const label = document.createElement("label");
            label.className = "ctl radio";
            label.style.left = "2px";
            label.style.top =
              api.radioItemTop(height, captionHeight, itemHeight, row.lines.length, i) + "px";
            label.style.width = width - 8 + "px";
            const input = document.createElement("input");
            input.type = "radio";
            input.name = row.name;
            input.value = i;
            input.checked = i === row.selected;
            input.addEventListener("change", () => { if (input.checked) this.onChoose(row.name, i); });
            const text = document.createElement("span");
            text.textContent = item;
            label.append(input, text);
            el.appendChild(label);
          });
          break;
        }
        default:
          el = document.createElement("div");
      }
      el.dataset.name = row.name;
      el.style.left = left + "px";
      el.style.top = top + "px";
      el.style.width = width + "px";
      el.style.height = height + "px";
      if (row.background) el.style.background = row.background;
      if (row.text) el.style.color = row.text;
      const font = cssFont(row.font, null);
      if (font) el.style.font = font;
      if (row.tabIndex < 0 && row.kind !== "GroupBox" && (row.kind === "Edit" || row.kind === "Memo")) el.tabIndex = -1;
      const name = row.accessibleName || row.caption;
      if (name && row.kind !== "Label" && row.kind !== "Bevel") el.setAttribute("aria-label", name);
      if (row.accessibleDescription) el.setAttribute("aria-description", row.accessibleDescription);
      return el;
    }

    /** Tab from the last stop goes to the first, Shift+Tab from the first to the last, as in a desktop window. */
    wrapTab(e) {
      if (e.key !== "Tab" || e.altKey || e.ctrlKey || e.metaKey) return;
      const stops = Array.from(this.client.querySelectorAll("input, textarea, button, [tabindex]")).filter(
        (el) => el.tabIndex >= 0 && !el.disabled && el.offsetParent !== null &&
          !(el.type === "radio" && !el.checked));
      if (stops.length === 0) return;
      const first = stops[0];
      const last = stops[stops.length - 1];
      if (!e.shiftKey && document.activeElement === last) first.focus();
      else if (e.shiftKey && document.activeElement === first) last.focus();
      else return;
      e.preventDefault();
    }

    control(name) { return this.controls.get(name); }

    /** Shows the changes a handler of this window's model returned (JSON), pictures included. */
    show(json) {
      const changes = JSON.parse(json);
      this.apply(changes);
      if (changes.pictures) this.showPictures(changes.pictures);
      if (changes.error) errorBox(changes.error, "Massenspektrograph");
      return changes;
    }

    /** Copies the part of each named picture that changed since the last look onto its canvas. */
    showPictures(names) {
      for (const name of names) {
        const pixels = this.model.changedPixels(name);
        if (pixels) putPixels(this.control(name), pixels, pixels.x, pixels.y);
      }
    }

    onScroll() {}
    onChoose() {}

    /** Shows the changes a handler returned. */
    apply(changes) {
      for (const [name, text] of Object.entries(changes.texts || {})) {
        const el = this.control(name);
        // A field keeps its caret and selection when its text stays (the counters of the
        // isotopes that did not count the ion), and the page has nothing to lay out anew.
        if (el && el.value !== text) el.value = text;
      }
      for (const [name, on] of Object.entries(changes.visible || {})) {
        const el = this.control(name);
        if (el) el.hidden = !on;
      }
      for (const [name, left] of Object.entries(changes.lefts || {})) {
        const el = this.control(name);
        if (el) el.style.left = left + "px";
      }
      for (const [name, v] of Object.entries(changes.positions || {})) {
        const el = this.control(name);
        if (el && el.msSet) el.msSet(v);
      }
      for (const [name, item] of Object.entries(changes.selected || {})) {
        const el = this.control(name);
        if (!el) continue;
        const input = el.querySelectorAll("input")[item];
        if (input) input.checked = true;
      }
      for (const [name, on] of Object.entries(changes.enabled || {})) {
        const el = this.control(name);
        if (!el) continue;
        if (el.msEnable) el.msEnable(on);
        else {
          el.setAttribute("aria-disabled", on ? "false" : "true");
          for (const input of el.querySelectorAll("input")) input.disabled = !on;
        }
      }
    }
  }

  /** A secondary window: hidden at start, shown and brought to the front by its button, hidden by closing. */
  class SecondaryWindow extends Window {
    constructor(rows, api, desktop) {
      super(rows, api, desktop);
      this.element.hidden = true;
      const close = document.createElement("button");
      close.type = "button";
      close.textContent = "\u2715";
      close.setAttribute("aria-label", api.pageTexts().closeButton);
      close.addEventListener("click", () => this.hide());
      this.element.querySelector(".titlebar").appendChild(close);
      this.element.addEventListener("keydown", (e) => { if (e.key === "Escape") this.hide(); });
      this.element.addEventListener("pointerdown", () => this.raise());
    }

    open() {
      this.element.hidden = false;
      keepInView(this.element);
      this.raise();
      const first = this.client.querySelector("input, textarea, button");
      if (first) first.focus();
    }

    hide() {
      this.element.hidden = true;
      if (this.opener) this.opener.focus();
    }

    raise() {
      SecondaryWindow.top = (SecondaryWindow.top || 10) + 1;
      this.element.style.zIndex = SecondaryWindow.top;
    }
  }

  /**
   * Moves a window that would open partly outside the page's visible area (a tablet's screen,
   * a narrow browser window) so that it lies inside, or at the area's top-left corner when it is
   * larger. A window inside stays where it is.
   */
  function keepInView(element) {
    const root = document.documentElement;
    const inside = (at, size, from, room) => Math.max(from, Math.min(at, from + room - size));
    const left = inside(element.offsetLeft, element.offsetWidth, window.scrollX, root.clientWidth);
    const top = inside(element.offsetTop, element.offsetHeight, window.scrollY, window.innerHeight);
    if (left !== element.offsetLeft) element.style.left = left + "px";
    if (top !== element.offsetTop) element.style.top = top + "px";
  }

  /** The standard error box inside the page: the message, a stop icon and OK. */
  function errorBox(text, caption) {
    return new Promise((resolve) => {
      const back = document.createElement("div");
      back.className = "modal";
      const box = document.createElement("section");
      box.className = "window errorbox";
      box.style.position = "relative";
      box.setAttribute("role", "alertdialog");
      box.setAttribute("aria-modal", "true");
      box.setAttribute("aria-labelledby", "errorbox-caption");
      box.setAttribute("aria-describedby", "errorbox-text");
      const bar = document.createElement("div");
      bar.className = "titlebar";
      const title = document.createElement("span");
      title.className = "caption";
      title.id = "errorbox-caption";
      title.textContent = caption;
      bar.appendChild(title);
      const message = document.createElement("div");
      message.className = "message";
      const icon = document.createElement("div");
      icon.className = "stopicon";
      icon.textContent = "\u2715";
      icon.setAttribute("aria-hidden", "true");
      const words = document.createElement("div");
      words.id = "errorbox-text";
      words.textContent = text;
      message.append(icon, words);
      const buttons = document.createElement("div");
      buttons.className = "buttons";
      const ok = document.createElement("button");
      ok.type = "button";
      ok.className = "button";
      ok.textContent = "OK";
      buttons.appendChild(ok);
      box.append(bar, message, buttons);
      back.appendChild(box);
      const before = document.activeElement;
      const close = () => {
        back.remove();
        if (before && before.focus) before.focus();
        resolve();
      };
      ok.addEventListener("click", close);
      back.addEventListener("keydown", (e) => {
        if (e.key === "Escape" || e.key === "Enter") { e.preventDefault(); close(); }
        if (e.key === "Tab") { e.preventDefault(); ok.focus(); }
      });
      document.body.appendChild(back);
      document.getElementById("desktop").inert = true;
      const restore = () => { document.getElementById("desktop").inert = false; };
      ok.addEventListener("click", restore);
      back.addEventListener("keydown", (e) => { if (e.key === "Escape" || e.key === "Enter") restore(); });
      ok.focus();
    });
  }

  /** The main window's field showing the number of the ion about to fly. */
  const ION_NUMBER = "Edit1";

  /** The main window: its handlers run in the module; the run flies one ion per task. */
  class MainWindow extends Window {
    constructor(rows, api, desktop) {
      super(rows, api, desktop);
      this.api = api;
      this.model = new api.MainWindow();
      this.model.setSeparator(decimalSeparator());
      this.channel = new MessageChannel();
      this.channel.port1.onmessage = () => this.flyNextIon();
      /** The pictures drawn on during a run and not yet copied onto their canvases. */
      this.unshownPictures = new Set();
      /** The texts the run's ions changed and the page has not written yet: name to text. */
      this.unwrittenTexts = new Map();
      /** True while the changes of an ion of the run are shown. */
      this.showingIon = false;
      this.frameRequested = false;
      this.ionsFlown = 0;
      this.runs = 0;
      this.cursorColumn = 0;
      this.wire();
      this.show(this.model.create());
    }

    wire() {
      for (const s of ["BitBtn1", "BitBtn2", "BitBtn3", "BitBtn4", "BitBtn5"])
        this.control(s).addEventListener("click", () => this.start());
      this.control("BitBtn7").addEventListener("click", () => this.show(this.model.stop()));
      this.control("BitBtn8").addEventListener("click", () => this.show(this.model.renew()));
      const plate = this.control("Image2");
      plate.tabIndex = 0;
      this.cursor = document.createElement("div");
      this.cursor.className = "cursorline";
      this.cursor.hidden = true;
      this.cursor.style.zIndex = plate.style.zIndex;
      this.cursor.style.height = plate.height + "px";
      this.cursor.style.backgroundImage =
        "linear-gradient(#fff 1px, transparent 1px), linear-gradient(#fff 1px, transparent 1px)";
      this.cursor.style.backgroundSize = "1px 2px, 1px 2px";
      this.cursor.style.backgroundPosition = "0 0, 2px 0";
      this.cursor.style.backgroundRepeat = "repeat-y";
      plate.after(this.cursor);
      const column = (e) => Math.floor(((e.clientX - plate.getBoundingClientRect().left) * plate.width) /
        plate.getBoundingClientRect().width);
      const hover = (e) => {
        const c = column(e);
        this.show(this.model.plateMove(c));
        this.moveCursor(Math.min(plate.width - 1, Math.max(0, c)), false);
      };
      let pressed = false;
      // A click does not take the focus; Tab does.
      plate.addEventListener("mousedown", (e) => e.preventDefault());
      plate.addEventListener("pointerdown", (e) => {
        if (e.button !== 0) return;
        pressed = true;
        plate.setPointerCapture(e.pointerId);
        e.preventDefault();
        // A finger's tap comes down with no move before it: the distance under it first. (The
        // mouse's click reads the field as it stands, typed text included.)
        if (e.pointerType !== "mouse") hover(e);
      });
      plate.addEventListener("pointermove", hover);
      plate.addEventListener("pointercancel", () => { pressed = false; });
      plate.addEventListener("pointerup", (e) => {
        if (!pressed || e.button !== 0) return;
        pressed = false;
        const r = plate.getBoundingClientRect();
        if (e.clientX >= r.left && e.clientX < r.right && e.clientY >= r.top && e.clientY < r.bottom)
          this.measure();
      });
      plate.addEventListener("focus", () => {
        this.cursor.hidden = false;
        this.moveCursor(this.cursorColumn, true);
      });
      plate.addEventListener("blur", () => { this.cursor.hidden = true; });
      plate.addEventListener("keydown", (e) => this.plateKey(e));
    }

    moveCursor(c, report) {
      const plate = this.control("Image2");
      this.cursorColumn = Math.min(plate.width - 1, Math.max(0, c));
      this.cursor.style.left = plate.offsetLeft + this.cursorColumn - 1 + "px";
      this.cursor.style.top = plate.offsetTop + "px";
      if (report) this.show(this.model.plateMove(this.cursorColumn));
    }

    plateKey(e) {
      const plate = this.control("Image2");
      if (e.altKey || e.metaKey) return;
      if (e.ctrlKey) {
        const direction = { ArrowRight: 1, ArrowLeft: -1 }[e.key];
        if (!direction) return;
        const line = this.model.neighbourLine(this.cursorColumn, direction);
        if (line >= 0) this.moveCursor(line, true);
        e.preventDefault();
        return;
      }
      const steps = { ArrowLeft: -1, ArrowUp: -1, ArrowRight: 1, ArrowDown: 1, PageUp: -10, PageDown: 10 };
      if (e.key in steps) this.moveCursor(this.cursorColumn + steps[e.key], true);
      else if (e.key === "Home") this.moveCursor(0, true);
      else if (e.key === "End") this.moveCursor(plate.width - 1, true);
      else if (e.key === " " || e.key === "Enter") this.measure();
      else return;
      e.preventDefault();
    }

    measure() {
      this.show(this.model.plateClick(this.control("Edit15").value));
    }

    onScroll(name, value) {
      if (name === "ScrollBar1") this.show(this.model.setB2(value));
    }

    onChoose(name, item) {
      if (name === "RadioGroup1") this.show(this.model.choose(item));
    }

    start() {
      const changes = this.show(this.model.start());
      this.runs++;
      if (changes.running) this.channel.port2.postMessage(0);
    }

    /**
     * During a run the pictures' changed parts go onto the canvases once a frame, just before
     * the page paints, and not after every ion: the page shows the pictures only when it
     * paints, and the module keeps the rectangle that changed since the last look, however
     * many ions drew on it. Outside a run, and when the run ends, at once.
     */
    showPictures(names) {
      for (const name of names) this.unshownPictures.add(name);
      if (!this.model.running()) this.showUnshownPictures();
      else this.requestFrame();
    }

    /** Writes the waiting texts and copies the waiting pictures just before the page paints. */
    requestFrame() {
      if (this.frameRequested) return;
      this.frameRequested = true;
      requestAnimationFrame(() => {
        this.frameRequested = false;
        this.writeUnwrittenTexts();
        this.showUnshownPictures();
      });
    }

    /**
     * An ion of the run writes the ion number at once, so that the number shown is always the
     * ion about to fly; the other texts it changes (the counters) wait for the next frame, when
     * the page paints them, and only the latest of each is written (a field's write costs the
     * page some tens of microseconds, and a person sees only what a frame paints). Any other
     * change, and the ion that ends the run, writes the waiting texts first, so that every text
     * ends as its latest change left it.
     */
    apply(changes) {
      const texts = changes.texts;
      if (!this.showingIon || !texts || !changes.running) {
        this.writeUnwrittenTexts();
        super.apply(changes);
        return;
      }
      const now = {};
      for (const [name, text] of Object.entries(texts)) {
        if (name === ION_NUMBER) now[name] = text;
        else this.unwrittenTexts.set(name, text);
      }
      super.apply({ ...changes, texts: now });
      if (this.unwrittenTexts.size > 0) this.requestFrame();
    }

    writeUnwrittenTexts() {
      if (this.unwrittenTexts.size === 0) return;
      const texts = Object.fromEntries(this.unwrittenTexts);
      this.unwrittenTexts.clear();
      super.apply({ texts });
    }

    showUnshownPictures() {
      const names = [...this.unshownPictures];
      this.unshownPictures.clear();
      super.showPictures(names);
    }

    /** One ion, then the page handles its events, and paints when a frame is due, before the next. */
    flyNextIon() {
      if (!this.model.running()) return;
      this.showingIon = true;
      let changes;
      try {
        changes = this.show(this.model.flyNextIon());
      } finally {
        this.showingIon = false;
      }
      this.ionsFlown++;
      if (changes.running) this.channel.port2.postMessage(0);
      else document.dispatchEvent(new CustomEvent("ms-run-ended"));
    }

    show(json) {
      const changes = super.show(json);
      if (changes.lefts && changes.lefts.Image2 !== undefined) this.moveCursor(this.cursorColumn, false);
      // The windows that show the main window's results (the spectrum) follow every change.
      for (const watcher of this.watchers || []) watcher(changes);
      return changes;
    }
  }

  /** The window "Info Filter": each scroll bar's change draws the path afresh. */
  class FilterWindow extends SecondaryWindow {
    constructor(rows, api, desktop) {
      super(rows, api, desktop);
      this.model = new api.FilterWindow();
      this.model.setSeparator(decimalSeparator());
      this.show(this.model.create());
    }

    onScroll(name, value) {
      const bar = { ScrollBar1: 1, ScrollBar2: 2, ScrollBar3: 3, ScrollBar4: 4 }[name];
      if (bar) this.show(this.model.moveBar(bar, value));
    }
  }

  createMassenspektrograph().then((api) => {
    const all = JSON.parse(api.rowsJson()).windows;
    const desktop = document.getElementById("desktop");
    const main = new MainWindow(all[0], api, desktop);
    // The information windows and the buttons that show them.
    const secondary = {};
    const windows = [["BitBtn6", "Form2"], ["BitBtn9", "Form3"], ["BitBtn10", "Form4"], ["BitBtn11", "Form5"]];
    for (const [button, form] of windows) {
      const rows = all.find((w) => w.name === form);
      if (!rows) continue;
      const w = form === "Form2" ? new FilterWindow(rows, api, desktop) : new SecondaryWindow(rows, api, desktop);
      w.opener = main.control(button);
      main.control(button).addEventListener("click", () => w.open());
      secondary[form] = w;
    }
    /** Places an in-page window the first time it shows, beside the main window as the desktop
     * places its spectrum window, so that it covers neither the plate nor the buttons. */
    function placeBesideMain(element) {
      const frame = main.element;
      const root = document.documentElement;
      const at = api.spectrumWindowPlace(
        { left: frame.offsetLeft, top: frame.offsetTop, width: frame.offsetWidth, height: frame.offsetHeight },
        element.offsetWidth, element.offsetHeight,
        { left: window.scrollX, top: window.scrollY, width: root.clientWidth, height: window.innerHeight });
      element.style.left = at.left + "px";
      element.style.top = at.top + "px";
    }
    // For the page's other scripts (the spectrum window, the context menu, the lesson).
    window.massenspektrograph = {
      api, main, secondary, rows: all, SecondaryWindow, decimalSeparator, errorBox, placeBesideMain,
    };
    document.dispatchEvent(new CustomEvent("ms-ready"));
  });
})();
