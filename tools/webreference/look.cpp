// The desktop side of the page's classic look: the scroll bars and the memos of the five
// windows as the desktop program shows them on Qt's offscreen platform.
//
//   {"scrollBars": [{"window", "name", "width", "height", "minimum", "maximum", "value",
//                    "enabled", "arrow", "thumbLeft", "thumbWidth", "pixels"}],
//    "verticalScrollBar": {"width", "height", "arrow", "pixels"},
//    "memos": [{"window", "name", "text", "layouts": [{"width", "textWidth", "lineHeight",
//                                                      "lineStarts", "lineWidths"}]}]}
//
// A scroll bar's "arrow" is the width of each arrow button, "thumbLeft" and "thumbWidth" place
// its thumb (pixels from the bar's left edge), all as the style lays them out; "pixels" are
// the bar as it paints itself (three bytes red, green, blue per pixel, rows top-down, base64).
// Every bar as the windows show it at their start, and last B2's bar once more as a run leaves
// it, disabled. "verticalScrollBar" is one standing on its own, as the style draws it; its
// "arrow" is the height of each arrow button.
// A memo is laid out at its own width and, to try the rule of breaking lines, two thirds and
// half as wide. A layout's "textWidth" is the width its lines are broken at (the memo's inside less
// the document's margin on each side, pixels), "lineHeight" the height of its first line, and
// "lineStarts" the offset in "text" (UTF-16 code units, a line break counted as one) of the
// first character of every line as Qt lays it out, the first line's 0 included, and
// "lineWidths" the width of each line's text (pixels, trailing blanks not counted).

#include "look.h"

#include "classicapplication.h"
#include "forms.h"
#include "platform.h"
#include "rowsjson.h"
#include "unit1.h"
#include "unit2.h"
#include "unit3.h"
#include "unit4.h"
#include "unit5.h"

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <cstdio>
#include <string>
#include <vector>

namespace {

QByteArray number(int n) {
    return QByteArray::number(n);
}

QByteArray text(const QString& s) {
    return QByteArray::fromStdString(ms::presentation::jsonString(s.toStdString()));
}

/// The bar as its style sees it: what QScrollBar hands its style when it paints.
QStyleOptionSlider sliderOption(const QScrollBar* bar) {
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.upsideDown = bar->invertedAppearance();
    if (bar->orientation() == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    return option;
}

QByteArray scrollBarJson(const char* window, QScrollBar* bar) {
    const QStyleOptionSlider option = sliderOption(bar);
    const QStyle* style = bar->style();
    const QRect arrow =
        style->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSubLine, bar);
    const QRect thumb =
        style->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
    const QImage image = bar->grab().toImage().convertToFormat(QImage::Format_RGB888);
    QByteArray rgb;
    for (int y = 0; y < image.height(); ++y)
        rgb.append(reinterpret_cast<const char*>(image.constScanLine(y)), image.width() * 3);
    return "{\"window\":\"" + QByteArray(window) + "\",\"name\":" + text(bar->objectName()) +
           ",\"width\":" + number(bar->width()) + ",\"height\":" + number(bar->height()) +
           ",\"minimum\":" + number(bar->minimum()) + ",\"maximum\":" + number(bar->maximum()) +
           ",\"value\":" + number(bar->value()) +
           ",\"enabled\":" + (bar->isEnabled() ? "true" : "false") +
           ",\"arrow\":" + number(arrow.width()) + ",\"thumbLeft\":" + number(thumb.left()) +
           ",\"thumbWidth\":" + number(thumb.width()) +
           ",\"pixels\":{\"width\":" + number(image.width()) +
           ",\"height\":" + number(image.height()) + ",\"rgb\":\"" + rgb.toBase64() + "\"}}";
}

/// A vertical scroll bar as the desktop's style draws one (the desktop's memos show none, and
/// the page's memos that scroll show it): 16 pixels wide, `height` high, thumb at the top.
QByteArray verticalScrollBarJson(int height) {
    QScrollBar bar(Qt::Vertical);
    bar.resize(bar.sizeHint().width(), height);
    bar.setRange(0, 10);
    bar.setPageStep(2);
    const QStyleOptionSlider option = sliderOption(&bar);
    const QRect arrow = bar.style()->subControlRect(QStyle::CC_ScrollBar, &option,
                                                    QStyle::SC_ScrollBarSubLine, &bar);
    const QImage image = bar.grab().toImage().convertToFormat(QImage::Format_RGB888);
    QByteArray rgb;
    for (int y = 0; y < image.height(); ++y)
        rgb.append(reinterpret_cast<const char*>(image.constScanLine(y)), image.width() * 3);
    return "{\"width\":" + number(bar.width()) + ",\"height\":" + number(bar.height()) +
           ",\"arrow\":" + number(arrow.height()) +
           ",\"pixels\":{\"width\":" + number(image.width()) +
           ",\"height\":" + number(image.height()) + ",\"rgb\":\"" + rgb.toBase64() + "\"}}";
}

/// Shows the memo's hidden boxes (the evaluation boxes of the substances not chosen), so that
/// Qt lays it out at its own width, and hides them again when it goes.
class ShownForLayout {
public:
    explicit ShownForLayout(QWidget* control) {
        for (QWidget* w = control; w && !w->isWindow(); w = w->parentWidget())
            if (w->isHidden()) {
                w->show();
                shown_.push_back(w);
            }
        ms::toolkit::processAllPendingEvents();
    }
    ~ShownForLayout() {
        for (QWidget* w : shown_)
            w->hide();
    }
    ShownForLayout(const ShownForLayout&) = delete;
    ShownForLayout& operator=(const ShownForLayout&) = delete;

private:
    std::vector<QWidget*> shown_;
};

/// The memo's lines as Qt lays them out at its present width: {"width", "textWidth",
/// "lineHeight", "lineStarts", "lineWidths"}.
QByteArray memoLayoutJson(QPlainTextEdit* memo) {
    QTextDocument* document = memo->document();
    auto* layout = qobject_cast<QPlainTextDocumentLayout*>(document->documentLayout());
    QByteArray starts;
    QByteArray widths;
    int lineHeight = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (layout)
            layout->ensureBlockLayout(block);
        const QTextLayout* lines = block.layout();
        for (int i = 0; i < lines->lineCount(); ++i) {
            const QTextLine line = lines->lineAt(i);
            if (lineHeight == 0)
                lineHeight = qRound(line.height());
            starts += (starts.isEmpty() ? "" : ",") + number(block.position() + line.textStart());
            widths +=
                (widths.isEmpty() ? "" : ",") + QByteArray::number(line.naturalTextWidth(), 'f', 2);
        }
    }
    const int margin = qRound(document->documentMargin());
    return "{\"width\":" + number(memo->width()) +
           ",\"textWidth\":" + number(memo->viewport()->width() - 2 * margin) +
           ",\"lineHeight\":" + number(lineHeight) + ",\"lineStarts\":[" + starts +
           "],\"lineWidths\":[" + widths + "]}";
}

