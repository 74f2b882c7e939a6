// The task file's reader: any bytes give either settings or a message, never both and never
// neither; settings it takes are written back as a file it reads as the same settings, and a
// refused file's message is a German sentence in UTF-8.

#include "fuzzcheck.h"
#include "taskfile.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const ms::presentation::TaskFileResult result = ms::presentation::readTaskFile(bytes);
    FUZZ_CHECK(result.settings.has_value() == result.problem.empty());
    if (result.settings) {
        FUZZ_CHECK(size <= ms::presentation::kTaskFileLimit);
        const auto again = ms::presentation::readTaskFile(writeTaskFile(*result.settings));
        FUZZ_CHECK(again.settings && *again.settings == *result.settings);
    } else {
        FUZZ_CHECK(result.problem.size() < 1000);
        FUZZ_CHECK(result.problem.back() == '.');
    }
    return 0;
}
