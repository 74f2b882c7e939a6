// The lesson's task in the main window: the hidden sample, shown as "Probe X", and the
// prediction marked on the plate.

#include "unit1.h"
#include "unit1_substances.h"

#include "massspectrumwindow.h"
#include "resultsmenu.h"

#include "catalogtext.h"
#include "sampleview.h"

using ms::toolkit::catalogText;

namespace {

/// Whether `control` is one of the five start buttons, which lie on one another.
bool isStartButton(const TForm1& form, const QWidget* control) {
    for (const Unit1::SubstanceControls& controls : Unit1::kSubstances)
        if (control == form.*controls.startButton)
            return true;
    return false;
}

/// Gives the keyboard focus of the window to the start button shown, where a start button had
/// it: a task shows another start button in the same place, and a keyboard user's Return
/// should start its run as before.
void keepStartButtonFocus(TForm1& form, const QWidget* hadFocus) {
    if (!isStartButton(form, hadFocus))
        return;
    for (const Unit1::SubstanceControls& controls : Unit1::kSubstances)
        if (QPushButton* start = form.*controls.startButton; start->isVisibleTo(&form)) {
            start->setFocus(Qt::OtherFocusReason);
            return;
        }
}

} // namespace

ms::Substance TForm1::chosenSubstance() const {
    return model_->chosenSubstance();
}

void TForm1::showSample(bool hidden) {
    // The hidden substances' start buttons, boxes and items say "Probe X" as well: a screen
    // reader's tree lists them, and the one name missing among them would be the sample's.
    for (const Unit1::SubstanceControls& controls : Unit1::kSubstances) {
        const ms::presentation::SampleView view =
            ms::presentation::sampleView(controls.substance, hidden);
        QPushButton* start = this->*controls.startButton;
        start->setText(catalogText(view.startButton.caption));
        start->setAccessibleName(catalogText(view.startButton.accessibleName));
        start->setAccessibleDescription(catalogText(view.startButton.accessibleDescription));
        QGroupBox* box = this->*controls.evaluationBox;
        box->setTitle(catalogText(view.evaluationBox.caption));
        box->setAccessibleName(catalogText(view.evaluationBox.accessibleName));
        box->setAccessibleDescription(catalogText(view.evaluationBox.accessibleDescription));
        QAbstractButton* item = RadioGroup1->item(view.radioItem);
        item->setText(catalogText(view.radioText));
        // The group shows one item, in its own place: the same for every sample.
        item->setVisible(ms::presentation::radioItemShown(view.radioItem, hidden));
    }
    // The spectrum window names no mass number that was neither counted nor measured, and
    // nothing else that would name the sample.
    if (resultsMenu_ && resultsMenu_->spectrumWindow())
        resultsMenu_->spectrumWindow()->setHiddenSample(hidden);
}

void TForm1::beginTask(const ms::presentation::TaskSettings& settings) {
    if (model_->task.active())
        endTask(false);
    abandonRun();
    if (settings.hidden)
        showSample(true);
    const QWidget* hadFocus = focusWidget();
    showChanges(lessonFlow_.begin(settings));
    keepStartButtonFocus(*this, hadFocus);
}

void TForm1::endTask(bool solved) {
    if (!model_->task.active())
        return;
    abandonRun();
    const bool wasHidden = model_->task.hidesSample();
    const ms::presentation::MainWindowChanges changes = lessonFlow_.end(solved);
    if (wasHidden)
        showSample(false);
    const QWidget* hadFocus = focusWidget();
    showChanges(changes);
    keepStartButtonFocus(*this, hadFocus);
}
