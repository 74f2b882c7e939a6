// The WebAssembly module's interface for the window "Massenspektrum" and the main window's
// results menu: the spectrum of the main window's current substance as drawing primitives and
// table rows, the results table that "Ergebnisse kopieren" copies, the CSV file of "Ergebnisse
// speichern …", the picture that "Bild speichern …" saves, and the texts of the page's own
// parts.

#include "jsvalues.h"
#include "mainwindow.h"
#include "pixels.h"

#include "mainwindowrows.h"
#include "mainwindowsubstances.h"
#include "resultsmenumodel.h"
#include "sampleview.h"
#include "spectrumchart.h"
#include "spectrumwindowmodel.h"
#include "spectrumwindowrows.h"
#include "tablewalk.h"
#include "texts/page.h"
#include "texts/resultsmenu.h"
#include "texts/spectrumwindow.h"

#include "massspectrum.h"
#include "plategeometry.h"
#include "spectrumtable.h"
#include "spokenresults.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace {

using emscripten::val;
using ms::web::MainWindow;
namespace chart = ms::presentation::spectrumchart;

/// The substance of the main window's selected item.
ms::Substance currentSubstance(const MainWindow& main) {
    return ms::presentation::mainWindowSubstances()[static_cast<std::size_t>(main.item())]
        .substance;
}

char separatorOf(const std::string& text) {
    return text.size() == 1 ? text[0] : ',';
}

val stringArray(const auto& texts) {
    val out = val::array();
    for (const auto& text : texts)
        out.call<void>("push", std::string(text));
    return out;
}

val rectOf(const ms::presentation::Rect& r) {
    val out = val::object();
    out.set("left", r.left);
    out.set("top", r.top);
    out.set("width", r.width);
    out.set("height", r.height);
    return out;
}

/// A colour as CSS writes it: "#0000ff".
std::string cssColour(chart::Ink ink) {
    static constexpr char kDigits[] = "0123456789abcdef";
    const unsigned rgb = chart::rgbOf(ink);
    std::string out = "#";
    for (int shift = 20; shift >= 0; shift -= 4)
        out += kDigits[(rgb >> shift) & 0xF];
    return out;
}

/// One primitive as {kind: "fill"|"stroke"|"label", ...} with its place in logical pixels.
struct PrimitiveToJs {
    val operator()(const chart::Fill& f) const {
        val out = rectOf(f.rect);
        out.set("kind", std::string("fill"));
        out.set("colour", cssColour(f.ink));
        return out;
    }
    val operator()(const chart::Stroke& s) const {
        val out = val::object();
        out.set("kind", std::string("stroke"));
        out.set("x1", s.x1);
        out.set("y1", s.y1);
        out.set("x2", s.x2);
        out.set("y2", s.y2);
        out.set("width", s.width);
        out.set("colour", cssColour(s.ink));
        return out;
    }
    val operator()(const chart::Label& l) const {
        val out = rectOf(l.box);
        out.set("kind", std::string("label"));
        out.set("align", std::string(l.align == chart::Align::Left     ? "left"
                                     : l.align == chart::Align::Centre ? "centre"
                                                                       : "right"));
        out.set("valign", std::string(l.valign == chart::VAlign::Top      ? "top"
                                      : l.valign == chart::VAlign::Middle ? "middle"
                                                                          : "bottom"));
        out.set("text", l.text);
        out.set("title", l.font == chart::Font::Title);
        out.set("colour", cssColour(l.ink));
        return out;
    }
};

/// The window "Massenspektrum" for the browser: the latest run of the main window's current
/// substance, as the desktop window shows it. It reads the main window's records afresh at
/// every call, so the view asks again whenever the main window has shown a change.
class SpectrumWindow {
public:
    explicit SpectrumWindow(const MainWindow& main) : main_(main) {}

    void setSeparator(const std::string& separator) { separator_ = separatorOf(separator); }

    ms::MassSpectrum spectrum() const {
        return ms::massSpectrum(main_.model().session.record(currentSubstance(main_)));
    }

    /// The substance's name as the substance box shows it, hidden sample or not.
    chart::Options options() const {
        chart::Options o;
        o.hiddenSample = main_.model().task.hidesSample();
        o.substanceName =
            ms::presentation::sampleView(currentSubstance(main_), o.hiddenSample).radioText;
        o.separator = separator_;
        return o;
    }

