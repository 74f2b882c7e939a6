#pragma once

#include <cstdio>
#include <cstdlib>

/// Ends a fuzz input's run with a message when a property does not hold: the fuzzer keeps
/// the input that broke it, the replay test fails.
#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "%s:%d: property failed: %s\n", __FILE__, __LINE__, #condition);  \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)
