#pragma once

#include "imagecontrol.h"

#include <QFrame>
#include <QPlainTextEdit>
#include <QWidget>

/// The window "Info Massenspektrograph": how the apparatus works, with a screenshot of the
/// main window whose markers 1 to 4 the text refers to, and a photograph of the physicist
/// at his apparatus.
class TForm4 : public QWidget {
    Q_OBJECT
public:
    explicit TForm4(QWidget* parent = nullptr);

    QPlainTextEdit* Memo1;
    ms::toolkit::ImageControl* Image1;
    QPlainTextEdit* Memo3;
    QPlainTextEdit* Memo2;
    ms::toolkit::ImageControl* Image2;
    QFrame* Bevel1;
};

extern TForm4* Form4;
