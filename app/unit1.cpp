/*
 * Sets up the main window and holds its simplest handlers. The constructor creates the model on a
 * random stream and binds the reference members into the model's run state. It builds and names
 * the controls, connects each control's signal through connectGuarded, and lets the model's create
 * step give the first state. Handlers pass their input to the model and show the returned changes
 * through showChanges. Closing the window abandons a run and quits the application.
 */
#include "unit1.h"

#include "buildfromrows.h"
#include "errorguard.h"
#include "mainwindowrows.h"
#include "randomstream.h"
#include "resultsmenu.h"
#include "unit2.h"
#include "unit3.h"
#include "unit4.h"
#include "unit5.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QTimer>

using namespace ms::toolkit;

TForm1* Form1 = nullptr;

// PathState, IonNumber and StopRequested are references into model_->run, so model_ must already
// be constructed when they bind, and they stay valid as long as the model does.
TForm1::TForm1(QWidget* parent)
    : QWidget(parent),
      model_(std::make_unique<ms::presentation::MainWindowModel>(ms::randomStream())),
      PathState(model_->run.PathState), IonNumber(model_->run.IonNumber),
      StopRequested(model_->run.StopRequested) {
    // describe must come before connectHandlers, which uses the control pointers. The timer must
    // exist before it too, since connectHandlers connects its timeout.
    describe();
    runTimer_ = new QTimer(this);
    // With a zero interval, each timeout comes once the pending events are handled, giving one ion
    // per tick.
    runTimer_->setInterval(0);
    connectHandlers();
    // FormCreate runs after the connections, so a scroll-bar position it sets also reaches
    // ScrollBar1Change, which hands that B2 to the model.
    FormCreate();
    // The results menu is created after the first state is shown, and the destructor deletes it
    // explicitly rather than leaving it to Qt's child deletion.
    resultsMenu_ = new ResultsMenu(this);
    // The keyboard starts on the visible start button, not on an item of the substance box.
    BitBtn4->setFocus();
}

TForm1::~TForm1() {
    // The menu and its spectrum window watch the session, which goes with the model before
    // Qt deletes the children.
    runTimer_->stop();
    delete resultsMenu_;
}

// The window is built from its description; the members name its controls.
void TForm1::describe() {
    // controls_ is kept as a member because showChanges looks up each changed control by the name
    // the model gives.
    controls_ = buildFromRows(this, ms::presentation::kMainWindowRows);
    const BuiltControls& built = controls_;
    built.take(Image1, "Image1");
    built.take(Image2, "Image2");
    built.take(Label31, "Label31");
    built.take(Label32, "Label32");
    built.take(Image3, "Image3");
    built.take(Bevel1, "Bevel1");
    built.take(ScrollBar1, "ScrollBar1");
    built.take(Edit5, "Edit5");
    built.take(Edit1, "Edit1");
    built.take(Edit10, "Edit10");
    built.take(Edit2, "Edit2");
    built.take(Edit3, "Edit3");
    built.take(Edit15, "Edit15");
    built.take(Edit4, "Edit4");
    built.take(Memo6, "Memo6");
    built.take(RadioGroup1, "RadioGroup1");
    built.take(BitBtn1, "BitBtn1");
    built.take(BitBtn2, "BitBtn2");
    built.take(BitBtn3, "BitBtn3");
    built.take(BitBtn4, "BitBtn4");
    built.take(BitBtn5, "BitBtn5");
    built.take(BitBtn6, "BitBtn6");
    built.take(BitBtn7, "BitBtn7");
    built.take(BitBtn8, "BitBtn8");
    built.take(BitBtn9, "BitBtn9");
    built.take(BitBtn10, "BitBtn10");
    built.take(BitBtn11, "BitBtn11");
    built.take(GroupBox1, "GroupBox1");
    built.take(GroupBox2, "GroupBox2");
    built.take(GroupBox3, "GroupBox3");
    built.take(GroupBox4, "GroupBox4");
    built.take(GroupBox5, "GroupBox5");
    built.take(Label2, "Label2");
    built.take(Label3, "Label3");
    built.take(Label4, "Label4");
    built.take(Label5, "Label5");
    built.take(Label6, "Label6");
    built.take(Label8, "Label8");
    built.take(Label9, "Label9");
    built.take(Label10, "Label10");
    built.take(Label11, "Label11");
    built.take(Label12, "Label12");
    built.take(Label13, "Label13");
    built.take(Label14, "Label14");
    built.take(Label15, "Label15");
    built.take(Label16, "Label16");
    built.take(Label17, "Label17");
    built.take(Label18, "Label18");
    built.take(Label19, "Label19");
    built.take(Label20, "Label20");
    built.take(Label21, "Label21");
    built.take(Label22, "Label22");
    built.take(Label23, "Label23");
    built.take(Label24, "Label24");
    built.take(Label25, "Label25");
    built.take(Label26, "Label26");
    built.take(Label27, "Label27");
    built.take(Label28, "Label28");
    built.take(Label29, "Label29");
    built.take(Edit11, "Edit11");
    built.take(Edit12, "Edit12");
    built.take(Edit13, "Edit13");
    built.take(Edit14, "Edit14");
    built.take(Edit17, "Edit17");
    built.take(Edit18, "Edit18");
    built.take(Edit19, "Edit19");
    built.take(Edit20, "Edit20");
    built.take(Edit21, "Edit21");
    built.take(Edit22, "Edit22");
    built.take(Edit23, "Edit23");
    built.take(Edit24, "Edit24");
    built.take(Edit25, "Edit25");
    built.take(Edit26, "Edit26");
    built.take(Edit27, "Edit27");
    built.take(Edit28, "Edit28");
    built.take(Edit29, "Edit29");
    built.take(Edit30, "Edit30");
    built.take(Edit31, "Edit31");
    built.take(Edit32, "Edit32");
    built.take(Edit33, "Edit33");
    built.take(Edit34, "Edit34");
    built.take(Memo1, "Memo1");
    built.take(Memo2, "Memo2");
    built.take(Memo3, "Memo3");
    built.take(Memo4, "Memo4");
    built.take(Memo5, "Memo5");
}

