#pragma once

#include "runrecord.h"

#include <functional>

/// What the main window's runs have produced, beside the counter and mass fields of the
/// evaluation boxes: one record per substance, kept ion by ion, from which the mass spectrum
/// and the results table are drawn.
namespace RunResults {

/// The record of the latest run of a substance.
ms::RunRecord& record(ms::Substance substance);

/// Every record back to "no run yet", as at the main window's creation.
void resetAll();

/// Says that a record has changed; the listener (the open mass spectrum window) repaints at
/// the next event processing. Costs a call, so the run may say it once per ion.
void changed();

/// Installs the listener of changed(); an empty function removes it.
void setChangeListener(std::function<void()> listener);

} // namespace RunResults