    /// Every primitive of a client area of `width` × `height` logical pixels, in drawing
    /// order; `textWidth(text, title)` measures a text in the window's font (or the title's).
    val primitives(int width, int height, val textWidth) const {
        const auto measure = [&textWidth](std::string_view text, chart::Font font) {
            return textWidth(std::string(text), font == chart::Font::Title).as<int>();
        };
        val out = val::array();
        for (const chart::Primitive& p : chart::draw(spectrum(), options(), width, height, measure))
            out.call<void>("push", std::visit(PrimitiveToJs{}, p));
        return out;
    }

    /// The table as {header: [7 texts], rows: [[7 texts] per line shown]}.
    val table() const {
        val out = val::object();
        out.set("header", stringArray(ms::spectrumtable::header()));
        val rows = val::array();
        for (const auto& cells : chart::tableRows(spectrum(), options()))
            rows.call<void>("push", stringArray(cells));
        out.set("rows", rows);
        return out;
    }

    /// Where the chart, the table and the totals lie in a client area of `width` × `height`:
    /// {chart, table, totals}, each {left, top, width, height}.
    val parts(int width, int height) const {
        const int lines = static_cast<int>(chart::shownLines(spectrum(), options()).size());
        const chart::Parts at = chart::parts(width, height, lines);
        val out = val::object();
        out.set("chart", rectOf(at.chart));
        out.set("table", rectOf(at.table));
        out.set("totals", rectOf(at.totals));
        return out;
    }

    /// The chart in one sentence and the totals under the table, as a screen reader says them.
    std::string summary() const {
        return chart::summarySentence(spectrum(), main_.model().task.hidesSample());
    }
    std::string totals() const { return ms::spoken::spectrumTotals(spectrum()); }

private:
    const MainWindow& main_;
    char separator_ = ',';
};

/// Where the spectrum window first appears beside the main window's frame, inside the
/// `available` area: {left, top}.
val firstPlace(val mainFrame, int width, int height, val available) {
    const auto screenRect = [](const val& r) {
        return ms::presentation::ScreenRect{r["left"].as<int>(), r["top"].as<int>(),
                                            r["width"].as<int>(), r["height"].as<int>()};
    };
    const ms::presentation::ScreenRect place = ms::presentation::firstPlaceOfSpectrumWindow(
        screenRect(mainFrame), width, height, screenRect(available));
    val out = val::object();
    out.set("left", place.left);
    out.set("top", place.top);
    return out;
}

/// The smallest client area the window "Massenspektrum" is sized to, as on the desktop:
/// {width, height} in logical pixels.
val spectrumWindowMinimum() {
    val out = val::object();
    out.set("width", ms::presentation::kSpectrumWindowMinimum.width);
    out.set("height", ms::presentation::kSpectrumWindowMinimum.height);
    return out;
}

val columnStarts() {
    val out = val::array();
    for (double start : chart::kColumnStarts)
        out.call<void>("push", start);
    return out;
}

/// The results table of every substance that has had a run, for the clipboard.
std::string resultsTable(const MainWindow& main, const std::string& separator) {
    return ms::presentation::resultsmenu::resultsTable(main.model().session, currentSubstance(main),
                                                       main.model().task.hidesSample(),
                                                       separatorOf(separator));
}

/// The results of every substance that has had a run as a CSV file, dated `date` ("17.12.2026
/// 19:05"): its bytes as a Uint8Array (a copy), byte order mark included, which a JavaScript
/// string would lose.
val resultsCsv(const MainWindow& main, const std::string& date) {
    const std::string csv = ms::presentation::resultsmenu::resultsCsv(
        main.model().session, currentSubstance(main), main.b2(), date, main.model().task.runSeed(),
        main.model().task.hidesSample());
    const auto view = emscripten::typed_memory_view(
        csv.size(), reinterpret_cast<const std::uint8_t*>(csv.data()));
    return val::global("Uint8Array").new_(view);
}

