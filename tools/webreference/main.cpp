// The desktop side of the browser's pixel comparison: a seeded run of one substance at one B2
// in the real main window on Qt's offscreen platform, written as JSON: the counter fields of
// the substance, the ion number field, the run's time from the start button's click to its end
// (milliseconds, for the browser benchmark), and the apparatus and plate controls and the whole
// client area ("Form1") as they paint themselves (three bytes red, green, blue per pixel, rows
// top-down, base64).
//
// After the run, with a plate COLUMN given, a click there measures a mass; the JSON then also
// holds what the results menu gives: the window "Massenspektrum"'s table ("spectrumHeader",
// "spectrumRows": its cells as it paints them), the text "Ergebnisse kopieren" copies
// ("resultsTable"), the file "Ergebnisse speichern …" writes ("resultsCsv") and the picture
// "Bild speichern …" saves ("picture", pixels as above).
//
// Usage: make_web_reference SUBSTANCE_ITEM B2 SEED OUTPUT.json [COLUMN]
//   SUBSTANCE_ITEM  0 .. 4 (lithium, boron, neon, magnesium, mercury); SEED decides the ions
//                   of every substance: mercury, which the window seeds from the clock at its
//                   start, is started with SEED here (for the browser benchmark, whose page
//                   does the same), as a lesson's task starts it
//        make_web_reference filter V A B E OUTPUT.json
//   the window "Info Filter" with its scroll bars ScrollBar1 .. ScrollBar4 moved to V, A, B and E
//   in this order, as a person moves them: {"fields": [Edit1 .. Edit4], "Image1": pixels}
//        make_web_reference spectrum SUBSTANCE_ITEM B2 SEED OUTPUT.json WIDTHxHEIGHT ...
//   after the seeded run, the window "Massenspektrum" resized to each WIDTHxHEIGHT as a person
//   sizes it (never below its minimum): {"sizes": [{"width", "height", "primitives"}]}, its
//   client area's size and what it draws there, each primitive as the browser's module gives
//   it ({"kind": "fill"|"stroke"|"label", places in logical pixels, "colour": "#rrggbb"})
//        make_web_reference screenshot OUTPUT.json
//   the JPEG screenshot as the desktop program's decoder (libjpeg-turbo) gives it, before any
//   control cuts it: {"width", "height", "rgb"}
//        make_web_reference look OUTPUT.json
//   the scroll bars and memos of the five windows as the desktop shows them (see look.cpp)

#include "look.h"
#include "offscreen.h"

#include "resultsmenu.h"

#include "classicapplication.h"
#include "forms.h"
#include "mainwindowsubstances.h"
#include "picturecatalogue.h"
#include "picturelibrary.h"
#include "platform.h"
#include "rowsjson.h"
#include "scenes.h"
#include "spectrumchart.h"
#include "spectrumtable.h"
#include "unit1.h"
#include "unit2.h"

#include <QApplication>
#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QScrollBar>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace {

int fail(const char* what) {
    std::fprintf(stderr, "make_web_reference: %s\n", what);
    return 1;
}

/// Pixels, three bytes red, green, blue each, rows top-down, as {"width", "height", "rgb"}.
QByteArray rgbJson(int width, int height, const QByteArray& rgb) {
    return "{\"width\":" + QByteArray::number(width) + ",\"height\":" + QByteArray::number(height) +
           ",\"rgb\":\"" + rgb.toBase64() + "\"}";
}

/// An image's pixels as {"width", "height", "rgb"}.
QByteArray pixelsJson(const QImage& picture) {
    const QImage image = picture.convertToFormat(QImage::Format_RGB888);
    QByteArray rgb;
    rgb.reserve(image.width() * image.height() * 3);
    for (int y = 0; y < image.height(); ++y)
        rgb.append(reinterpret_cast<const char*>(image.constScanLine(y)), image.width() * 3);
    return rgbJson(image.width(), image.height(), rgb);
}

bool writeJson(const char* path, const QByteArray& json) {
    QFile out(QString::fromLocal8Bit(path));
    return out.open(QIODevice::WriteOnly) && out.write(json) == json.size();
}

/// The screenshot decoded as the desktop program decodes it (libjpeg-turbo), uncut.
int screenshotReference(const char* output) {
    namespace mp = ms::pictures;
    const mp::CatalogueEntry* entry = mp::findInCatalogue(mp::PictureRole::Image, "screenshot.jpg");
    if (!entry)
        return fail("no picture screenshot.jpg in the catalogue");
    std::string detail;
    const auto decoded = mp::decodePicture(entry->format, mp::resource(entry->fileName), detail);
    const auto* jpeg = decoded ? std::get_if<ms::JpegPicture>(&*decoded) : nullptr;
    if (!jpeg)
        return fail("the screenshot does not decode as a JPEG picture");
    const QByteArray rgb(reinterpret_cast<const char*>(jpeg->rgb.data()),
                         static_cast<qsizetype>(jpeg->rgb.size()));
    if (!writeJson(output, rgbJson(jpeg->width(), jpeg->height(), rgb) + "\n"))
        return fail("cannot write the output file");
    return 0;
}

