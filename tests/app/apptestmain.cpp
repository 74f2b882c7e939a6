// Entry of every window test: a headless application object, then GoogleTest.

#include "apptest.h"

#include "builtinpictures.h"
#include "classicapplication.h"

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // ctest lists the cases before it runs them: that needs no application object.
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // As the program starts: its pictures decode beside the start of Qt.
    builtin::startDecoding();
    const ms::toolkit::ClassicApplication application(argv[0]);
    return RUN_ALL_TESTS();
}
