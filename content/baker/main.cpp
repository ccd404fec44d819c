/*
 * Runs the baker from the command line. Given a project folder and an asset folder, it passes one
 * Bake through all the steps in the order of their table and then removes stale assets. A leading
 * flag instead writes contact sheets, writes a preview of the station or prints the pace, without
 * running any step.
 */
#include <chrono>

#include <fmt/format.h>

#include "content/characters/Characters.h"
#include "content/common/Bake.h"
#include "content/kit/ContactSheets.h"
#include "content/models/Models.h"
#include "content/sounds/Sounds.h"
#include "content/sprites/Sprites.h"
#include "content/station/SceneFile.h"
#include "content/station/StationModels.h"
#include "content/tables/Playthrough.h"
#include "content/tables/Tables.h"
#include "content/text/Text.h"

namespace fs = std::filesystem;
using namespace Content;

namespace {

// An asset is named by its path below the folder, with forward slashes on every platform:
// assets/a/b.txt becomes a/b.txt.
void CopyHandWrittenAssets(Bake& bake) {
    const fs::path folder = bake.Project() / "assets";
    // A project may do without the folder, but the iterator would throw if it were missing.
    if (!fs::exists(folder)) return;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            bake.Write(entry.path().lexically_relative(folder).generic_string(), ReadFile(entry.path()));
}

struct Step {
    const char* name;
    void (*run)(Bake&);
};

// In order: a step may use what the steps above it wrote.
constexpr Step kSteps[] = {
    // What is written or drawn by hand.
    {"files", CopyHandWrittenAssets},
    {"fonts", LinkFonts},
    {"languages", CheckLanguages},
    {"sprites", BakeSprites},
    {"sounds", BakeSounds},
    // What is built by code.
    {"tables", BakeTables},
    {"facilities", BakeFacilities},
    {"trains", BakeTrains},
    {"vehicles", BakeVehicles},
    {"props", BakeProps},
    {"passengers", BakePassengers},
    {"station scene", BakeStationScene},
    {"station models", BakeStationModels},
    {"district pictures", BakeDistrictPictures},
    {"art of the tables", CheckTableArt},
};

}  // namespace

// The try block is the whole body of the function, so a standard exception from a flag's branch or
// from a step ends in the same handler, with a message and exit code 1.
int main(int argc, char** argv) try {
    // The count includes the program's name, so 4 means the flag and two folders, and 5 adds the
    // pattern. The string_view makes this a comparison of text, where two plain pointers would
    // compare addresses.
    if ((argc == 4 || argc == 5) && argv[1] == std::string_view("--sheets")) {
        WriteContactSheets(argv[2], argv[3], argc == 5 ? argv[4] : "");
        return 0;
    }
    if (argc == 5 && argv[1] == std::string_view("--station")) {
        WriteStationPreview(argv[2], argv[3], argv[4]);
        return 0;
    }
    if (argc == 2 && argv[1] == std::string_view("--pace")) {
        fmt::print("{}", Design::DescribePace());
        return 0;
    }
    if (argc != 3)
        throw BakeError(
            "usage: railway-baker PROJECT_FOLDER ASSET_FOLDER | --sheets ASSET_FOLDER SHEET_FOLDER [REGEX] | "
            "--station ASSET_FOLDER PICTURE \"LEVEL X Z SIZE [night] [wide]\"");
    Bake bake(argv[1], argv[2]);
    fs::create_directories(bake.Output());
    for (const Step& step : kSteps) {
        const auto start = std::chrono::steady_clock::now();
        step.run(bake);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        if (took.count() > 1) fmt::print("{}: {:.1f} s\n", step.name, took.count());
    }
    // Reached only when every step has returned. After a failure it is skipped, as assets that
    // were merely not written yet could otherwise pass for stale.
    bake.RemoveStaleAssets();
} catch (const std::exception& error) {
    fmt::print(stderr, "railway-baker: {}\n", error.what());
    return 1;
}
