/*
 * Builds the collection window from its rows and binds the text area and line field by name.
 */
#include "unit5.h"

#include "buildfromrows.h"
#include "infowindowrows.h"

TForm5* Form5 = nullptr;

// The window only shows its texts.
TForm5::TForm5(QWidget* parent) : QWidget(parent) {
    const BuiltControls built = buildFromRows(this, ms::presentation::kCollectionWindowRows);
    built.take(Memo1, "Memo1");
    built.take(Edit1, "Edit1");
}
