/*
 * Bakes the chests, mascot, landmarks and turntable into models, and pictures of all but the
 * turntable into one atlas. A table row gives the draw function, the output names and a close-up
 * flag. That flag decides the budget, the occlusion and the camera view.
 */
#include "content/models/props/Props.h"

#include "content/common/Bake.h"
#include "content/kit/Export.h"
#include "content/models/Models.h"
#include "content/sprites/Atlas.h"

namespace Content {
namespace {

constexpr int kLandmarkBudget = 3000;
// For what has the screen to itself.
constexpr int kCloseUpBudget = 8000;
constexpr Occlusion kCloseUp{.reach = 0.35f, .strength = 0.35f, .ground = false};

struct Prop {
    const char* name;
    const char* picture;
    void (*draw)(Sketch);
    bool closeUp;
};

constexpr Prop kProps[] = {
    {"ChestCommon", "chest_common", CommonChest, true},
    {"ChestRare", "chest_rare", RareChest, true},
    {"ChestEpic", "chest_epic", EpicChest, true},
    {"Mascot", "mascot", Mascot, true},
    {"SteamMonument", "special_1001", SteamMonument, false},
    {"BulletMonument", "special_1002", BulletMonument, false},
    {"ClockTower", "special_1003", ClockTower, false},
    {"FlowerStall", "special_1004", FlowerStall, false},
};

}  // namespace

void BakeProps(Bake& bake) {
    // Sized up front so that the parallel jobs each fill their own slot without locking, and the
    // atlas keeps the table's order.
    std::vector<AtlasSprite> pictures(std::size(kProps));
    InParallel(pictures.size(), [&](std::size_t i) {
        const Prop& prop = kProps[i];
        const Model model = Draw(prop.draw);
        const Occlusion occlusion = prop.closeUp ? kCloseUp : Occlusion();
        WriteModel(bake, std::string("Models/Props/") + prop.name, model,
                   prop.closeUp ? kCloseUpBudget : kLandmarkBudget, occlusion);
        pictures[i] = {prop.picture,
                       PictureOf(model, {400, 400, prop.closeUp ? View{16, 155} : kFrontView}, occlusion)};
    });
    // Gets no picture, so it stays out of the table and is written by itself.
    WriteModel(bake, "Models/Props/Turntable", Draw(Turntable), kCloseUpBudget, kCloseUp);
    WriteAtlas(bake, "Props", pictures);
}

}  // namespace Content
