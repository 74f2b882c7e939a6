// A finger on a tablet. There is no right button, no Menu key and no Shift+F10 on an iPad, and
// iPadOS's Safari sends no contextmenu event when a finger rests: a long press stands for the
// right click. A finger or a pen held still (within SLOP_PX) for HOLD_MS on a place with a
// context menu opens it there; the lift that ends such a press does nothing else (no click on
// what lies under the finger, no measurement on the plate). A wider move, a lift before the
// time, a second finger, or the browser taking the touch over for scrolling or zooming leaves
// the touch to the page as an ordinary one. Where the browser itself reports a long press by a
// contextmenu event (Chrome on Android and Chromebooks), that report opens the same menu once.
"use strict";

(function () {
  /** How long a finger rests before its press is a long press: 500 ms, as on iPadOS and Android. */
  const HOLD_MS = 500;
  /** How far a resting finger may drift from where it came down, in CSS pixels per axis. */
  const SLOP_PX = 10;
  /** How long after a long press's lift a click of that same touch is still swallowed, in ms. */
  const LIFT_MS = 1000;

  /** A press by a finger or a pen, not by a mouse. */
  const byTouch = (e) => e.pointerType === "touch" || e.pointerType === "pen";

  /**
   * Calls `fire(at)` when a finger or a pen rests HOLD_MS on `container` where `accepts(target)`
   * holds for the element it came down on; `at` holds the press's clientX, clientY, pageX, pageY
   * and target, from where the finger came down. Only one long press is watched at a time.
   */
  function onLongPress(container, accepts, fire) {
    /** The press being watched: {id, at, timer}, or null. */
    let press = null;
    /** The touch whose long press fired and whose lift and click go nowhere: {id, until}, or null. */
    let fired = null;

    const cancel = () => {
      if (!press) return;
      clearTimeout(press.timer);
      press = null;
    };
    const swallow = (e) => {
      e.preventDefault();
      e.stopImmediatePropagation();
    };
    const fireNow = () => {
      const { id, at } = press;
      cancel();
      fired = { id, until: Infinity };
      fire(at);
    };

    document.addEventListener("pointerdown", (e) => {
      fired = null;
      // A second finger (a pinch, a two-finger scroll) is no long press.
      if (press) {
        cancel();
        return;
      }
      if (!byTouch(e) || !e.isPrimary || !container.contains(e.target) || !accepts(e.target)) return;
      const at = { clientX: e.clientX, clientY: e.clientY, pageX: e.pageX, pageY: e.pageY, target: e.target };
      press = { id: e.pointerId, at, timer: setTimeout(fireNow, HOLD_MS) };
    }, true);
    document.addEventListener("pointermove", (e) => {
      if (!press || e.pointerId !== press.id) return;
      if (Math.abs(e.clientX - press.at.clientX) > SLOP_PX || Math.abs(e.clientY - press.at.clientY) > SLOP_PX) cancel();
    }, true);
    document.addEventListener("pointercancel", (e) => {
      if (press && e.pointerId === press.id) cancel();
      if (fired && e.pointerId === fired.id) fired.until = performance.now() + LIFT_MS;
    }, true);
    document.addEventListener("pointerup", (e) => {
      if (press && e.pointerId === press.id) cancel();
      if (!fired || e.pointerId !== fired.id) return;
      // The lift of a long press: no measurement, no release of a press on a control. The
      // control hears of the press's end as of a touch the browser took over.
      fired.until = performance.now() + LIFT_MS;
      swallow(e);
      const { pointerId, pointerType, isPrimary, clientX, clientY } = e;
      e.target.dispatchEvent(new PointerEvent("pointercancel", { bubbles: true, pointerId, pointerType, isPrimary, clientX, clientY }));
    }, true);
    // The click a browser may send for the lift, on whatever lies under the finger by then (the
    // menu's entry, say).
    document.addEventListener("click", (e) => {
      if (!fired) return;
      if (performance.now() < fired.until) swallow(e);
      fired = null;
    }, true);
    document.addEventListener("contextmenu", (e) => {
      if (press && container.contains(e.target)) {
        // The browser saw the long press first: the same menu, now.
        swallow(e);
        fireNow();
      } else if (fired && performance.now() < fired.until) swallow(e);
      // The browser's long press of a touch that moved or had a second finger beside it.
      else if (byTouch(e) && container.contains(e.target) && accepts(e.target)) swallow(e);
    }, true);
  }

  window.MassenspektrographTouch = { onLongPress, byTouch, HOLD_MS, SLOP_PX };
})();
