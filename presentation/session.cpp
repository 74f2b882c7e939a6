/*
 * Keeps one run record per substance, found by a linear search, and a list of callbacks that
 * changed() calls in turn. Each handle from watch names one callback for unwatch.
 */
#include "session.h"

#include "substances.h"

#include <algorithm>
#include <utility>

namespace ms::presentation {

Session::Session() {
    for (const SubstanceData& row : substanceTable())
        records_.emplace_back(row.substance);
}

RunRecord& Session::record(Substance substance) {
    // Reuses the const overload's lookup. The Session here is not const, so writing through the
    // returned record is allowed.
    return const_cast<RunRecord&>(std::as_const(*this).record(substance));
}

const RunRecord& Session::record(Substance substance) const {
    const auto it = std::find_if(records_.begin(), records_.end(), [substance](const RunRecord& r) {
        return r.substance() == substance;
    });
    return *it;
}

void Session::clearMeasurements() {
    for (RunRecord& r : records_)
        r.clearMeasurements();
}

Session::WatchHandle Session::watch(Watcher watcher) {
    // Handles count up from 1, so a handle that has ended is not handed out again.
    const WatchHandle handle = nextHandle_++;
    watchers_.emplace_back(handle, std::move(watcher));
    return handle;
}

void Session::unwatch(WatchHandle handle) {
    std::erase_if(watchers_, [handle](const auto& w) { return w.first == handle; });
}

void Session::changed() const {
    // A watcher may end its own or another's watching while it is told: each is looked up
    // afresh, and one that has ended is not told.
    std::vector<WatchHandle> handles;
    // The handles are taken as a snapshot first, so a watcher added during this round is told only
    // on the next change.
    handles.reserve(watchers_.size());
    for (const auto& w : watchers_)
        handles.push_back(w.first);
    for (WatchHandle handle : handles) {
        const auto it = std::find_if(watchers_.begin(), watchers_.end(),
                                     [handle](const auto& w) { return w.first == handle; });
        if (it != watchers_.end()) {
            // The watcher is copied before the call. If it unwatches itself, its entry is erased
            // from the vector, but the function it is running is not destroyed.
            const Watcher watcher = it->second;
            watcher();
        }
    }
}

} // namespace ms::presentation
