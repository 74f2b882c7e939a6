// Writes the windows' rows as JSON to the file named by the only argument; the end-to-end
// tests read the places of the controls from it. Exit status 0 on success, 1 on a write error,
// 2 on a wrong command line.

#include "rowsjson.h"
#include "taskwindowrows.h"
#include "windowrows.h"

#include <cstdio>
#include <fstream>
#include <vector>

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE.json\n", argc > 0 ? argv[0] : "rowsexport");
        return 2;
    }
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    // The program's windows, then those the lesson makes when they are first asked for.
    std::vector<const ms::presentation::WindowRows*> windows(
        ms::presentation::allWindowRows().begin(), ms::presentation::allWindowRows().end());
    for (const ms::presentation::WindowRows* window : ms::presentation::lessonWindowRows())
        windows.push_back(window);
    out << ms::presentation::rowsAsJson(windows);
    out.close();
    if (!out) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
