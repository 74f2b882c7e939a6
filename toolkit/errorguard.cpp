/*
 * Keeps one process-wide reporter, a modal critical message box until replaced, through which
 * reportError passes each message with a full stop added; setErrorReporter swaps it and returns
 * the old one.
 */
#include "errorguard.h"

#include <QApplication>
#include <QMessageBox>

namespace ms::toolkit {

namespace {

void showErrorBox(const QString& boxText) {
    QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(), boxText,
                    QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

ErrorReporter& currentReporter() {
    static ErrorReporter reporter = showErrorBox;
    return reporter;
}

} // namespace

ErrorReporter setErrorReporter(ErrorReporter reporter) {
    ErrorReporter previous = std::move(currentReporter());
    // Calling an empty std::function throws std::bad_function_call, so an empty reporter falls
    // back to the box.
    currentReporter() = reporter ? std::move(reporter) : ErrorReporter(showErrorBox);
    return previous;
}

void reportError(const QString& message) {
    currentReporter()(message + QLatin1Char('.'));
}

} // namespace ms::toolkit
