// Writes the windows' rows as JSON to the file named by the only argument; the end-to-end
// tests read the places of the controls from it. Exit status 0 on success, 1 on a write error,
// 2 on a wrong command line.

#include "rowsjson.h"
#include "windowrows.h"

#include <cstdio>
#include <fstream>

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE.json\n", argc > 0 ? argv[0] : "rowsexport");
        return 2;
    }
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << ms::presentation::rowsAsJson(ms::presentation::allWindowRows());
    out.close();
    if (!out) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
