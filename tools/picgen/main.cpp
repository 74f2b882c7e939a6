// picgen: draws every built-in picture of the program and writes the files of resources/.
//
//   picgen <directory>
//
// The files are the same on every run (noise comes from fixed seeds), so the committed
// resources/ can be checked against a fresh run.
#include "apparatusdrawing.h"
#include "glyphdrawing.h"
#include "photographs.h"

#include "bmpcodec.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string_view>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;
namespace mp = ms::pictures;

// One resource: its file name inside the output directory and a callable that draws the picture
// and encodes it into the file's bytes.
struct OutputFile {
    std::string_view name;
    std::function<Bytes()> draw;
};

// Built once on first call and kept for the run; files are written in this order, and a repeated
// name would leave only the later entry's bytes.
const std::vector<OutputFile>& outputFiles() {
    using picgen::FilterFields;
    static const std::vector<OutputFile> files = {
        {"aufbau1.bmp",
         [] {
             return mp::encodeBmp4(picgen::drawApparatus());
         }},
        {"photoplatte.bmp",
         [] {
             return mp::encodeBmp4(picgen::drawPlate());
         }},
        {"filter.bmp",
         [] {
             // The four filter pictures differ only in the two FilterFields flags.
             return mp::encodeBmp4(picgen::drawFilterPicture(FilterFields{true, true}));
         }},
        {"filterohnebfeld.bmp",
         [] {
             return mp::encodeBmp4(picgen::drawFilterPicture(FilterFields{false, true}));
         }},
        {"filterohneelfeld.bmp",
         [] {
             return mp::encodeBmp4(picgen::drawFilterPicture(FilterFields{true, false}));
         }},
        {"filterohnefeld.bmp",
         [] {
             return mp::encodeBmp4(picgen::drawFilterPicture(FilterFields{false, false}));
         }},
        {"startglyph.bmp",
         [] {
             return mp::encodeBmp4(picgen::drawStartGlyph());
         }},
        {"cancelglyph.bmp",
         [] {
             return mp::encodeBmp4(picgen::drawCancelGlyph());
         }},
        {"newglyph.bmp",
         [] {
             return mp::encodeBmp4(picgen::drawNewGlyph());
         }},
        {"mainicon.ico",
         [] {
             return mp::encodeIcon4(picgen::drawProgramIcon());
         }},
        {"portrait.bmp",
         [] {
             return mp::encodeBmp24(picgen::drawPortrait());
         }},
        {"laboratory.bmp",
         [] {
             return mp::encodeBmp24(picgen::drawLaboratory());
         }},
    };
    return files;
}

bool writeFile(const std::filesystem::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // The stream's state turns false if the file could not be opened or the write failed.
    return static_cast<bool>(out);
}

} // namespace

int main(int argc, char** argv) {
    // Exit status 2 for wrong usage, 1 for a directory or write failure, 0 once every file is
    // written.
    if (argc != 2) {
        std::fprintf(stderr, "usage: picgen <directory>\n");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::error_code error;
    // An existing directory is accepted; the error_code overload reports failure instead of
    // throwing.
    std::filesystem::create_directories(dir, error);
    if (error) {
        std::fprintf(stderr, "picgen: cannot create %s: %s\n", argv[1], error.message().c_str());
        return 1;
    }
    // Each picture is drawn only when its file is about to be written, and the first failed write
    // ends the run, leaving earlier files in place.
    for (const OutputFile& file : outputFiles()) {
        const std::filesystem::path path = dir / file.name;
        if (!writeFile(path, file.draw())) {
            std::fprintf(stderr, "picgen: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
