#include "unit3.h"

#include "buildfromrows.h"
#include "infowindowrows.h"

TForm3* Form3 = nullptr;

// The window only shows its text.
TForm3::TForm3(QWidget* parent) : QWidget(parent) {
    const BuiltControls built = buildFromRows(this, ms::presentation::kSourceWindowRows);
    built.take(Memo1, "Memo1");
}
