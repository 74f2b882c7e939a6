#pragma once

#include "ionrunmodel.h"
#include "session.h"

#include "randomstream.h"

namespace ms::presentation {

/// The main window's behaviour and state without a front end: the results of its runs and the
/// ion run with the integrator state it shares with the plate measurement.
class MainWindowModel {
public:
    /// Every draw of the window's runs comes from `stream`, the program's one random stream.
    explicit MainWindowModel(RandomStream& stream) : run(session, stream) {}
    MainWindowModel(const MainWindowModel&) = delete;
    MainWindowModel& operator=(const MainWindowModel&) = delete;

    /// The run records, handed to the results menu and the spectrum window.
    Session session;
    /// The ion run, its integrator state, IonNumber and StopRequested.
    IonRunModel run;
};

} // namespace ms::presentation
