// The lesson's task in the main window: the hidden sample, shown as "Probe X", and the
// prediction marked on the plate.

#include "unit1.h"
#include "unit1_substances.h"

#include "massspectrumwindow.h"
#include "resultsmenu.h"

#include "catalogtext.h"
#include "platemeasurement.h"
#include "sampleview.h"
#include "texts/mainwindow.h"

#include <QTimer>

#include <cstddef>

using ms::toolkit::catalogText;

ms::Substance TForm1::chosenSubstance() const {
    return model_->chosenSubstance();
}

void TForm1::showSample(ms::Substance substance, bool hidden) {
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
        RadioGroup1->item(view.radioItem)->setText(catalogText(view.radioText));
    }
    const ms::presentation::SampleView view = ms::presentation::sampleView(substance, hidden);
    // The group shows the sample's item alone, in the first item's place: neither the others
    // nor its place tell which it is.
    QAbstractButton* item = RadioGroup1->item(view.radioItem);
    QAbstractButton* first = RadioGroup1->item(0);
    if (hidden) {
        sampleItemPlace_ = item->pos();
        item->move(first->pos());
    } else if (item->pos() == first->pos() && view.radioItem != 0) {
        item->move(sampleItemPlace_);
    }
    for (int i = 0; i < RadioGroup1->count(); ++i)
        RadioGroup1->item(i)->setVisible(!hidden || i == view.radioItem);
    if (Edit10->text() != catalogText(view.sourceText))
        Edit10->setText(catalogText(view.sourceText));
    // The spectrum window names no mass number that was neither counted nor measured, and
    // nothing else that would name the sample.
    if (resultsMenu_ && resultsMenu_->spectrumWindow())
        resultsMenu_->spectrumWindow()->setHiddenSample(hidden);
}

void TForm1::beginTask(const ms::presentation::TaskSettings& settings) {
    abandonRun();
    // A task that runs is laid down first: its sample's texts and item place come back.
    if (model_->task.hidesSample())
        showSample(chosenSubstance(), false);
    showChanges(lessonFlow_.begin(settings));
    if (settings.hidden)
        showSample(settings.sample(), true);
}

void TForm1::endTask(bool solved) {
    if (!model_->task.active())
        return;
    abandonRun();
    if (model_->task.hidesSample())
        showSample(chosenSubstance(), false);
    showChanges(lessonFlow_.end(solved));
}
