/*
 * Builds the spectrograph info window from its rows and binds its six members, three texts, two
 * pictures and a frame, by name.
 */
#include "unit4.h"

#include "buildfromrows.h"
#include "infowindowrows.h"

TForm4* Form4 = nullptr;

// The window only shows its texts and pictures.
TForm4::TForm4(QWidget* parent) : QWidget(parent) {
    const BuiltControls built = buildFromRows(this, ms::presentation::kSpectrographWindowRows);
    built.take(Memo1, "Memo1");
    built.take(Image1, "Image1");
    built.take(Memo3, "Memo3");
    built.take(Memo2, "Memo2");
    built.take(Image2, "Image2");
    built.take(Bevel1, "Bevel1");
}
