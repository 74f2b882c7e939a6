#include "forms.h"

#include "accessibility.h"

#include "unit1.h"
#include "unit2.h"
#include "unit3.h"
#include "unit4.h"
#include "unit5.h"

#include "builtinpictures.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

void createForms() {
    // Every built-in picture is checked before any window exists: one that is missing or
    // damaged stops the program here, with a message naming it.
    builtin::requireAll();
    // The program icon is every window's icon.
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(builtin::image("mainicon.ico"))));
    Form1 = new TForm1;
    Form2 = new TForm2;
    Form3 = new TForm3;
    Form4 = new TForm4;
    Form5 = new TForm5;
    describeForScreenReaders();
}

void destroyForms() {
    delete Form5;
    delete Form4;
    delete Form3;
    delete Form2;
    delete Form1;
    Form5 = nullptr;
    Form4 = nullptr;
    Form3 = nullptr;
    Form2 = nullptr;
    Form1 = nullptr;
}
