#include "picturefiledialog.h"

#include "picturefilename.h"

#include <QFile>
#include <QFileInfo>
#include <QLineEdit>

#include <utility>

PictureFileDialog::PictureFileDialog(QWidget* parent, const QString& caption,
                                     const QString& suggested, const QString& filter, Warner warner,
                                     const ms::SavedFileKind& kind)
    : QFileDialog(parent, caption, suggested, filter), warner_(std::move(warner)), kind_(kind) {
    setObjectName(QStringLiteral("PictureFileDialog"));
    setOption(QFileDialog::DontUseNativeDialog);
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);
}

QString PictureFileDialog::ask(QWidget* parent, const QString& caption, const QString& suggested,
                               const QString& filter, Warner warner,
                               const ms::SavedFileKind& kind) {
    PictureFileDialog dialog(parent, caption, suggested, filter, std::move(warner), kind);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles().value(0);
}

void PictureFileDialog::accept() {
    const QString chosen = selectedFiles().value(0);
    // A folder typed or chosen is opened by the dialog itself.
    if (chosen.isEmpty() || QFileInfo(chosen).isDir()) {
        QFileDialog::accept();
        return;
    }
    const ms::PictureFileName name =
        ms::savedFileName(QFile::encodeName(chosen).toStdString(), kind_);
    if (!name.problem.empty()) {
        if (warner_)
            warner_(this, windowTitle(), QString::fromStdString(name.problem));
        return;
    }
    const QString path = QFile::decodeName(QByteArray::fromStdString(name.path));
    // The name the file gets shows in the name field, and the question about replacing a
    // file is asked for it. (selectFile leaves a focused name field as it is.)
    if (path != chosen) {
        if (auto* field = findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            field->setText(QFileInfo(path).fileName());
        else
            selectFile(path);
    }
    QFileDialog::accept();
}