void TForm1::connectHandlers() {
    // The new value is dropped: ScrollBar1Change reads the scroll bar itself.
    connectGuarded(ScrollBar1, &QScrollBar::valueChanged, this,
                   [this](int) { ScrollBar1Change(); });
    connectGuarded(RadioGroup1, &RadioGroup::clicked, this, [this] { RadioGroup1Click(); });
    const std::pair<QPushButton*, void (TForm1::*)()> clicks[] = {
        {BitBtn1, &TForm1::BitBtn1Click},   {BitBtn2, &TForm1::BitBtn2Click},
        {BitBtn3, &TForm1::BitBtn3Click},   {BitBtn4, &TForm1::BitBtn4Click},
        {BitBtn5, &TForm1::BitBtn5Click},   {BitBtn6, &TForm1::BitBtn6Click},
        {BitBtn7, &TForm1::BitBtn7Click},   {BitBtn8, &TForm1::BitBtn8Click},
        {BitBtn9, &TForm1::BitBtn9Click},   {BitBtn10, &TForm1::BitBtn10Click},
        {BitBtn11, &TForm1::BitBtn11Click},
    };
    for (const auto& [button, handler] : clicks)
        connectGuarded(button, &QPushButton::clicked, this, [this, h = handler] { (this->*h)(); });
    connectGuarded(Image2, &ImageControl::mouseMoved, this,
                   [this](Qt::MouseButtons b, Qt::KeyboardModifiers m, int x, int y) {
                       Image2MouseMove(b, m, x, y);
                   });
    connectGuarded(Image2, &ImageControl::clicked, this, [this] { Image2Click(); });
    // Each timeout flies one ion, so a run advances only as the event loop turns.
    connectGuarded(runTimer_, &QTimer::timeout, this, [this] { flyNextIon(); });
}

void TForm1::FormCreate() {
    // Qt widgets always paint through a back buffer: double buffering needs no switch.
    showChanges(model_->create());
}

void TForm1::ScrollBar1Change() {
    // Moving the scroll bar to 40, for example, passes 40 to setB2, and whatever the model changes
    // in response is shown control by control.
    showChanges(model_->setB2(ScrollBar1->value()));
}

namespace {
// Shows, raises and activates the window, so a window already open but behind the main window
// comes to the front with the keyboard focus.
void showInFront(QWidget* window) {
    window->show();
    window->raise();
    window->activateWindow();
}
} // namespace

void TForm1::BitBtn6Click() {
    showInFront(Form2);
}
void TForm1::BitBtn9Click() {
    showInFront(Form3);
}
void TForm1::BitBtn10Click() {
    showInFront(Form4);
}
void TForm1::BitBtn11Click() {
    showInFront(Form5);
}

void TForm1::closeEvent(QCloseEvent* event) {
    // Closing the main window ends the program, whatever other windows are open, and a run in
    // progress at once: its pending ion is not flown.
    closing_ = true;
    abandonRun();
    event->accept();
    QCoreApplication::quit();
}
