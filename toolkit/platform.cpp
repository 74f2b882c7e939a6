/*
 * Small platform helpers that process pending events, pick the locale's decimal separator, and set
 * the classic style, fonts and palette.
 */
#include "platform.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFont>
#include <QLocale>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

namespace ms::toolkit {

void processAllPendingEvents() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

char decimalSeparator() {
    const QLocale locale = QLocale::system();
    if (locale.language() == QLocale::C)
        return ',';
    const QString point = locale.decimalPoint();
    if (point == QLatin1String("."))
        return '.';
    return ',';
}

void installClassicLook() {
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    // Where no style of that name exists, create returns null and the current style stays.
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Windows")))
        QApplication::setStyle(style);
    // The palette is read after the style is set, so the silver face and greys are laid over what
    // that style gives; each role is set for every colour group.
    QPalette palette = QApplication::palette();
    const QColor face(0xC0, 0xC0, 0xC0);
    palette.setColor(QPalette::Button, face);
    palette.setColor(QPalette::Window, face);
    palette.setColor(QPalette::Light, Qt::white);
    palette.setColor(QPalette::Midlight, QColor(0xDF, 0xDF, 0xDF));
    palette.setColor(QPalette::Mid, QColor(0xA0, 0xA0, 0xA0));
    palette.setColor(QPalette::Dark, QColor(0x80, 0x80, 0x80));
    palette.setColor(QPalette::Shadow, Qt::black);
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::ButtonText, Qt::black);
    QApplication::setPalette(palette);
}

} // namespace ms::toolkit
