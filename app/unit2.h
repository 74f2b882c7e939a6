#pragma once

#include "controls.h"
#include "filterwindowmodel.h"
#include "filterwindowstate.h"

#include <QWidget>

/// The filter window's module.
namespace Unit2 {
/// State of the window's own path integrator; no other window reads or writes it.
extern ms::filterwindow::FilterState FilterState;
} // namespace Unit2

/// The window "Info Filter": the velocity filter on its own. Four scroll bars set the speed
/// v, the mass number A, the flux density B and the field strength E; every change reloads
/// the filter picture that shows which fields are on and draws the one path of a singly
/// charged positive ion entering from the source at the bottom.
class TForm2 : public QWidget {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);

    ms::toolkit::ImageControl* Image1;
    QScrollBar* ScrollBar1;
    QLabel* Label1;
    QLineEdit* Edit1;
    QScrollBar* ScrollBar2;
    QLabel* Label2;
    QLineEdit* Edit2;
    QScrollBar* ScrollBar3;
    QLabel* Label3;
    QLineEdit* Edit3;
    QLabel* Label4;
    QScrollBar* ScrollBar4;
    QLineEdit* Edit4;
    QPlainTextEdit* Memo1;
    QLineEdit* Edit5;
    QLineEdit* Edit6;

    /// Speed v changed: redraw and show v in 10³ m/s.
    void ScrollBar1Change();
    /// Mass number A changed: redraw and show A.
    void ScrollBar2Change();
    /// Integrates one path (speed in m/s, mass number, flux density in T, field strength in
    /// V/m) and draws it over the picture that Image1 holds.
    void filter(double speed, double massNumber, double fieldB, double fieldE);
    /// Flux density B changed: redraw and show B in mT.
    void ScrollBar3Change();
    /// Field strength E changed: redraw and show E in V/m.
    void ScrollBar4Change();
    /// Brings the window into its start state and draws the first path, while still hidden.
    void FormCreate();

private:
    void describe();
    void connectHandlers();
    /// Shows what the model says a moved scroll bar changed: the picture loaded afresh, the
    /// bar's field text and the path of the four positions.
    void showChange(const ms::presentation::FilterBarChange& change);
    /// The value field of one scroll bar.
    QLineEdit* fieldOf(ms::presentation::FilterBar bar) const;
    /// Sets the four quantities from the positions and draws their path.
    void drawPath(const ms::filterwindow::FilterPositions& positions);

    /// The four positions and what each change shows.
    ms::presentation::FilterWindowModel model_;
};

extern TForm2* Form2;
