#pragma once

#include "picture16.h"

namespace picgen {

/// "aufbau1": the deflection field B2 above the velocity filter and the ion source.
ms::Picture16 drawApparatus();

/// "photoplatte": the empty photographic plate, black with a 1-px lime border.
ms::Picture16 drawPlate();

/// Which fields a filter picture shows. Without the magnetic field the channel holds no
/// field symbols; without the electric field it holds no arrows and the plates carry no
/// minus and plus signs (their terminal lines remain).
struct FilterFields {
    bool magnetic = true;
    bool electric = true;
};

/// "filter", "filterohnebfeld", "filterohneelfeld" or "filterohnefeld".
ms::Picture16 drawFilterPicture(FilterFields fields);

} // namespace picgen
