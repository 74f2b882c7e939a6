// The WebAssembly module's interface for the printed measurement protocol, "Messprotokoll
// drucken …": the page as the presentation layer describes it for the browser's main window, and
// the menu entry's text. The page's script lays it out on one A4 page and prints it.

#include "mainwindow.h"

#include "mainwindowsubstances.h"
#include "protocolpagemodel.h"
#include "texts/resultsmenu.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>

namespace {

using emscripten::val;
using ms::web::MainWindow;
namespace protocol = ms::presentation::protocolpage;

val stringArray(const std::vector<std::string>& texts) {
    val out = val::array();
    for (const std::string& text : texts)
        out.call<void>("push", text);
    return out;
}

/// The page for the main window as it stands, numbers with `separator`, dated `day`.`month`.
/// `year`: {parts: the parts' names top to bottom, title, substance, tableHeading, table: [[cells]
/// per row, the header first], spectrumHeading, spectrumSize: {width, height} in logical pixels,
/// prediction (null for none), name, date, layout: {pageWidthMm, pageHeightMm, apparatusHeightMm,
/// spectrumMinimumHeightMm, belowSpectrumMm, footMm}}.
val protocolPage(const MainWindow& main, const std::string& separator, int day, int month,
                 int year) {
    const ms::Substance current =
        ms::presentation::mainWindowSubstances()[static_cast<std::size_t>(main.item())].substance;
    const protocol::Page page =
        protocol::describe(main.model().session, current, main.model().task, main.b2(),
                           separator.size() == 1 ? separator[0] : ',', {day, month, year});
    static constexpr const char* kPartNames[] = {
        "title",           "substance", "apparatus",  "tableHeading", "table",
        "spectrumHeading", "spectrum",  "prediction", "name",         "date"};
    static_assert(std::size(kPartNames) == protocol::kParts.size());
    val parts = val::array();
    for (const protocol::Part part : protocol::kParts)
        parts.call<void>("push", std::string(kPartNames[static_cast<int>(part)]));

    val out = val::object();
    out.set("parts", parts);
    out.set("title", page.title);
    out.set("substance", page.substance);
    out.set("tableHeading", page.tableHeading);
    val table = val::array();
    for (const auto& row : page.table)
        table.call<void>("push", stringArray(row));
    out.set("table", table);
    out.set("spectrumHeading", page.spectrumHeading);
    val size = val::object();
    size.set("width", page.spectrumSize.width);
    size.set("height", page.spectrumSize.height);
    out.set("spectrumSize", size);
    out.set("prediction", page.prediction ? val(*page.prediction) : val::null());
    out.set("name", page.name);
    out.set("date", page.date);
    val layout = val::object();
    layout.set("pageWidthMm", protocol::kPageWidthMm);
    layout.set("pageHeightMm", protocol::kPageHeightMm);
    layout.set("apparatusHeightMm", protocol::kApparatusHeightMm);
    layout.set("spectrumMinimumHeightMm", protocol::kSpectrumMinimumHeightMm);
    layout.set("belowSpectrumMm", protocol::kBelowSpectrumMm);
    layout.set("footMm", protocol::kFootMm);
    out.set("layout", layout);
    return out;
}

/// The text of the results menu's entry.
std::string printProtocolText() {
    return std::string(ms::texts::resultsmenu::kPrintProtocol);
}

} // namespace

EMSCRIPTEN_BINDINGS(massenspektrograph_protocol) {
    emscripten::function("protocolPage", &protocolPage);
    emscripten::function("printProtocolText", &printProtocolText);
}
