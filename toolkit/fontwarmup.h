#pragma once

#include <thread>

namespace ms::toolkit {

/// Loads the desktop's font configuration on a thread of its own while Qt starts. Reading the
/// configuration (some fifty files of rules on a usual desktop) takes several milliseconds and
/// is otherwise the first text's work, after every window is built; started first, it runs
/// beside the start of Qt. What Qt finds afterwards is the very configuration it would have
/// loaded itself, so no text changes.
///
/// `waitUntilLoaded()` must come before the first text is measured or drawn: the font
/// library loads a second copy when asked while the first is still loading. Without the font
/// library at build time this does nothing.
class FontConfigurationWarmUp {
public:
    FontConfigurationWarmUp();
    ~FontConfigurationWarmUp() { waitUntilLoaded(); }
    FontConfigurationWarmUp(const FontConfigurationWarmUp&) = delete;
    FontConfigurationWarmUp& operator=(const FontConfigurationWarmUp&) = delete;

    void waitUntilLoaded() {
        if (loading_.joinable())
            loading_.join();
    }

private:
    std::thread loading_;
};

} // namespace ms::toolkit
