#include "fontwarmup.h"

#ifdef MS_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

#include <system_error>

namespace ms::toolkit {

FontConfigurationWarmUp::FontConfigurationWarmUp() {
#ifdef MS_HAVE_FONTCONFIG
    try {
        loading_ = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
        // No thread to be had: Qt loads the configuration itself, as it always could.
    }
#endif
}

} // namespace ms::toolkit
