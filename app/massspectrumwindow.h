#pragma once

#include "massspectrum.h"
#include "session.h"
#include "spectrumchart.h"

#include <QFont>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

/// The window "Massenspektrum": the spectrum of the latest run of the main window's current
/// substance as a bar chart over its mass numbers, each line's counted share with its error
/// bar (±σ, or the upper bound of an empty line) beside nature's share and the share the run's
/// rule draws, a table of the same figures with the masses measured on the plate, how many
/// ions flew, were counted and left no mark on the plate, and the mean atomic mass. The
/// presentation layer lays it all out as primitives (spectrumchart); this window only draws
/// them, afresh from the run's record at each repaint, so it follows the run ion by ion, with
/// vector strokes and text at the screen's own resolution.
class MassSpectrumWindow : public QWidget {
    Q_OBJECT
public:
    /// The substance shown, and the program's name of a substance ("Neon (Ne)").
    using SubstanceSource = std::function<ms::Substance()>;
    using NameSource = std::function<QString(ms::Substance)>;

    /// Shows the records of `session`, which must outlive the window; it repaints whenever the
    /// session says it has changed.
    MassSpectrumWindow(ms::presentation::Session& session, SubstanceSource current, NameSource name,
                       QWidget* parent = nullptr);
    ~MassSpectrumWindow() override;

    /// The spectrum as it is drawn now.
    ms::MassSpectrum spectrum() const;
    /// How it is drawn now: the substance's name, the separator, a hidden sample or not.
    ms::presentation::spectrumchart::Options options() const;

    /// What the window draws at its size now, in drawing order, laid out by the presentation
    /// layer for the window's width × height in logical pixels.
    std::vector<ms::presentation::spectrumchart::Primitive> primitives() const;

    /// A task with a hidden sample: the chart and table show nothing that names the substance
    /// (see spectrumchart::Options::hiddenSample). Repaints.
    void setHiddenSample(bool hidden);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    /// The 13-px font of the chart's title: the window's font at that height.
    QFont titleFont() const;

    ms::presentation::Session& session_;
    ms::presentation::Session::WatchHandle watch_;
    SubstanceSource current_;
    NameSource name_;
    bool hiddenSample_ = false;
};