/// A control's painted pixels as {"width", "height", "rgb"}.
QByteArray pixelsJson(QWidget* control) {
    return pixelsJson(control->grab().toImage());
}

QByteArray jsonText(const std::string& text) {
    return QByteArray::fromStdString(ms::presentation::jsonString(text));
}

/// An array of texts as JSON.
QByteArray jsonTexts(const auto& texts) {
    QByteArray out = "[";
    for (const auto& text : texts)
        out += (out.size() > 1 ? "," : "") + jsonText(std::string(text));
    return out + "]";
}

/// What the results menu gives after the run: the spectrum window's table, the copied results,
/// the saved results and the saved picture, as members of the output's JSON object (each after a
/// comma).
QByteArray resultsJson() {
    auto* menu = Form1->findChild<ResultsMenu*>();
    if (!menu)
        return {};
    menu->showSpectrum();
    ms::toolkit::processAllPendingEvents();
    const MassSpectrumWindow* window = menu->spectrumWindow();
    namespace chart = ms::presentation::spectrumchart;
    QByteArray rows = "[";
    for (const auto& cells : chart::tableRows(window->spectrum(), window->options()))
        rows += (rows.size() > 1 ? "," : "") + jsonTexts(cells);
    rows += "]";
    return ",\"spectrumHeader\":" + jsonTexts(ms::spectrumtable::header()) +
           ",\"spectrumRows\":" + rows +
           ",\"resultsTable\":" + jsonText(menu->resultsTable().toStdString()) +
           ",\"resultsCsv\":" + jsonText(menu->resultsCsv()) +
           ",\"picture\":" + pixelsJson(menu->picture());
}

/// A colour as CSS writes it: "#0000ff".
QByteArray cssColour(unsigned rgb) {
    return "\"#" + QByteArray::number(rgb, 16).rightJustified(6, '0') + "\"";
}

/// One primitive of the spectrum chart as the browser's module gives it.
struct PrimitiveJson {
    static QByteArray box(const ms::presentation::Rect& r) {
        return "\"left\":" + QByteArray::number(r.left) + ",\"top\":" + QByteArray::number(r.top) +
               ",\"width\":" + QByteArray::number(r.width) +
               ",\"height\":" + QByteArray::number(r.height);
    }
    QByteArray operator()(const ms::presentation::spectrumchart::Fill& f) const {
        return "{\"kind\":\"fill\"," + box(f.rect) +
               ",\"colour\":" + cssColour(ms::presentation::spectrumchart::rgbOf(f.ink)) + "}";
    }
    QByteArray operator()(const ms::presentation::spectrumchart::Stroke& s) const {
        return "{\"kind\":\"stroke\",\"x1\":" + QByteArray::number(s.x1) +
               ",\"y1\":" + QByteArray::number(s.y1) + ",\"x2\":" + QByteArray::number(s.x2) +
               ",\"y2\":" + QByteArray::number(s.y2) + ",\"width\":" + QByteArray::number(s.width) +
               ",\"colour\":" + cssColour(ms::presentation::spectrumchart::rgbOf(s.ink)) + "}";
    }
    QByteArray operator()(const ms::presentation::spectrumchart::Label& l) const {
        namespace chart = ms::presentation::spectrumchart;
        const char* align = l.align == chart::Align::Left     ? "left"
                            : l.align == chart::Align::Centre ? "centre"
                                                              : "right";
        const char* valign = l.valign == chart::VAlign::Top      ? "top"
                             : l.valign == chart::VAlign::Middle ? "middle"
                                                                 : "bottom";
        return "{\"kind\":\"label\"," + box(l.box) + ",\"align\":\"" + align + "\",\"valign\":\"" +
               valign + "\",\"text\":" + jsonText(l.text) +
               ",\"title\":" + (l.font == chart::Font::Title ? "true" : "false") +
               ",\"colour\":" + cssColour(chart::rgbOf(l.ink)) + "}";
    }
};

/// The window "Massenspektrum" after the run, resized to each of `sizes` ("560x565") in turn:
/// {"sizes": [{"width", "height", "primitives"}]}.
QByteArray spectrumSizesJson(const std::vector<std::string_view>& sizes) {
    auto* menu = Form1->findChild<ResultsMenu*>();
    if (!menu)
        return {};
    menu->showSpectrum();
    ms::toolkit::processAllPendingEvents();
    MassSpectrumWindow* window = menu->spectrumWindow();
    QByteArray json = "{\"sizes\":[";
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const std::string size(sizes[i]);
        const std::size_t x = size.find('x');
        if (x == std::string::npos)
            return {};
        window->resize(std::atoi(size.substr(0, x).c_str()), std::atoi(size.substr(x + 1).c_str()));
        ms::toolkit::processAllPendingEvents();
        QByteArray primitives = "[";
        for (const auto& p : window->primitives())
            primitives += (primitives.size() > 1 ? "," : "") + std::visit(PrimitiveJson{}, p);
        json += (i ? ",{" : "{") + QByteArray("\"width\":") + QByteArray::number(window->width()) +
                ",\"height\":" + QByteArray::number(window->height()) +
                ",\"primitives\":" + primitives + "]}";
    }
    return json + "]}\n";
}

