#pragma once

#include "buildfromrows.h"
#include "controls.h"
#include "lessonflow.h"
#include "mainwindowmodel.h"
#include "pathstate.h"

#include <QWidget>

#include <memory>

class QTimer;
class ResultsMenu;

/// The main window: the apparatus with its controls, the substance choice, the ion run and
/// the plate measurement. The window description is in unit1.cpp; the handlers of each
/// concern have their own file. Its state lives in its model; the window shows what the model
/// says.
class TForm1 : public QWidget {
    Q_OBJECT

    /// Declared first: the names below refer into it.
    std::unique_ptr<ms::presentation::MainWindowModel> model_;

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    /// The window's behaviour and state, and the results of its runs.
    ms::presentation::MainWindowModel& model() { return *model_; }
    ms::presentation::Session& session() { return model_->session; }

    /// State of the path integrator, shared by filter and kreis; the plate measurement uses
    /// FieldB and IonMass as scratch values.
    ms::PathState& PathState;
    /// Number of the ion being flown: 1 to 200 during a run, 201 after a complete run.
    int& IonNumber;
    /// Set by "Abbruch", cleared at the start of every run, tested after every ion.
    bool& StopRequested;

    // Picture area.
    ms::toolkit::ImageControl* Image1;
    ms::toolkit::ImageControl* Image2;
    QLabel* Label31;
    QLabel* Label32;
    ms::toolkit::ImageControl* Image3;
    QFrame* Bevel1;
    QScrollBar* ScrollBar1;
    QLineEdit* Edit5;
    QLineEdit* Edit1;
    QLineEdit* Edit10;
    QLineEdit* Edit2;
    QLineEdit* Edit3;
    QLineEdit* Edit15;
    QLineEdit* Edit4;
    QPlainTextEdit* Memo6;

    // Button column.
    ms::toolkit::RadioGroup* RadioGroup1;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QPushButton* BitBtn3;
    QPushButton* BitBtn4;
    QPushButton* BitBtn5;
    QPushButton* BitBtn6;
    QPushButton* BitBtn7;
    QPushButton* BitBtn8;
    QPushButton* BitBtn9;
    QPushButton* BitBtn10;
    QPushButton* BitBtn11;

    // Evaluation boxes, with their labels, count fields, mass fields and memos.
    QGroupBox* GroupBox1;
    QGroupBox* GroupBox2;
    QGroupBox* GroupBox3;
    QGroupBox* GroupBox4;
    QGroupBox* GroupBox5;
    QLabel *Label2, *Label3, *Label4, *Label5, *Label6, *Label8, *Label9, *Label10, *Label11,
        *Label12, *Label13, *Label14, *Label15, *Label16, *Label17, *Label18, *Label19, *Label20,
        *Label21, *Label22, *Label23, *Label24, *Label25, *Label26, *Label27, *Label28, *Label29;
    QLineEdit *Edit11, *Edit12, *Edit13, *Edit14, *Edit17, *Edit18, *Edit19, *Edit20, *Edit21,
        *Edit22, *Edit23, *Edit24, *Edit25, *Edit26, *Edit27, *Edit28, *Edit29, *Edit30, *Edit31,
        *Edit32, *Edit33, *Edit34;
    QPlainTextEdit *Memo1, *Memo2, *Memo3, *Memo4, *Memo5;

    // Start-up and main window (unit1.cpp).
    void FormCreate();
    void ScrollBar1Change();
    void BitBtn6Click();
    void BitBtn9Click();
    void BitBtn10Click();
    void BitBtn11Click();

    // Substance selection and reset (unit1_substance.cpp).
    void RadioGroup1Click();
    void BitBtn8Click();

    // Ion paths and the ion run (unit1_run.cpp).
    void filter(double speed, double massNumber);
    void kreis(double speed, double massNumber);
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void BitBtn5Click();
    void BitBtn7Click();

    // Plate measurement (unit1_plate.cpp).
    void Image2MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, int X, int Y);
    void Image2Click();

    // The lesson's task (unit1_task.cpp).
    /// Starts a task: a hidden sample shows as "Probe X" in the substance group, the ion
    /// source box, on the start button and the evaluation box, which has the same layout for
    /// every sample, is chosen as a substance choice chooses it (B2 as it stood, or as the
    /// task fixes it), and the substance group is disabled; a fixed B2 disables the scroll bar.
    void beginTask(const ms::presentation::TaskSettings& settings);
    /// Ends the task, and a run going on with it. `solved`: the sample stays chosen, with its own
    /// texts, so the run on the plate shows what it was; otherwise the substance chosen before
    /// the task is chosen again, as a click on it does. Every control says again what it says
    /// without a task.
    void endTask(bool solved);
    /// The substance the window works with: the chosen item's, a hidden sample's too.
    ms::Substance chosenSubstance() const;

    /// True once the window has been closed: a run in progress ended then.
    bool closing() const { return closing_; }
    /// True while an ion run goes on: its next ion flies once the pending events are handled.
    bool runGoing() const;

signals:
    /// An ion run has ended: complete, cancelled, or by the window's closing.
    void runEnded();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void describe();
    void connectHandlers();

    // The ion run (unit1_run.cpp): one ion per tick of a zero-time timer, so that every
    // pending event is handled between two ions.
    void startRun(ms::Substance substance);
    void flyNextIon();
    /// Ends a run going on at once (the window closes, or a task takes over).
    void abandonRun();

    /// Shows what a handler of the model changed, control by control, in its order
    /// (unit1_changes.cpp); an error it met goes to the standard error box.
    void showChanges(const ms::presentation::MainWindowChanges& changes);

    /// Shows every substance's texts, or "Probe X" in their place while the sample is hidden.
    void showSample(bool hidden);
    /// The window's controls by name, as the model names them.
    BuiltControls controls_;
    QTimer* runTimer_ = nullptr;
    /// How a task is taken up and laid down on the model.
    ms::presentation::LessonFlow lessonFlow_{*model_};
    ResultsMenu* resultsMenu_ = nullptr;
    bool closing_ = false;
};

extern TForm1* Form1;
