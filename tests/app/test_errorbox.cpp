// The conversion error box as it is shown, for what lands in the distance field: an ordinary
// typed text gives exactly the box it always gave; a pasted text of 5 MB, control characters
// and wide characters give a box whose every part, the OK button included, lies on the
// screen, with the text shortened and made visible and the message's own words whole.

#define QTEST_QPA_MOUSE_HANDLING

#include "platetest.h"

#include "errorguard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

#include <string>

namespace {

/// What the shown error box looked like.
struct ShownBox {
    QString text;
    QRect frame;
    QRect okButton;
};

class ErrorBox : public PlateTest {
protected:
    /// Puts a text into the distance field as a paste does and clicks the plate where the
    /// pointer is, with the standard error box; records the box and closes it with OK.
    ShownBox pasteAndMeasure(const QString& text) {
        hover(282); // the click then is no move, which would write the field
        QApplication::clipboard()->setText(text);
        QTest::keyClick(Form1->Edit15, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(Form1->Edit15, Qt::Key_V, Qt::ControlModifier);

        const ms::toolkit::ErrorReporter recorder = ms::toolkit::setErrorReporter({});
        ShownBox shown;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            shown.text = box->text();
            shown.frame = box->frameGeometry();
            QAbstractButton* ok = box->button(QMessageBox::Ok);
            shown.okButton = QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size());
            ok->click();
        });
        poll.start(20);
        clickHere(282);
        poll.stop();
        ms::toolkit::setErrorReporter(recorder);
        return shown;
    }

    static QRect screen() { return QGuiApplication::primaryScreen()->availableGeometry(); }
};

struct BoxCase {
    const char* name;
    QString pasted;
    /// The text the box shows, without the final full stop.
    QString shown;
};

class ErrorBoxFor : public ErrorBox, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(ErrorBoxFor, LiesOnTheScreenAndEchoesTheTextVisibly) {
    const BoxCase& c = GetParam();
    const ShownBox box = pasteAndMeasure(c.pasted);
    EXPECT_EQ(box.text.toStdString(), (c.shown + QLatin1Char('.')).toStdString());
    EXPECT_TRUE(screen().contains(box.frame)) << box.frame.width() << " x " << box.frame.height();
    EXPECT_TRUE(screen().contains(box.okButton));
    EXPECT_TRUE(Form1->isVisible());
}

QString message(const QString& echoed) {
    return QStringLiteral("'%1' is not a valid floating point value").arg(echoed);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ErrorBoxFor,
    ::testing::Values(BoxCase{"Typed", QStringLiteral("83 cm"), message(QStringLiteral("83 cm"))},
                      BoxCase{"FiveMegabytes", QString(5'000'000, QLatin1Char('8')),
                              message(QString(60, QLatin1Char('8')) + QStringLiteral("…"))},
                      BoxCase{"ControlCharacters", QString::fromUtf8("A\0B\x1b[2J\t\u202Emc", 13),
                              message(QStringLiteral("A\\x00B\\x1B[2J\\x09\\u202Emc"))},
                      BoxCase{"WideCharacters", QString(70, QChar(0xFF37)),
                              message(QString(60, QChar(0xFF37)) + QStringLiteral("…"))}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
