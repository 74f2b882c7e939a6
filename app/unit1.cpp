#include "unit1.h"
#include "unit1_substances.h"

#include "builtinpictures.h"
#include "classiccolours.h"
#include "errorguard.h"
#include "plategeometry.h"
#include "randomstream.h"
#include "resultsmenu.h"
#include "substances.h"
#include "unit2.h"
#include "unit3.h"
#include "unit4.h"
#include "unit5.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QTimer>

using namespace ms::toolkit;

TForm1* Form1 = nullptr;

namespace {

const QString kCaption = QStringLiteral("Massenspektrograph") + QString(41, QLatin1Char(' ')) +
                         QStringLiteral("KALMIROX") + QString(31, QLatin1Char(' ')) +
                         QStringLiteral("H.Dormik");

const QStringList kMemoLines = {QStringLiteral("Die Massenzahl des Ions erhält man "),
                                QStringLiteral("durch Anklicken der entsprechenden "),
                                QStringLiteral("Linie auf der Photoplatte.")};

ms::Picture16 glyph(const char* name) {
    return builtin::glyph(name);
}

} // namespace

TForm1::TForm1(QWidget* parent)
    : QWidget(parent),
      model_(std::make_unique<ms::presentation::MainWindowModel>(ms::randomStream())),
      PathState(model_->run.PathState), IonNumber(model_->run.IonNumber),
      StopRequested(model_->run.StopRequested) {
    describe();
    runTimer_ = new QTimer(this);
    runTimer_->setInterval(0);
    // The keyboard measures on the plate too: it is the last stop of the tab order.
    Image2->setKeyboardCursor(true);
    QWidget::setTabOrder(BitBtn11, Image2);
    connectHandlers();
    FormCreate();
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

// The window description: every control with its place, colours and text.
void TForm1::describe() {
    describeWindow(this, "Form1", kCaption, {8, 43, 759, 595}, clGray,
                   classicFont(QStringLiteral("MS Sans Serif"), 11, true));
    const FieldStyle yellowGreen{false, clYellow, clGreen};
    const FieldStyle grayLime{false, clGray, clLime};

    // Picture area. Images, labels and the bevel first: windowed controls lie above them.
    Image1 = addImage(this, "Image1", {124, 8, 625, 550});
    Image2 = addImage(this, "Image2", {248, 283, 500, 80});
    Image2->setPicture(builtin::picture("photoplatte"));
    Label31 = addLabel(this, "Label31", {240, 400, 64, 13}, clRed, QStringLiteral("E=100 V/m"));
    Label32 = addLabel(this, "Label32", {240, 416, 62, 13}, clLime, QStringLiteral("B=1,25 mT"));
    Image3 = addImage(this, "Image3", {308, 393, 85, 116});
    Image3->setImage(builtin::image("portrait.bmp"));
    Bevel1 = addBevel(this, "Bevel1", {308, 393, 85, 116});

    ScrollBar1 = addScrollBar(this, "ScrollBar1", {184, 40, 121, 17}, 1, 400, 40);
    Edit5 = addEdit(this, "Edit5", {224, 15, 25, 11}, yellowGreen);
    Edit1 =
        addEdit(this, "Edit1", {296, 70, 25, 17}, {false, clYellow, clRed}, QStringLiteral("0"));
    Edit10 = addEdit(this, "Edit10", {152, 496, 97, 21}, {false, clBlue, clYellow});
    Edit2 = addEdit(this, "Edit2", {264, 288, 81, 17}, {false, clBlack, clLime},
                    QStringLiteral("Photoplatte"));
    Edit3 = addEdit(this, "Edit3", {304, 368, 337, 17}, grayLime,
                    QStringLiteral("Mauszeiger: horizontaler  Abstand von der Austrittsöffnung:"));
    Edit15 = addEdit(this, "Edit15", {648, 364, 41, 21}, {true, clGray, clLime});
    Edit4 = addEdit(this, "Edit4", {696, 368, 25, 13}, grayLime, QStringLiteral("cm"));
    Memo6 = addMemo(this, "Memo6", {328, 516, 57, 29}, {false, clGray, clWindowText},
                    {QStringLiteral("Velmar"), QStringLiteral("1877-1945")});
    Memo6->setFont(classicFont(QStringLiteral("Arial"), 9, false));

    // Button column.
    RadioGroup1 = addRadioGroup(this, "RadioGroup1", {8, 8, 129, 281}, QStringLiteral("Substanz"),
                                {QStringLiteral("Litium (Li)"), QStringLiteral("Bor (B)"),
                                 QStringLiteral("Neon (Ne)"), QStringLiteral("Magnesium (Mg)"),
                                 QStringLiteral("Quecksilber (Hg)")},
                                0);
    const ms::Picture16 start = glyph("start");
    const Placement startPlace{8, 296, 129, 33};
    BitBtn2 = addButton(this, "BitBtn2", startPlace, QStringLiteral("start (Li)"), {}, &start);
    BitBtn3 = addButton(this, "BitBtn3", startPlace, QStringLiteral("start (B)"), {}, &start);
    BitBtn4 = addButton(this, "BitBtn4", startPlace, QStringLiteral("start (Ne)"), {}, &start);
    BitBtn1 = addButton(this, "BitBtn1", startPlace, QStringLiteral("start (Mg)"), {}, &start);
    BitBtn5 = addButton(this, "BitBtn5", startPlace, QStringLiteral("start (Hg)"), {}, &start);
    const ms::Picture16 fresh = glyph("new");
    BitBtn8 = addButton(this, "BitBtn8", {8, 336, 129, 33}, QStringLiteral("Neu"), {}, &fresh);
    const ms::Picture16 cancel = glyph("cancel");
    BitBtn7 = addButton(this, "BitBtn7", {8, 376, 129, 33}, QStringLiteral("Abbruch"), {}, &cancel);
    BitBtn6 =
        addButton(this, "BitBtn6", {8, 424, 129, 25}, QStringLiteral("Info Filter"), clYellow);
    BitBtn9 =
        addButton(this, "BitBtn9", {8, 456, 129, 25}, QStringLiteral("Info Ionenquelle"), clYellow);
    BitBtn10 = addButton(this, "BitBtn10", {8, 488, 129, 25}, QStringLiteral("Info Spektrograph"),
                         clYellow);
    BitBtn11 = addButton(this, "BitBtn11", {8, 520, 129, 25}, QStringLiteral("KALMIROX"), clBlue);

    // Evaluation boxes: one per substance, on one another; one count field per plate line.
    struct CountLine {
        QLabel** label;
        const char* labelName;
        QLineEdit** field;
        const char* fieldName;
        int labelLeft;
        int top;
    };
    struct EvaluationBox {
        QGroupBox** box;
        const char* name;
        const char* caption;
        int height;
        QLabel** countLabel;
        const char* countLabelName;
        QLineEdit** mass;
        const char* massName;
        QLabel** unit;
        const char* unitName;
        QPlainTextEdit** memo;
        const char* memoName;
        int memoLeft;
        std::initializer_list<CountLine> lines;
    };
    const EvaluationBox boxes[] = {
        {&GroupBox1,
         "GroupBox1",
         "Auswertung : Litium (Li)",
         121,
         &Label5,
         "Label5",
         &Edit13,
         "Edit13",
         &Label6,
         "Label6",
         &Memo1,
         "Memo1",
         128,
         {{&Label3, "Label3", &Edit11, "Edit11", 8, 32},
          {&Label4, "Label4", &Edit12, "Edit12", 8, 56}}},
        {&GroupBox2,
         "GroupBox2",
         "Auswertung: Bor (B)",
         121,
         &Label2,
         "Label2",
         &Edit18,
         "Edit18",
         &Label10,
         "Label10",
         &Memo2,
         "Memo2",
         128,
         {{&Label8, "Label8", &Edit14, "Edit14", 8, 32},
          {&Label9, "Label9", &Edit17, "Edit17", 8, 56}}},
        {&GroupBox3,
         "GroupBox3",
         "Auswertung: Neon (Ne)",
         121,
         &Label11,
         "Label11",
         &Edit21,
         "Edit21",
         &Label14,
         "Label14",
         &Memo3,
         "Memo3",
         128,
         {{&Label12, "Label12", &Edit19, "Edit19", 8, 32},
          {&Label13, "Label13", &Edit20, "Edit20", 8, 56},
          {&Label15, "Label15", &Edit22, "Edit22", 8, 80}}},
        {&GroupBox4,
         "GroupBox4",
         "Auswertung: Magnesium (Mg)",
         121,
         &Label16,
         "Label16",
         &Edit26,
         "Edit26",
         &Label19,
         "Label19",
         &Memo4,
         "Memo4",
         128,
         {{&Label17, "Label17", &Edit23, "Edit23", 8, 32},
          {&Label18, "Label18", &Edit24, "Edit24", 8, 56},
          {&Label20, "Label20", &Edit25, "Edit25", 8, 80}}},
        {&GroupBox5,
         "GroupBox5",
         "Auswertung: Quecksilber (Hg)",
         161,
         &Label21,
         "Label21",
         &Edit27,
         "Edit27",
         &Label24,
         "Label24",
         &Memo5,
         "Memo5",
         112,
         {{&Label22, "Label22", &Edit28, "Edit28", 8, 32},
          {&Label23, "Label23", &Edit29, "Edit29", 8, 56},
          {&Label25, "Label25", &Edit30, "Edit30", 8, 80},
          {&Label26, "Label26", &Edit31, "Edit31", 8, 104},
          {&Label27, "Label27", &Edit32, "Edit32", 8, 128},
          {&Label28, "Label28", &Edit33, "Edit33", 112, 128},
          {&Label29, "Label29", &Edit34, "Edit34", 248, 128}}},
    };
    for (const EvaluationBox& evaluation : boxes) {
        QGroupBox* box = addGroupBox(this, evaluation.name, {396, 388, 349, evaluation.height},
                                     QString::fromUtf8(evaluation.caption));
        *evaluation.box = box;
        *evaluation.countLabel = addLabel(box, evaluation.countLabelName, {8, 16, 87, 13},
                                          clWindowText, QStringLiteral("Anzahl Punkte:"));
        int line = 1;
        for (const CountLine& l : evaluation.lines) {
            *l.label = addLabel(box, l.labelName, {l.labelLeft, l.top + 4, 39, 13}, clWindowText,
                                QStringLiteral("%1.Linie").arg(line++));
            *l.field = addEdit(box, l.fieldName, {l.labelLeft + 48, l.top, 41, 21},
                               {true, clGray, clLime}, QStringLiteral("0"));
        }
        *evaluation.mass =
            addEdit(box, evaluation.massName, {184, 88, 57, 21}, {true, clGray, clYellow});
        *evaluation.unit = addLabel(box, evaluation.unitName, {248, 92, 62, 13}, clWindowText,
                                    QStringLiteral("Nukleonen"));
        *evaluation.memo = addMemo(box, evaluation.memoName, {evaluation.memoLeft, 24, 220, 50},
                                   {false, clGray, clWindowText}, kMemoLines);
    }

    // Siblings stack in creation order: the images, labels and the bevel, created first,
    // lie below every windowed control, and each of them above those created before it.

    setTabSequence(
        {BitBtn1,   Edit1,  BitBtn2,   BitBtn3, BitBtn4, BitBtn5,   ScrollBar1,  Edit5,   BitBtn6,
         GroupBox1, Edit11, Edit12,    Edit13,  Memo1,   Edit15,    RadioGroup1, Edit10,  BitBtn7,
         GroupBox2, Memo2,  Edit14,    Edit17,  Edit18,  GroupBox3, Memo3,       Edit19,  Edit20,
         Edit21,    Edit22, GroupBox4, Memo4,   Edit23,  Edit24,    Edit25,      Edit26,  GroupBox5,
         Memo5,     Edit27, Edit28,    Edit29,  Edit30,  Edit31,    Edit32,      Edit33,  Edit34,
         BitBtn8,   Edit2,  Edit3,     Edit4,   BitBtn9, BitBtn10,  Memo6,       BitBtn11});
}

void TForm1::connectHandlers() {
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
    connectGuarded(runTimer_, &QTimer::timeout, this, [this] { flyNextIon(); });
}

void TForm1::FormCreate() {
    // Qt widgets always paint through a back buffer: double buffering needs no switch.
    Image1->setPicture(builtin::picture("aufbau1"));
    Edit5->setText(QString::number(ScrollBar1->value()));
    // The plate's left edge lies 50 px right of the filter exit at picture column 75.
    Image2->move(Image1->x() + ms::plate::kLeftColumn, Image2->y());
    ms::randomStream().seedFromClock();
    StopRequested = false;
    // The window starts with neon: its start button and evaluation box, the others hidden.
    const ms::Substance first = ms::Substance::Neon;
    for (const Unit1::SubstanceControls& s : Unit1::kSubstances) {
        (this->*s.startButton)->setVisible(s.substance == first);
        (this->*s.evaluationBox)->setVisible(s.substance == first);
    }
    const ms::SubstanceData& neon = ms::substanceData(first);
    Edit10->setText(QStringLiteral("%1 (%2)").arg(QString::fromUtf8(neon.name),
                                                  QString::fromUtf8(neon.symbol)));
    RadioGroup1->setItemIndex(Unit1::itemOf(first));
}

void TForm1::ScrollBar1Change() {
    Edit5->setText(QString::number(ScrollBar1->value()));
}

namespace {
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
    if (runGoing()) {
        runTimer_->stop();
        showRunUpdate(model_->run.abandon());
        emit runEnded();
    }
    event->accept();
    QCoreApplication::quit();
}
