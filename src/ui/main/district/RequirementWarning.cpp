/*
 * Works out what keeps a facility from its next level and shows the most pressing reason on a
 * button. RequireCheck takes a snapshot of the facility and its district, FirstMissing picks one
 * reason from it, and Show turns that into icon, text and colours. The snapshot doesn't follow
 * later changes, so it has to be taken and shown again after them.
 */
#include "ui/main/district/RequirementWarning.h"

#include "data/tables/TableManager.h"
#include "framework/language/Loc.h"
#include "framework/pages/UIManager.h"
#include "theme/Theme.h"
#include "world/districts/DistrictController.h"

namespace Railway {
using namespace Theme;
using Kind = Requirements::Kind;

// The order of the early returns matters: the top level has no next level to check, and a running
// build is reported alone, with the other flags left false.
Requirements Requirements::RequireCheck(FacilityController& facility) {
    DistrictController& district = facility.GetDistrictController();
    if (facility.IsMaxLevel()) return {};
    if (district.IsBuilding()) return {.isBuilding = true};
    return {.lowPower = !district.CheckPower(facility.FacilityId()),
            .lowLevel = !district.CheckLevel(facility.FacilityId()),
            .lowCash = !facility.IsUpdateCashEnough(),
            .preDistrictId = facility.PreDistrictId(),
            .preDistrictLevel = facility.PreDistrictLevel()};
}

// The order of the tests is the order of priority. With both power and cash short, only power is
// named; cash comes up once the power suffices.
Kind Requirements::FirstMissing() const {
    if (isBuilding) return Kind::Building;
    if (lowPower) return Kind::Power;
    if (lowLevel) return Kind::Level;
    return lowCash ? Kind::Cash : Kind::None;
}

View RequirementWarning::BuildLayout() {
    return SmallButton(Red, Icon("", 72).Bind(requireIcon),
                       Value(CaptionStyle(Red, 36)).Arrange(Align::Start).GrowX().Bind(textWarning, "textWarning"),
                       Glyph("glyph_next", 42).Bind(arrow))
        .Pad({24, 12, 24, 0})
        .Bind(face);
}

void RequirementWarning::Show(const Requirements& requirements) {
    const Kind kind = requirements.FirstMissing();
    const auto say = [this](const Sprite& icon, const std::string& text) {
        requireIcon->SetSprite(&icon);
        textWarning->SetText(text);
    };
    SetActive(kind != Kind::None);
    // A build is only to be waited for: it is no alarm and leads nowhere.
    face->SetSprite(&SpriteNamed(kind == Kind::Building ? "round_24" : "button_big_red"));
    // Colour, sprite and arrow are set for both cases each time, since the same button may have
    // shown a build before and must lose that look.
    face->SetColor(kind == Kind::Building ? kMutedInk : kWhite);
    arrow->SetActive(kind != Kind::Building);

    switch (kind) {
        case Kind::None: return;
        case Kind::Building: return say(SpriteNamed("icon_hammer"), Loc::GetText("ROOM"));
        case Kind::Power: return say(SpriteNamed("icon_power"), Loc::GetText("Notpower"));
        case Kind::Cash: return say(SpriteNamed("propertyMoney"), Loc::GetText("Common_Tips_NoMoney"));
        case Kind::Level: {
            // The id is filled in whenever lowLevel is set, because RequireCheck sets both in the
            // same return.
            const auto& district = TableManager::TbDistricts().GetById(requirements.preDistrictId);
            return say(SpriteNamed("icon_lock"),
                       Loc::GetText("Require") + " " + Loc::GetText(district.IDTName) +
                           UIManager::GetCNLangugeNum(fmt::format(",{}", requirements.preDistrictLevel)));
        }
    }
}

}  // namespace Railway
