/*
 * Holds one run record per substance for the whole program and calls a single optional listener
 * whenever changed() is called, which resetAll() does once after clearing every record.
 */
#include "runresults.h"

#include <array>
#include <utility>

namespace RunResults {

namespace {

std::array<ms::RunRecord, 5> records{
    ms::RunRecord(ms::Substance::Lithium), ms::RunRecord(ms::Substance::Boron),
    ms::RunRecord(ms::Substance::Neon), ms::RunRecord(ms::Substance::Magnesium),
    ms::RunRecord(ms::Substance::Mercury)};

std::function<void()> changeListener;

} // namespace

ms::RunRecord& record(ms::Substance substance) {
    // The substance's enum value is the index, so each value must match its record's place here, 0
    // to 4.
    return records[static_cast<std::size_t>(substance)];
}

void resetAll() {
    // Each record is rebuilt empty for its own substance, so the order stays as it was.
    for (ms::RunRecord& r : records)
        r = ms::RunRecord(r.substance());
    changed();
}

void changed() {
    if (changeListener)
        changeListener();
}

void setChangeListener(std::function<void()> listener) {
    changeListener = std::move(listener);
}

} // namespace RunResults
