/*
 * Adapts the main window's model to the browser: each handler passes the model's MainWindowChanges
 * through show(), which copies every control change into a Changes and, for picture changes that
 * name a file, reloads the apparatus (Image1) or plate (Image2) picture. The two canvases draw on
 * those pictures during flyNextIon(); takeDirty() combines their dirty rectangles with a one-shot
 * flag that widens the report to the whole picture after a reload.
 */
#include "mainwindow.h"

#include "picturelibrary.h"

#include <string>
#include <utility>

namespace ms::web {

namespace {

// Falls back to an empty Picture16 when the library has no picture of that name.
Picture16 loaded(std::string_view name) {
    auto picture = ms::pictures::load(name);
    return picture ? std::move(*picture) : Picture16();
}

PixelRect whole(const Picture16& picture) {
    return {0, 0, picture.width() - 1, picture.height() - 1};
}

} // namespace

MainWindow::MainWindow() = default;

Changes MainWindow::show(const ms::presentation::MainWindowChanges& changes) {
    using Kind = ms::presentation::ControlChange::Kind;
    Changes out;
    for (const ms::presentation::ControlChange& c : changes.changes) {
        switch (c.kind) {
        case Kind::Text:
            out.text(c.control, c.text);
            break;
        case Kind::Visible:
            out.visible(c.control, c.value != 0);
            break;
        case Kind::Enabled:
            out.enabled(c.control, c.value != 0);
            break;
        case Kind::Position:
            out.position(c.control, c.value);
            break;
        case Kind::Left:
            out.left(c.control, c.value);
            break;
        case Kind::Selected:
            out.selected(c.control, c.value);
            break;
        case Kind::Picture:
            // An empty name means the picture was drawn on rather than reloaded, so only the
            // picture change is reported.
            if (!c.text.empty()) {
                if (c.control == "Image1") {
                    apparatus_ = loaded(c.text);
                    apparatusLoaded_ = true;
                } else if (c.control == "Image2") {
                    plate_ = loaded(c.text);
                    plateLoaded_ = true;
                }
            }
            out.picture(c.control);
            break;
        case Kind::Mark:
            out.mark(c.control, c.value);
            break;
        }
    }
    // The running and error entries are optional and only written when the model set them.
    if (changes.running)
        out.running(*changes.running);
    if (changes.error)
        out.error(changes.errorBoxText());
    return out;
}

Changes MainWindow::create() {
    return show(model_.create());
}

// During a run the model is not asked at all and no changes are returned.
Changes MainWindow::choose(int item) {
    if (running())
        return {};
    return show(model_.choose(item));
}

Changes MainWindow::setB2(int position) {
    if (running())
        return {};
    return show(model_.setB2(position));
}

Changes MainWindow::renew() {
    return show(model_.renew());
}

Changes MainWindow::start() {
    return show(model_.start());
}

Changes MainWindow::flyNextIon() {
    return show(model_.flyNextIon(apparatusCanvas_, plateCanvas_));
}

Changes MainWindow::stop() {
    return show(model_.stop());
}

Changes MainWindow::plateMove(int column) {
    return show(model_.plateMove(column));
}

Changes MainWindow::plateClick(std::string_view distanceText) {
    return show(model_.plateClick(distanceText));
}

// Turns the model's optional line into its column, with -1 standing for no line.
int MainWindow::neighbourLine(int column, int direction) const {
    const auto line = model_.neighbourLine(column, direction);
    return line ? line->column : -1;
}

const Picture16* MainWindow::picture(std::string_view control) const {
    if (control == "Image1")
        return &apparatus_;
    if (control == "Image2")
        return &plate_;
    return nullptr;
}

PixelRect MainWindow::takeDirty(std::string_view control) {
    if (control == "Image1") {
        PixelRect r = apparatusCanvas_.takeDirty();
        // std::exchange clears the flag as it reads it, so the whole-picture rectangle is reported
        // once per reload; a 200 by 100 picture gives {0, 0, 199, 99}.
        if (std::exchange(apparatusLoaded_, false))
            r = whole(apparatus_);
        return r;
    }
    if (control == "Image2") {
        PixelRect r = plateCanvas_.takeDirty();
        if (std::exchange(plateLoaded_, false))
            r = whole(plate_);
        return r;
    }
    return {};
}

} // namespace ms::web
