// Sizing a window inside the page as a desktop window is sized: by its frame's edges and
// corners and the grip at its bottom-right corner with the pointer, and from the keyboard with
// Alt+F8 (as on Linux desktops), then the arrows (10 pixels a press, 1 with Ctrl), Return to
// keep the new size and Escape to go back to the old one. The window never gets smaller than its
// minimum; an edge at the left or the top moves that edge and leaves the opposite one in place.
"use strict";

(function () {
  /** The edges a handle moves, by the handle's name: e east, w west, n north, s south. */
  const HANDLES = ["n", "s", "e", "w", "ne", "nw", "se", "sw"];
  /** The largest client area, in logical pixels: a canvas much larger than a screen fails. */
  const MAXIMUM = 4096;
  /** Pixels an arrow key sizes by, and with Ctrl. */
  const STEP = 10;
  const FINE_STEP = 1;

  /**
   * Makes `win` ({element, client}) resizable. `size` is its client area now and `minimum` the
   * smallest, each {width, height} in logical pixels; `frame` is what the frame and title bar
   * add to the client area. `onResize(width, height)` lays the window's content out afresh.
   * `texts` holds resizeHint (the grip's tooltip) and sizeNow ("… %1 × %2 …").
   */
  function makeResizable(win, { size, minimum, frame, texts, onResize }) {
    const el = win.element;
    let current = { width: size.width, height: size.height };
    const clampWidth = (w) => Math.min(MAXIMUM, Math.max(minimum.width, Math.round(w)));
    const clampHeight = (h) => Math.min(MAXIMUM, Math.max(minimum.height, Math.round(h)));

    const status = document.createElement("div");
    status.className = "sizestatus";
    status.setAttribute("role", "status");
    el.appendChild(status);
    el.setAttribute("aria-keyshortcuts", "Alt+F8");

    /** Gives the client area `width` × `height` and the frame's top-left corner `left`, `top`. */
    function apply(width, height, left, top) {
      current = { width, height };
      el.style.width = width + frame.width + "px";
      el.style.height = height + frame.height + "px";
      win.client.style.width = width + "px";
      win.client.style.height = height + "px";
      if (left !== undefined) el.style.left = left + "px";
      if (top !== undefined) el.style.top = top + "px";
      onResize(width, height);
    }

    function resizeTo(width, height) {
      apply(clampWidth(width), clampHeight(height));
      return { ...current };
    }

    // The pointer: a handle on each edge and corner of the frame, and the grip.
    for (const name of [...HANDLES, "grip"]) {
      const handle = document.createElement("div");
      handle.className = "resizehandle " + name;
      handle.setAttribute("aria-hidden", "true");
      if (name === "grip") handle.title = texts.resizeHint;
      const edges = name === "grip" ? "se" : name;
      handle.addEventListener("pointerdown", (e) => {
        if (e.button !== 0) return;
        e.preventDefault();
        e.stopPropagation();
        handle.setPointerCapture(e.pointerId);
        const from = { x: e.clientX, y: e.clientY, left: el.offsetLeft, top: el.offsetTop, ...current };
        const move = (m) => {
          const dx = Math.round(m.clientX - from.x);
          const dy = Math.round(m.clientY - from.y);
          let { width, height, left, top } = from;
          if (edges.includes("e")) width = clampWidth(from.width + dx);
          if (edges.includes("s")) height = clampHeight(from.height + dy);
          if (edges.includes("w")) {
            // The left edge stays in the page, the right edge where it was.
            width = clampWidth(Math.min(from.width - dx, from.width + from.left));
            left = from.left + from.width - width;
          }
          if (edges.includes("n")) {
            height = clampHeight(Math.min(from.height - dy, from.height + from.top));
            top = from.top + from.height - height;
          }
          if (width !== current.width || height !== current.height) apply(width, height, left, top);
        };
        const up = () => {
          handle.removeEventListener("pointermove", move);
          handle.removeEventListener("pointerup", up);
          handle.removeEventListener("pointercancel", up);
        };
        handle.addEventListener("pointermove", move);
        handle.addEventListener("pointerup", up);
        handle.addEventListener("pointercancel", up);
      });
      el.appendChild(handle);
    }

    // The keyboard: Alt+F8 anywhere in the window starts sizing; the keys go to the sizing
    // until Return or Escape (or a press of the pointer, which keeps the size).
    let before = null;
    const say = () => {
      status.textContent = texts.sizeNow.replace("%1", current.width).replace("%2", current.height);
    };
    function end(keep) {
      if (!before) return;
      document.removeEventListener("keydown", sizingKey, true);
      document.removeEventListener("pointerdown", pointerEnds, true);
      el.classList.remove("sizing");
      if (!keep) apply(before.width, before.height);
      before = null;
      status.textContent = "";
    }
    const pointerEnds = () => end(true);
    function sizingKey(e) {
      const step = e.ctrlKey ? FINE_STEP : STEP;
      const by = { ArrowLeft: [-step, 0], ArrowRight: [step, 0], ArrowUp: [0, -step], ArrowDown: [0, step] }[e.key];
      if (by) {
        resizeTo(current.width + by[0], current.height + by[1]);
        say();
      } else if (e.key === "Enter") end(true);
      else if (e.key === "Escape") end(false);
      else if (["Shift", "Control", "Alt", "Meta"].includes(e.key)) return;
      // Every other key is swallowed while sizing, as a desktop's sizing mode does.
      e.preventDefault();
      e.stopPropagation();
    }
    function startKeyboard() {
      if (before || el.hidden) return;
      before = { ...current };
      el.classList.add("sizing");
      say();
      document.addEventListener("keydown", sizingKey, true);
      document.addEventListener("pointerdown", pointerEnds, true);
    }
    el.addEventListener("keydown", (e) => {
      if (e.key === "F8" && e.altKey && !e.ctrlKey && !e.shiftKey && !e.metaKey) {
        e.preventDefault();
        e.stopPropagation();
        startKeyboard();
      }
    });

    return { size: () => ({ ...current }), resizeTo, startKeyboard, sizing: () => before !== null, end };
  }

  window.MassenspektrographResize = { makeResizable };
})();
