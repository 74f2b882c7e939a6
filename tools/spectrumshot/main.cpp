// Makes two pictures of the window "Massenspektrum": after a complete neon run at 40 mT with
// its lines 20 and 22 measured on the plate, and after a complete mercury run at 250 mT with
// its line 202 measured.
//
// Usage: make_spectrumshots FOLDER [SCALE]
// It runs on Qt's offscreen platform, in the German setting, with a fixed random seed; SCALE
// (default 1) is the screen scale the pictures are made at. Writes FOLDER/spectrum_neon.png
// and FOLDER/spectrum_mercury.png.

#include "forms.h"
#include "massspectrumwindow.h"
#include "platform.h"
#include "resultsmenu.h"
#include "scenes.h"
#include "unit1.h"

#include <QApplication>
#include <QPixmap>

#include <cstdio>
#include <cstdlib>

namespace {

bool save(ResultsMenu& menu, const QString& file) {
    menu.showSpectrum();
    QApplication::processEvents();
    return menu.spectrumWindow()->grab().save(file);
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: make_spectrumshots FOLDER [SCALE]\n");
        return 2;
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    if (argc > 2)
        setenv("QT_SCALE_FACTOR", argv[2], 1);
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication application(qtArgc, qtArgv);
    ms::toolkit::installClassicLook();
    createForms();
    Form1->show();
    auto* menu = Form1->findChild<ResultsMenu*>();
    const QString folder = QString::fromLocal8Bit(argv[1]);

    bool ok = scenes::runSubstance(ms::Substance::Neon, 40, 3274);
    scenes::measureLine(ms::Substance::Neon, 20);
    scenes::measureLine(ms::Substance::Neon, 22);
    ok = save(*menu, folder + QStringLiteral("/spectrum_neon.png")) && ok;

    // The mercury run seeds itself from the clock.
    Form1->RadioGroup1->setItemIndex(4);
    ok = scenes::runVisibleSubstance() && ok;
    scenes::measureLine(ms::Substance::Mercury, 202);
    ok = save(*menu, folder + QStringLiteral("/spectrum_mercury.png")) && ok;
    destroyForms();
    return ok ? 0 : 1;
}
