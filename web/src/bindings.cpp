// The WebAssembly module's interface to the browser's view: the windows' rows, the main window's
// handlers (each returning its changes as JSON) and the pictures as RGBA pixels.

#include "filterwindow.h"
#include "jsvalues.h"
#include "mainwindow.h"
#include "pixels.h"

#include "radiogroupitems.h"
#include "rowsjson.h"
#include "windowrows.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdint>
#include <string>

namespace {

using emscripten::val;
using ms::web::MainWindow;

std::string rowsJson() {
    return ms::presentation::rowsAsJson(ms::presentation::allWindowRows());
}

val builtinPicture(const std::string& name) {
    return ms::web::pictureValue(ms::web::builtinPictureRgba(name));
}

/// The part of an image control's picture that changed since the last look, as
/// {x, y, width, height, rgba}, or null when nothing changed.
template <typename Window> val changedPixels(Window& window, const std::string& control) {
    const ms::Picture16* picture = window.picture(control);
    if (!picture)
        return val::null();
    const ms::PixelRect r = window.takeDirty(control);
    if (r.isEmpty())
        return val::null();
    val out = ms::web::pictureValue(ms::web::rgbaOf(*picture, r));
    out.set("x", r.x0);
    out.set("y", r.y0);
    return out;
}

val wholePicture(const MainWindow& window, const std::string& control) {
    const ms::Picture16* picture = window.picture(control);
    if (!picture)
        return val::null();
    return ms::web::pictureValue(
        ms::web::rgbaOf(*picture, {0, 0, picture->width() - 1, picture->height() - 1}));
}

val counters(const MainWindow& window) {
    val out = val::array();
    for (int c : window.counters())
        out.call<void>("push", c);
    return out;
}

std::string create(MainWindow& w) {
    return w.create().json();
}
std::string choose(MainWindow& w, int item) {
    return w.choose(item).json();
}
std::string setB2(MainWindow& w, int position) {
    return w.setB2(position).json();
}
std::string renew(MainWindow& w) {
    return w.renew().json();
}
std::string start(MainWindow& w) {
    return w.start().json();
}
std::string flyNextIon(MainWindow& w) {
    return w.flyNextIon().json();
}
std::string stop(MainWindow& w) {
    return w.stop().json();
}
std::string plateMove(MainWindow& w, int column) {
    return w.plateMove(column).json();
}
std::string plateClick(MainWindow& w, const std::string& text) {
    return w.plateClick(text).json();
}
void setSeparator(MainWindow& w, const std::string& separator) {
    w.setSeparator(separator.size() == 1 ? separator[0] : ',');
}
std::string filterCreate(ms::web::FilterWindow& w) {
    return w.create().json();
}
std::string filterMoveBar(ms::web::FilterWindow& w, int bar, int position) {
    return w.moveBar(bar, position).json();
}
void filterSeparator(ms::web::FilterWindow& w, const std::string& separator) {
    w.setSeparator(separator.size() == 1 ? separator[0] : ',');
}
void seed(MainWindow& w, double value) {
    w.seed(static_cast<std::uint64_t>(value));
}
/// Every following run starts its stream with `value`, mercury's too, which the window seeds
/// from the clock otherwise: the benchmark's runs and the desktop's draw the same ions. The
/// page's own controls never call it.
void seedEveryRun(MainWindow& w, double value) {
    w.model().run.setRunSeed(static_cast<std::uint64_t>(value));
}

} // namespace

EMSCRIPTEN_BINDINGS(massenspektrograph) {
    emscripten::function("rowsJson", &rowsJson);
    emscripten::function("builtinPicture", &builtinPicture);
    emscripten::function("radioItemTop", &ms::presentation::radioItemTop);
    emscripten::class_<MainWindow>("MainWindow")
        .constructor<>()
        .function("create", &create)
        .function("choose", &choose)
        .function("setB2", &setB2)
        .function("renew", &renew)
        .function("start", &start)
        .function("flyNextIon", &flyNextIon)
        .function("stop", &stop)
        .function("plateMove", &plateMove)
        .function("plateClick", &plateClick)
        .function("setSeparator", &setSeparator)
        .function("seed", &seed)
        .function("seedEveryRun", &seedEveryRun)
        .function("running", &MainWindow::running)
        .function("b2", &MainWindow::b2)
        .function("item", &MainWindow::item)
        .function("counters", &counters)
        .function("neighbourLine", &MainWindow::neighbourLine)
        .function("changedPixels", &changedPixels<MainWindow>)
        .function("wholePicture", &wholePicture);
    emscripten::class_<ms::web::FilterWindow>("FilterWindow")
        .constructor<>()
        .function("create", &filterCreate)
        .function("moveBar", &filterMoveBar)
        .function("setSeparator", &filterSeparator)
        .function("changedPixels", &changedPixels<ms::web::FilterWindow>);
}
