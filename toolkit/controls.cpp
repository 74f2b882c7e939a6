#include "controls.h"

#include "classiccolours.h"
#include "classickeys.h"
#include "memo.h"

#include <QImage>
#include <QPaintEvent>
#include <QPixmap>

namespace ms::toolkit {

namespace {

constexpr int kFrameBorder = 4;
constexpr int kTitleBar = 19;

void place(QWidget* w, const char* name, Placement r) {
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(r.left, r.top, r.width, r.height);
}

void setColours(QWidget* w, QPalette::ColorRole backgroundRole, const QColor& background,
                QPalette::ColorRole textRole, const QColor& text) {
    QPalette p = w->palette();
    if (background.isValid())
        p.setColor(backgroundRole, background);
    if (text.isValid())
        p.setColor(textRole, text);
    w->setPalette(p);
}

/// A group box draws only its frame and its title. A repaint that lies wholly inside the frame
/// (a field of the box showing a new text) has nothing of the box to draw, so the filter spares
/// it laying out the frame and the title again; the pixels are the same.
class InteriorPaintFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint)
            return false;
        const auto* box = static_cast<const QGroupBox*>(watched);
        if (box->isCheckable())
            return false;
        // Three pixels clear of the contents' edge: the frame's inner line lies on it.
        const QRect interior = box->contentsRect().adjusted(3, 3, -3, -3);
        return interior.contains(static_cast<QPaintEvent*>(event)->region().boundingRect());
    }
};

} // namespace

QFont classicFont(const QString& family, int pixelHeight, bool bold) {
    QFont f(family);
    f.setPixelSize(pixelHeight);
    f.setBold(bold);
    f.setStyleHint(QFont::SansSerif);
    return f;
}

QSize clientSizeFor(QSize outer) {
    return {outer.width() - 2 * kFrameBorder, outer.height() - 2 * kFrameBorder - kTitleBar};
}

void describeWindow(QWidget* window, const char* name, const QString& caption, Placement outer,
                    const QColor& colour, const QFont& font) {
    window->setObjectName(QString::fromLatin1(name));
    window->setWindowTitle(caption);
    window->setFont(font);
    QPalette p = window->palette();
    p.setColor(QPalette::Window, colour);
    window->setPalette(p);
    window->setAutoFillBackground(true);
    window->resize(clientSizeFor({outer.width, outer.height}));
    window->move(outer.left, outer.top);
}

QLineEdit* addEdit(QWidget* parent, const char* name, Placement r, const FieldStyle& style,
                   const QString& text) {
    auto* edit = new QLineEdit(text, parent);
    place(edit, name, r);
    edit->setFrame(style.border);
    edit->setTextMargins(0, 0, 0, 0);
    // A classic field draws its text from the top, not centred in its height.
    edit->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    edit->setCursorPosition(0);
    setColours(edit, QPalette::Base, style.background, QPalette::Text, style.text);
    hideSelectionWhenUnfocused(edit);
    // A field without border fills its whole rectangle with its background colour, at every
    // screen scale. Saying so spares each of its new texts (a run shows one per ion) painting
    // the window and the picture below it first, only to cover them. A bordered field does
    // not say so: at scales above 1 the classic style leaves a ring between its two border
    // lines, where what lies below shows.
    if (!style.border)
        edit->setAttribute(Qt::WA_OpaquePaintEvent);
    return edit;
}

QPlainTextEdit* addMemo(QWidget* parent, const char* name, Placement r, const FieldStyle& style,
                        const QStringList& lines) {
    auto* memo = new Memo(parent);
    place(memo, name, r);
    memo->setFrameShape(style.border ? QFrame::StyledPanel : QFrame::NoFrame);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo->setTabChangesFocus(true);
    memo->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    memo->document()->setDocumentMargin(1);
    memo->setPlainText(lines.join(QLatin1Char('\n')));
    setColours(memo, QPalette::Base, style.background, QPalette::Text, style.text);
    hideSelectionWhenUnfocused(memo);
    giveClassicKeys(memo);
    return memo;
}