int filterReference(char* argv[]) {
    const ms::toolkit::ClassicApplication application(argv[0]);
    createForms();
    Form2->show();
    ms::toolkit::processAllPendingEvents();
    QScrollBar* const bars[] = {Form2->ScrollBar1, Form2->ScrollBar2, Form2->ScrollBar3,
                                Form2->ScrollBar4};
    for (int i = 0; i < 4; ++i)
        bars[i]->setValue(std::atoi(argv[2 + i]));
    ms::toolkit::processAllPendingEvents();
    QByteArray json = "{\"fields\":[";
    const QLineEdit* const fields[] = {Form2->Edit1, Form2->Edit2, Form2->Edit3, Form2->Edit4};
    for (int i = 0; i < 4; ++i)
        json += (i ? ",\"" : "\"") + fields[i]->text().toUtf8() + "\"";
    json += "],\"Image1\":" + pixelsJson(Form2->Image1) + "}\n";
    destroyForms();
    if (!writeJson(argv[6], json))
        return fail("cannot write the output file");
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc == 3 && std::string_view(argv[1]) == "screenshot")
        return screenshotReference(argv[2]);
    if (argc == 3 && std::string_view(argv[1]) == "look") {
        screenshot::useOffscreenGermanSetting();
        return lookReference(argv[0], argv[2]);
    }
    if (argc == 7 && std::string_view(argv[1]) == "filter") {
        screenshot::useOffscreenGermanSetting();
        return filterReference(argv);
    }
    // The spectrum window at sizes: the run's arguments one further on, the sizes after them.
    const bool spectrumSizes = argc >= 7 && std::string_view(argv[1]) == "spectrum";
    if (spectrumSizes) {
        ++argv;
        --argc;
    } else if (argc != 5 && argc != 6) {
        return fail("usage: make_web_reference SUBSTANCE_ITEM B2 SEED OUTPUT.json [COLUMN]");
    }
    const int item = std::atoi(argv[1]);
    const int b2 = std::atoi(argv[2]);
    const std::uint64_t seed = std::strtoull(argv[3], nullptr, 10);
    if (item < 0 || item > 4 || b2 < 1 || b2 > 400)
        return fail("substance item 0 .. 4, B2 1 .. 400");
    screenshot::useOffscreenGermanSetting();
    const ms::toolkit::ClassicApplication application(argv[0]);
    createForms();
    Form1->show();
    ms::toolkit::processAllPendingEvents();
    const auto& names = ms::presentation::mainWindowSubstances()[static_cast<std::size_t>(item)];
    // Mercury's start would seed the stream from the clock: the same ions as the page's run with
    // this seed instead.
    if (names.substance == ms::Substance::Mercury)
        Form1->model().run.setRunSeed(seed);
    QElapsedTimer clock;
    clock.start();
    const bool ended = scenes::runSubstance(names.substance, b2, seed);
    const qint64 runMilliseconds = clock.elapsed();
    if (!ended) {
        destroyForms();
        return fail("the run hung");
    }
    ms::toolkit::processAllPendingEvents();
    if (spectrumSizes) {
        const QByteArray json = spectrumSizesJson({argv + 5, argv + argc});
        destroyForms();
        if (json.isEmpty())
            return fail("sizes are WIDTHxHEIGHT, and the main window has a results menu");
        if (!writeJson(argv[4], json))
            return fail("cannot write the output file");
        return 0;
    }
    const bool withResults = argc == 6;
    if (withResults) {
        scenes::measureAt(std::atoi(argv[5]), 40);
        ms::toolkit::processAllPendingEvents();
    }
    QByteArray json = "{\"counters\":[";
    bool first = true;
    for (std::string_view field : names.counterFields) {
        const auto* edit = Form1->findChild<QLineEdit*>(
            QString::fromUtf8(field.data(), static_cast<int>(field.size())));
        json += (first ? "\"" : ",\"") + (edit ? edit->text().toUtf8() : QByteArray("?")) + "\"";
        first = false;
    }
    json += "],\"runMilliseconds\":" + QByteArray::number(runMilliseconds) + ",\"ionNumber\":\"" +
            Form1->Edit1->text().toUtf8() + "\",\"Image1\":" + pixelsJson(Form1->Image1) +
            ",\"Image2\":" + pixelsJson(Form1->Image2) + ",\"Form1\":" + pixelsJson(Form1) +
            (withResults ? resultsJson() : QByteArray()) + "}\n";
    destroyForms();
    if (!writeJson(argv[4], json))
        return fail("cannot write the output file");
    return 0;
}
