#pragma once

/// Gives every control and picture of the five windows its German name for screen readers,
/// and a description where it helps, and lets the plate announce the distance under the
/// pointer or the measuring cursor and the measured mass. Called once the windows exist.
void describeForScreenReaders();
