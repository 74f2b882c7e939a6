// Program entry: the application object, the five windows in their order, the event loop.

#include "forms.h"
#include "modalclose.h"
#include "platform.h"
#include "unit1.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    // Qt sees only the program's own name: no command-line option changes the program.
    int qtArgc = argc > 0 ? 1 : 0;
    char* qtArgv[] = {argc > 0 ? argv[0] : nullptr, nullptr};
    QApplication application(qtArgc, qtArgv);
    ms::toolkit::installClassicLook();
    ms::toolkit::letBlockedWindowsClose();

    createForms();
    Form1->show();
    const int result = QApplication::exec();
    destroyForms();
    return result;
}
