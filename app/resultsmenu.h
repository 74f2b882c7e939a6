#pragma once

#include "massspectrumwindow.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <string>

class QMenu;
class QPoint;
class QWidget;
class TForm1;

/// The context menu of the main window's apparatus picture and plate: "Massenspektrum
/// anzeigen", "Bild speichern …", "Ergebnisse kopieren" and "Ergebnisse speichern …". It opens with
/// a right click on the apparatus picture, the plate or a label or picture lying on them, and with
/// the Menu key or Shift+F10 wherever the focused control has no menu of its own (the buttons, the
/// scroll bar, the substance items, the plate); a text field keeps its own menu. The left button
/// and the tab order stay as they are: neither picture gains a tab stop here.
class ResultsMenu : public QObject {
    Q_OBJECT
public:
    /// Asks where to save: parent, caption, suggested file, file filter; an empty answer is a
    /// cancel. The program uses the standard file dialog; tests answer themselves.
    using SaveFileAsker = std::function<QString(QWidget* parent, const QString& caption,
                                                const QString& suggested, const QString& filter)>;
    /// Tells the user that something failed: parent, title, text.
    using Warner = std::function<void(QWidget* parent, const QString& title, const QString& text)>;

    /// Installs the menu on the main window; the main window owns it.
    explicit ResultsMenu(TForm1* form);
    /// Closes the spectrum window with the main window.
    ~ResultsMenu() override;

    /// Replace the file dialog and the message box; each returns the one it replaces, and an
    /// empty function brings back the standard one.
    static SaveFileAsker setSaveFileAsker(SaveFileAsker asker);
    static Warner setWarner(Warner warner);

    /// Tells the user that something failed, through the current warner.
    static void warn(QWidget* parent, const QString& title, const QString& text);

    QMenu* menu() const { return menu_; }
    /// The mass spectrum window, once shown.
    MassSpectrumWindow* spectrumWindow() const { return spectrum_; }

    /// Opens the menu at a point of the screen.
    void popup(const QPoint& globalPosition);

    /// "Massenspektrum anzeigen": shows the spectrum window beside the main window, in front.
    void showSpectrum();
    /// "Bild speichern …": asks for a file and writes picture() to it as PNG, with ".png"
    /// added to a name without extension; a name with another extension or too long is not
    /// written and is reported. The PNG is made in memory and written by
    /// ms::writeFileVerified: a failed write leaves any existing file byte for byte as it was
    /// and says why, with the system's reason.
    void savePicture();
    /// "Ergebnisse kopieren": puts resultsTable() on the clipboard.
    void copyResults();
    /// "Ergebnisse speichern …": asks for a file (".csv" added to a name without extension,
    /// another extension or a name too long reported) and writes resultsCsv() to it through
    /// ms::writeFileVerified: a failed write leaves any existing file as it was and says why.
    void saveResults();
    /// The results of every substance that has had a run as a CSV file for a spreadsheet in
    /// the German setting (ms::resultscsv), under a header with the substance chosen, B2, the
    /// filter's fields and the date.
    std::string resultsCsv() const;

    /// The apparatus picture with the plate at its place in the window, pixel for pixel.
    QImage picture() const;
    /// The results as tab-separated rows under a German header: the current substance and
    /// every other substance that has had a run, in the order of the substance box.
    QString resultsTable() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool opensMenuAt(const QPoint& formPosition) const;
    /// Opens the menu for a context-menu request, if it is one for this menu.
    bool answerMenuRequest(QObject* watched, QEvent* event);
    /// Gives the spectrum window its first place.
    void placeSpectrumWindow();

    TForm1* form_;
    QMenu* menu_;
    QPointer<MassSpectrumWindow> spectrum_;
};
