/*
 * Adds the lesson's task entries to the results menu and carries them out: a new hidden
 * unknown-sample task, the task window, reading and writing task files, and printing or saving the
 * measurement protocol. Opening, saving and printing ask the user through askers held in
 * file-scope std::function variables, which the static setters can swap; an empty name or a false
 * answer means cancelled, and the handler returns with nothing changed. A task that is made or
 * read goes to the form through beginTask, and then showTaskWindow makes the single task window on
 * first use and brings it forward. A bad file name or a failed read or write goes to
 * ResultsMenu::warn with the file name and the reason.
 */
#include "lessonactions.h"

#include "massspectrumwindow.h"
#include "picturefiledialog.h"
#include "protocolpage.h"
#include "resultsmenu.h"
#include "taskwindow.h"
#include "unit1.h"

#include "catalogtext.h"
#include "errorguard.h"
#include "lessonflow.h"
#include "picturefilename.h"
#include "taskfile.h"
#include "taskmodel.h"
#include "texts/resultsmenu.h"
#include "texts/taskwindow.h"
#include "verifiedfile.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>

#include <random>
#include <utility>

using ms::toolkit::catalogText;
namespace menutexts = ms::texts::resultsmenu;
namespace texts = ms::texts::taskwindow;

namespace {

QString standardOpenFileAsker(QWidget* parent, const QString& caption, const QString& suggested,
                              const QString& filter) {
    // Qt's own widget dialog rather than the platform's native one.
    return QFileDialog::getOpenFileName(parent, caption, suggested, filter, nullptr,
                                        QFileDialog::DontUseNativeDialog);
}

QString standardSaveFileAsker(QWidget* parent, const QString& caption, const QString& suggested,
                              const QString& filter) {
    // The save dialog with the task-file kind checks and completes the name's extension before it
    // closes, and warns through ResultsMenu::warn while it stays open.
    return PictureFileDialog::ask(parent, caption, suggested, filter, ResultsMenu::warn,
                                  ms::kTaskFile);
}

bool standardPrintAsker(QWidget* parent, QPrinter& printer) {
    // The dialog edits `printer` in place, so an accepted dialog leaves its settings in the
    // caller's printer.
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(catalogText(texts::kPrintTitle));
    return dialog.exec() == QDialog::Accepted;
}

// Shared by every LessonActions object; the static setters replace them for all of them at once.
LessonActions::FileAsker openFileAsker = standardOpenFileAsker;
LessonActions::FileAsker saveFileAsker = standardSaveFileAsker;
LessonActions::PrintAsker printAsker = standardPrintAsker;

/// A new seed for a task, from the system's source of randomness.
std::uint64_t freshSeed() {
    std::random_device device;
    // std::random_device yields unsigned int values: the first call is shifted into the upper 32
    // bits and the second is XORed in, so both calls feed the 64-bit seed.
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

} // namespace

LessonActions::LessonActions(TForm1* form, QMenu* menu, QObject* parent)
    : QObject(parent), form_(form) {
    setObjectName(QStringLiteral("LessonActions"));
    menu->addSeparator();
    // Menu text and member handler, added after the separator in this order.
    const std::pair<std::string_view, void (LessonActions::*)()> actions[] = {
        {menutexts::kUnknownSample, &LessonActions::unknownSample},
        {menutexts::kPrediction, &LessonActions::showTaskWindow},
        {menutexts::kOpenTask, &LessonActions::openTask},
        {menutexts::kSaveTask, &LessonActions::saveTask},
        {menutexts::kPrintProtocol, &LessonActions::printProtocol},
    };
    // The lambda keeps its own copy of the member pointer, because the array is gone once the
    // constructor returns.
    for (const auto& [text, handler] : actions)
        ms::toolkit::connectGuarded(menu->addAction(catalogText(text)), &QAction::triggered, this,
                                    [this, h = handler] { (this->*h)(); });
    // A spectrum window made while a sample is hidden hides it from its first paint: this runs
    // after the menu's own handler, which makes the window.
    auto* results = qobject_cast<ResultsMenu*>(parent);
    // Looks for the already present spectrum entry by its shown text; when the parent is not a
    // ResultsMenu, nothing is connected.
    for (QAction* action : menu->actions())
        if (results && action->text() == catalogText(menutexts::kShowSpectrum))
            ms::toolkit::connectGuarded(action, &QAction::triggered, this, [this, results] {
                // The menu may not have a spectrum window, in which case there is nothing to hide.
                if (MassSpectrumWindow* window = results->spectrumWindow())
                    window->setHiddenSample(form_->model().task.hidesSample());
            });
}

LessonActions::~LessonActions() {
    // taskWindow_ is a QPointer: if the window was destroyed elsewhere it is null here, and delete
    // does nothing.
    delete taskWindow_;
}

LessonActions::FileAsker LessonActions::setOpenFileAsker(FileAsker asker) {
    // std::exchange hands back the previous asker, which a caller can pass in again to restore it;
    // an empty function puts the standard asker back, so the variable is never empty.
    return std::exchange(openFileAsker, asker ? std::move(asker) : standardOpenFileAsker);
}

LessonActions::FileAsker LessonActions::setSaveFileAsker(FileAsker asker) {
    return std::exchange(saveFileAsker, asker ? std::move(asker) : standardSaveFileAsker);
}

LessonActions::PrintAsker LessonActions::setPrintAsker(PrintAsker asker) {
    return std::exchange(printAsker, asker ? std::move(asker) : standardPrintAsker);
}

void LessonActions::showTaskWindow() {
    // Made on first use and reused after that; a window destroyed elsewhere leaves the QPointer
    // null, so a new one is made.
    if (!taskWindow_)
        taskWindow_ = new TaskWindow(form_);
    // The focus is chosen after showTask, so it reads the answer fields' state once the window
    // shows the current task.
    taskWindow_->showTask();
    // The keyboard starts in the first answer the task asks for, or in the prediction.
    if (taskWindow_->Edit1->isEnabled())
        taskWindow_->Edit1->setFocus();
    else if (taskWindow_->Edit2->isEnabled())
        taskWindow_->Edit2->setFocus();
    else
        taskWindow_->Edit3->setFocus();
    // show, raise and activateWindow together also bring a window that is already open to the
    // front.
    taskWindow_->show();
    taskWindow_->raise();
    taskWindow_->activateWindow();
}

void LessonActions::unknownSample() {
    // A fresh seed on every call, so each unknown sample is chosen anew.
    form_->beginTask(ms::presentation::TaskModel::unknownSample(freshSeed()));
    showTaskWindow();
}

void LessonActions::openTask() {
    const QString title = catalogText(texts::kOpenTask);
    const QString chosen =
        openFileAsker(form_, title, QString(), catalogText(texts::kTaskFileType));
    if (chosen.isEmpty())
        return;
    // The warning names the chosen file and the reason why it was not opened.
    const auto refuse = [&](const QString& reason) {
        ResultsMenu::warn(form_, title, catalogText(texts::kTaskNotOpened).arg(chosen, reason));
    };
    // Only a plain file is read, and never more of it than a task can be: a device, a pipe or
    // a huge file cannot hold the program up.
    const QFileInfo info(chosen);
    QFile file(chosen);
    // isFile rejects folders, devices and missing paths before anything is opened.
    if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
        refuse(catalogText(texts::kTaskNotReadable));
        return;
    }
    // One byte past kTaskFileLimit is read, so a longer file still reaches readTaskFile longer
    // than the limit instead of being cut to a size it would accept.
    const QByteArray bytes = file.read(static_cast<qint64>(ms::presentation::kTaskFileLimit) + 1);
    if (file.error() != QFileDevice::NoError) {
        refuse(catalogText(texts::kTaskNotReadable));
        return;
    }
    const ms::presentation::TaskFileResult result = ms::presentation::readTaskFile(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    // No settings: readTaskFile's problem text is the reason shown, and the running task stays as
    // it is.
    if (!result.settings) {
        refuse(QString::fromStdString(result.problem));
        return;
    }
    form_->beginTask(*result.settings);
    showTaskWindow();
}

void LessonActions::saveTask() {
    const QString title = catalogText(texts::kSaveTask);
    const ms::presentation::TaskModel& task = form_->model().task;
    // The text as the open task window shows it, or the model's task text when no window has been
    // made.
    const std::string shown =
        taskWindow_ ? taskWindow_->taskText().toStdString() : std::string(task.text());
    // The settings, with their new seed, are fixed before the dialog opens.
    const ms::presentation::TaskSettings settings =
        ms::presentation::taskToSave(task, form_->chosenSubstance(), freshSeed(), shown);
    const QString chosen = saveFileAsker(form_, title, catalogText(texts::kTaskFileName),
                                         catalogText(texts::kTaskFileType));
    if (chosen.isEmpty())
        return;
    const auto notSaved = [&](const QString& fileName, const QString& reason) {
        ResultsMenu::warn(form_, title, catalogText(texts::kTaskNotSaved).arg(fileName, reason));
    };
    // The name is checked again here, because a replaced asker may return any name; the check
    // works on the file system's 8-bit encoding of the name.
    const ms::PictureFileName name =
        ms::savedFileName(QFile::encodeName(chosen).toStdString(), ms::kTaskFile);
    if (!name.problem.empty()) {
        notSaved(chosen, QString::fromStdString(name.problem));
        return;
    }
    const ms::WriteResult written =
        ms::writeFileVerified(name.path, ms::presentation::writeTaskFile(settings));
    // The warning names the completed path that was written, which can differ from the name that
    // was typed.
    if (!written)
        notSaved(QFile::decodeName(QByteArray::fromStdString(name.path)),
                 QString::fromStdString(written.message));
}

void LessonActions::printProtocol() {
    // A4 portrait is only the starting setup; the print dialog may change it.
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setDocName(catalogText(texts::kProtocolTitle));
    if (!printAsker(form_, printer))
        return;
    const QString title = catalogText(texts::kPrintTitle);
    // Printing to a PDF file is done by this program's own PDF writer and a verified write, not by
    // the printer.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        const QString chosen = printer.outputFileName();
        const ms::PictureFileName name =
            ms::savedFileName(QFile::encodeName(chosen).toStdString(), ms::kPdfFile);
        const auto notSaved = [&](const QString& fileName, const QString& reason) {
            ResultsMenu::warn(form_, title,
                              catalogText(texts::kProtocolNotSaved).arg(fileName, reason));
        };
        if (!name.problem.empty()) {
            notSaved(chosen, QString::fromStdString(name.problem));
            return;
        }
        // The whole PDF is made in memory and written only when complete.
        const QByteArray pdf = ProtocolPage::pdf(*form_, printer.pageLayout());
        const ms::WriteResult written = ms::writeFileVerified(
            name.path, std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())));
        if (!written)
            notSaved(QFile::decodeName(QByteArray::fromStdString(name.path)),
                     QString::fromStdString(written.message));
        return;
    }
    // Any other output goes straight through the printer, and a failed print is reported.
    if (!ProtocolPage::print(*form_, printer))
        ResultsMenu::warn(form_, title, catalogText(texts::kProtocolNotPrinted));
}