QLabel* addLabel(QWidget* parent, const char* name, Placement r, const QColor& textColour,
                 const QString& text) {
    auto* label = new QLabel(text, parent);
    place(label, name, r);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setColours(label, QPalette::Window, QColor(), QPalette::WindowText, textColour);
    return label;
}

QPixmap glyphPixmap(const Picture16& glyph) {
    QImage image(glyph.width(), glyph.height(), QImage::Format_ARGB32);
    const Colour transparent = glyph.pixel(0, glyph.height() - 1);
    for (int y = 0; y < glyph.height(); ++y)
        for (int x = 0; x < glyph.width(); ++x) {
            const Colour c = glyph.pixel(x, y);
            const Rgb rgb = rgbOf(c);
            image.setPixel(x, y,
                           c == transparent
                               ? qRgba(0, 0, 0, 0)
                               : qRgb((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF));
        }
    return QPixmap::fromImage(image);
}

QPushButton* addButton(QWidget* parent, const char* name, Placement r, const QString& caption,
                       std::optional<QColor> textColour, const Picture16* glyph) {
    auto* button = new QPushButton(caption, parent);
    place(button, name, r);
    button->setAutoDefault(false);
    giveClassicKeys(button);
    if (textColour)
        setColours(button, QPalette::Button, QColor(), QPalette::ButtonText, *textColour);
    if (glyph && !glyph->isNull()) {
        button->setIcon(QIcon(glyphPixmap(*glyph)));
        button->setIconSize(QSize(glyph->width(), glyph->height()));
    }
    return button;
}

QScrollBar* addScrollBar(QWidget* parent, const char* name, Placement r, int minimum, int maximum,
                         int position) {
    auto* bar = new QScrollBar(Qt::Horizontal, parent);
    place(bar, name, r);
    bar->setRange(minimum, maximum);
    bar->setSingleStep(1);
    bar->setPageStep(1);
    bar->setValue(position);
    bar->setTracking(true);
    bar->setFocusPolicy(Qt::StrongFocus);
    giveClassicKeys(bar);
    return bar;
}

QGroupBox* addGroupBox(QWidget* parent, const char* name, Placement r, const QString& caption) {
    auto* box = new QGroupBox(caption, parent);
    place(box, name, r);
    box->installEventFilter(new InteriorPaintFilter(box));
    return box;
}

RadioGroup* addRadioGroup(QWidget* parent, const char* name, Placement r, const QString& caption,
                          const QStringList& items, int selected) {
    auto* group = new RadioGroup(caption, items, selected, parent);
    place(group, name, r);
    return group;
}

ImageControl* addImage(QWidget* parent, const char* name, Placement r) {
    auto* image = new ImageControl(parent);
    place(image, name, r);
    return image;
}

QFrame* addBevel(QWidget* parent, const char* name, Placement r) {
    auto* bevel = new QFrame(parent);
    place(bevel, name, r);
    bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    bevel->setAttribute(Qt::WA_TransparentForMouseEvents);
    return bevel;
}

void setTabSequence(std::span<QWidget* const> order) {
    QWidget* previous = nullptr;
    const auto append = [&previous](QWidget* w) {
        if (previous)
            QWidget::setTabOrder(previous, w);
        previous = w;
    };
    for (QWidget* w : order) {
        // A radio group takes the focus through its items: they stand at the group's place.
        if (const auto* group = qobject_cast<RadioGroup*>(w)) {
            for (int i = 0; i < group->count(); ++i)
                append(group->item(i));
            continue;
        }
        // Other containers take no focus; their place in the sequence is that of their
        // controls, which the order lists after them.
        if (w->focusPolicy() == Qt::NoFocus)
            continue;
        append(w);
    }
}

void setTabSequence(std::initializer_list<QWidget*> order) {
    setTabSequence(std::span<QWidget* const>(order.begin(), order.size()));
}

} // namespace ms::toolkit
