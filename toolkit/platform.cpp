#include "platform.h"

#include <QCoreApplication>
#include <QFont>
#include <QLocale>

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

void installFontSubstitutions() {
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
}

} // namespace ms::toolkit
