// Program entry: the application object, the five windows in their order, the event loop.

#include "builtinpictures.h"
#include "classicapplication.h"
#include "forms.h"
#include "unit1.h"

int main(int argc, char* argv[]) {
    // The built-in pictures decode beside the start of Qt; createForms() waits for them.
    builtin::startDecoding();
    // Qt sees only the program's own name: no command-line option changes the program.
    ms::toolkit::ClassicApplication application(argc > 0 ? argv[0] : nullptr);

    createForms();
    Form1->show();
    const int result = application.exec();
    destroyForms();
    return result;
}