/// The memo at its own width, then made two thirds and half as wide (the window's texts break
/// none of their lines at their own width; narrower, most lines break where the rule says).
QByteArray memoJson(const char* window, QPlainTextEdit* memo) {
    const ShownForLayout shown(memo);
    const QSize size = memo->size();
    QByteArray layouts;
    for (const int width : {size.width(), size.width() * 2 / 3, size.width() / 2}) {
        memo->resize(width, size.height());
        ms::toolkit::processAllPendingEvents();
        layouts += (layouts.isEmpty() ? "" : ",") + memoLayoutJson(memo);
    }
    memo->resize(size);
    return "{\"window\":\"" + QByteArray(window) + "\",\"name\":" + text(memo->objectName()) +
           ",\"text\":" + text(memo->toPlainText()) + ",\"layouts\":[" + layouts + "]}";
}

} // namespace

int lookReference(char* programName, const char* output) {
    const ms::toolkit::ClassicApplication application(programName);
    createForms();
    const std::pair<const char*, QWidget*> windows[] = {
        {"Form1", Form1}, {"Form2", Form2}, {"Form3", Form3}, {"Form4", Form4}, {"Form5", Form5}};
    for (const auto& [name, window] : windows)
        window->show();
    ms::toolkit::processAllPendingEvents();
    QByteArray bars;
    QByteArray memos;
    for (const auto& [name, window] : windows) {
        for (QScrollBar* bar : window->findChildren<QScrollBar*>())
            if (bar->objectName().startsWith(QLatin1String("ScrollBar")))
                bars += (bars.isEmpty() ? "" : ",") + scrollBarJson(name, bar);
        for (QPlainTextEdit* memo : window->findChildren<QPlainTextEdit*>())
            memos += (memos.isEmpty() ? "" : ",") + memoJson(name, memo);
    }
    // B2's bar as a run leaves it: disabled.
    Form1->ScrollBar1->setEnabled(false);
    ms::toolkit::processAllPendingEvents();
    bars += "," + scrollBarJson("Form1", Form1->ScrollBar1);
    destroyForms();
    const QByteArray json = "{\"scrollBars\":[" + bars +
                            "],\"verticalScrollBar\":" + verticalScrollBarJson(120) +
                            ",\"memos\":[" + memos + "]}\n";
    QFile out(QString::fromLocal8Bit(output));
    if (!out.open(QIODevice::WriteOnly) || out.write(json) != json.size()) {
        std::fprintf(stderr, "make_web_reference: cannot write the output file\n");
        return 1;
    }
    return 0;
}
