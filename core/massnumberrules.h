#pragma once

#include "ionrun.h"

/// The draw rules of the five substances, as drawMassNumber() describes them. Each takes the
/// previous ion's mass number (0 for the first ion of a run) and the draws R(n).
namespace ms::rules {

int lithium(int previous, const DrawFunction& draw);
int boron(int previous, const DrawFunction& draw);
int neon(int previous, const DrawFunction& draw);
int magnesium(int previous, const DrawFunction& draw);
int mercury(int previous, const DrawFunction& draw);

} // namespace ms::rules
