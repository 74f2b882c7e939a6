// The desktop side of the browser's pixel comparison: a seeded run of one substance at one B2
// in the real main window on Qt's offscreen platform, written as JSON: the counter fields of
// the substance, the ion number field, the run's time from the start button's click to its end
// (milliseconds, for the browser benchmark), and the apparatus and plate controls as they paint
// themselves (three bytes red, green, blue per pixel, rows top-down, base64).
//
// After the run, with a plate COLUMN given, a click there measures a mass; the JSON then also
// holds what the results menu gives: the window "Massenspektrum"'s table ("spectrumHeader",
// "spectrumRows": its cells as it paints them), the text "Ergebnisse kopieren" copies
// ("resultsTable"), the file "Ergebnisse speichern …" writes ("resultsCsv") and the picture
// "Bild speichern …" saves ("picture", pixels as above).
//
// Usage: make_web_reference SUBSTANCE_ITEM B2 SEED OUTPUT.json [COLUMN]
//   SUBSTANCE_ITEM  0 .. 4 (lithium, boron, neon, magnesium, mercury); mercury seeds itself
//                   from the clock at its start, so SEED does not decide its ions (the browser
//                   benchmark compares its time per counted ion)
//        make_web_reference filter V A B E OUTPUT.json
//   the window "Info Filter" with its scroll bars ScrollBar1 .. ScrollBar4 moved to V, A, B and E
//   in this order, as a person moves them: {"fields": [Edit1 .. Edit4], "Image1": pixels}
//        make_web_reference screenshot OUTPUT.json
//   the JPEG screenshot as the desktop program's decoder (libjpeg-turbo) gives it, before any
//   control cuts it: {"width", "height", "rgb"}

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
    if (argc == 7 && std::string_view(argv[1]) == "filter") {
        screenshot::useOffscreenGermanSetting();
        return filterReference(argv);
    }
    if (argc != 5 && argc != 6)
        return fail("usage: make_web_reference SUBSTANCE_ITEM B2 SEED OUTPUT.json [COLUMN]");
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
    QElapsedTimer clock;
    clock.start();
    const bool ended = scenes::runSubstance(names.substance, b2, seed);
    const qint64 runMilliseconds = clock.elapsed();
    if (!ended) {
        destroyForms();
        return fail("the run hung");
    }
    ms::toolkit::processAllPendingEvents();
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
            ",\"Image2\":" + pixelsJson(Form1->Image2) +
            (withResults ? resultsJson() : QByteArray()) + "}\n";
    destroyForms();
    if (!writeJson(argv[4], json))
        return fail("cannot write the output file");
    return 0;
}
