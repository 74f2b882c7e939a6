#pragma once

#include "runrecord.h"

#include <cstddef>
#include <functional>
#include <vector>

namespace ms::presentation {

/// What the main window's runs have produced beside the counter and mass fields of the
/// evaluation boxes: one record per substance, kept ion by ion, from which the mass spectrum and
/// the results table are drawn. The main window's model owns it; the results menu and the
/// spectrum window are handed it and are told when it changes.
class Session {
public:
    Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    /// The record of the latest run of a substance.
    RunRecord& record(Substance substance);
    const RunRecord& record(Substance substance) const;

    /// Forgets every measured mass (the mass fields were emptied).
    void clearMeasurements();

    /// A watcher is told of every change; the handle it gets ends the watching.
    using Watcher = std::function<void()>;
    using WatchHandle = std::size_t;
    WatchHandle watch(Watcher watcher);
    void unwatch(WatchHandle handle);

    /// Tells every watcher that a record has changed. Costs a call per watcher, so a run may say
    /// it once per ion.
    void changed() const;

private:
    /// One per substance, in the order of the substance table.
    std::vector<RunRecord> records_;
    std::vector<std::pair<WatchHandle, Watcher>> watchers_;
    WatchHandle nextHandle_ = 1;
};

} // namespace ms::presentation
