#pragma once

#include "picturefilename.h"

#include <QFileDialog>
#include <QString>

#include <functional>

/// The save dialog of "Bild speichern …" (and, with another kind of file, of "Aufgabe
/// speichern …"): Qt's own file dialog, the same on every desktop,
/// that completes a name without extension with ".png" before it asks whether to replace an
/// existing file of that name, and that stays open with a message for a name it cannot use
/// (another extension, a name too long for the folder's file system) instead of closing or
/// silently doing nothing. The same for "Ergebnisse speichern …" with ".csv": the dialog
/// follows the extension of the name it proposes.
class PictureFileDialog : public QFileDialog {
    Q_OBJECT

public:
    /// Shows a message: parent, title, text.
    using Warner = std::function<void(QWidget* parent, const QString& title, const QString& text)>;

    /// `suggested` is the file offered first (its folder is the one shown); `warner` tells
    /// about a name that cannot be used.
    PictureFileDialog(QWidget* parent, const QString& caption, const QString& suggested,
                      const QString& filter, Warner warner,
                      const ms::SavedFileKind& kind = ms::kPngFile);

    /// Asks in a modal dialog; the chosen file, or an empty text for a cancel.
    static QString ask(QWidget* parent, const QString& caption, const QString& suggested,
                       const QString& filter, Warner warner,
                       const ms::SavedFileKind& kind = ms::kPngFile);

    /// Takes the typed name as the dialog's own button and Enter do, after the rules above.
    void accept() override;

private:
    Warner warner_;
    /// The kind of file saved: its extension is the one completed and allowed.
    ms::SavedFileKind kind_;
};
