#include "classicapplication.h"

#include "platform.h"

namespace ms::toolkit {

ClassicApplication::ClassicApplication(char* programName)
    : argc_(programName ? 1 : 0), argv_{programName, nullptr}, application_(argc_, argv_) {
    installClassicLook();
}

} // namespace ms::toolkit