/// The apparatus picture with the plate at its place in the window, as {width, height, rgba}.
val savedPicture(const MainWindow& main) {
    const ms::Picture16* apparatus = main.picture("Image1");
    const ms::Picture16* plate = main.picture("Image2");
    if (!apparatus || !plate || apparatus->isNull())
        return val::null();
    const auto& rows = ms::presentation::kMainWindowRows;
    const ms::presentation::Rect image = rows.find("Image1")->place;
    const ms::Picture16 picture = ms::presentation::resultsmenu::apparatusWithPlate(
        *apparatus, *plate, ms::plate::kLeftColumn, rows.find("Image2")->place.top - image.top);
    const ms::web::RgbaPicture rgba =
        ms::web::rgbaOf(picture, {0, 0, picture.width() - 1, picture.height() - 1});
    return ms::web::pictureValue(rgba);
}

/// The cell of a table of `rows` × `columns` reached from (`row`, `column`) by the key named
/// `key` as the browser names it ("ArrowDown", "Home"; `control` for Ctrl+Home and Ctrl+End):
/// {row, column}, or null for a key that does not walk a table.
val walkTable(int row, int column, const std::string& key, bool control, int rows, int columns) {
    using ms::presentation::TableKey;
    static const std::pair<std::string_view, TableKey> kKeys[] = {
        {"ArrowUp", TableKey::Up},     {"ArrowDown", TableKey::Down},
        {"ArrowLeft", TableKey::Left}, {"ArrowRight", TableKey::Right},
        {"Home", TableKey::Home},      {"End", TableKey::End},
        {"PageUp", TableKey::PageUp},  {"PageDown", TableKey::PageDown}};
    for (const auto& [name, walk] : kKeys) {
        if (name != key)
            continue;
        TableKey k = walk;
        if (control && k == TableKey::Home)
            k = TableKey::TableHome;
        else if (control && k == TableKey::End)
            k = TableKey::TableEnd;
        else if (control)
            return val::null();
        const ms::presentation::TableCell to =
            ms::presentation::walkTable({row, column}, k, rows, columns);
        val out = val::object();
        out.set("row", to.row);
        out.set("column", to.column);
        return out;
    }
    return val::null();
}

/// The texts of the page's own parts and of the results menu's entries in the browser.
val pageTexts() {
    namespace menu = ms::texts::resultsmenu;
    namespace spectrum = ms::texts::spectrumwindow;
    val out = val::object();
    out.set("closeButton", std::string(ms::texts::page::kCloseButton));
    out.set("resizeHint", std::string(ms::texts::page::kResizeHint));
    out.set("sizeNow", std::string(ms::texts::page::kSizeNow));
    out.set("menu", std::string(menu::kMenu));
    out.set("showSpectrum", std::string(menu::kShowSpectrum));
    out.set("savePicture", std::string(menu::kSavePicture));
    out.set("copyResults", std::string(menu::kCopyResults));
    out.set("pictureFileName", std::string(menu::kPictureFileName));
    out.set("saveResults", std::string(menu::kSaveResults));
    out.set("resultsFileName", std::string(menu::kResultsFileName));
    out.set("spectrumTable", std::string(spectrum::spoken::kTable));
    out.set("spectrumTableDescription", std::string(spectrum::spoken::kTableDescription));
    out.set("spectrumChartDescription", std::string(spectrum::spoken::kChartDescription));
    return out;
}

} // namespace

EMSCRIPTEN_BINDINGS(massenspektrograph_spectrum) {
    emscripten::class_<SpectrumWindow>("SpectrumWindow")
        .constructor<const MainWindow&>()
        .function("setSeparator", &SpectrumWindow::setSeparator)
        .function("primitives", &SpectrumWindow::primitives)
        .function("table", &SpectrumWindow::table)
        .function("parts", &SpectrumWindow::parts)
        .function("summary", &SpectrumWindow::summary)
        .function("totals", &SpectrumWindow::totals);
    emscripten::function("spectrumWindowPlace", &firstPlace);
    emscripten::function("spectrumWindowMinimum", &spectrumWindowMinimum);
    emscripten::function("spectrumColumnStarts", &columnStarts);
    emscripten::function("walkTable", &walkTable);
    emscripten::function("resultsTable", &resultsTable);
    emscripten::function("resultsCsv", &resultsCsv);
    emscripten::function("savedPicture", &savedPicture);
    emscripten::function("pageTexts", &pageTexts);
}
