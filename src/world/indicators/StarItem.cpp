/*
 * Scatters a star around a facility and collects it on a tap. A click takes the star off the
 * facility's count at once, but the experience and the collected count are added in OnStarArrived,
 * when its flight ends.
 */
#include "world/indicators/StarItem.h"

#include "data/config/GameConfig.h"
#include "data/record/RecordManager.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "services/season/SeasonPassManager.h"
#include "services/tutorial/NoviceManager.h"
#include "theme/PageKit.h"
#include "world/Screens.h"

namespace Railway {
namespace {

// Up to so many stars at one facility keep to half the radius.
constexpr int kFewStars = 4;

struct FirstStar {
    bool noviceFirstStar = true;
};

// Points of the cube that fall outside the ball are drawn again, which takes about two draws on
// average.
Vector3 RandomPointInUnitSphere() {
    for (;;) {
        const Vector3 point{Random::Range(-1, 1), Random::Range(-1, 1), Random::Range(-1, 1)};
        if (glm::length(point) <= 1) return point;
    }
}

void OnStarArrived() {
    SeasonPassManager::Instance().AddExp(GameConfig::Instance().EachStarExp);
    UIManager::GetCanvasGroup().blocksRaycasts = true;
    RecordData& record = RecordManager::Data();
    record.SetStarCollectCount(record.StarCollectCount() + 1);
    Screens::Current().RefreshStarMeter();
}

}  // namespace

void StarItem::OnCreate() {
    starBtn->onClick.Add(*this, &StarItem::OnStarClick);
}

void StarItem::Init(int facility, Vector3 position) {
    facilityId = facility;
    // With a radius of 1, a count of 4 keeps the star within 0.5 of the position, and a count of 5
    // within 1.
    const bool areFew = RecordManager::Data().GetStarSpawnCount(facilityId) <= kFewStars;
    ShowAt(position + RandomPointInUnitSphere() * (areFew ? radius / 2 : radius));
    // The flag is spent only in the tutorial, since the exchange doesn't run otherwise.
    if (NoviceManager::IsNovice() && std::exchange(PerRun<FirstStar>().noviceFirstStar, false)) OnStarClick();
}

void StarItem::OnStarClick() {
    if (!Object().IsActive()) return;  // Collected already.
    PlaySound(&AudioConfig::StarPop);
    SetActive(false);
    RecordData& record = RecordManager::Data();
    record.SetStarSpawnCount(facilityId, std::max(record.GetStarSpawnCount(facilityId) - 1, 0));

    // OnStarArrived turns this back on, so the flight must end in that call.
    UIManager::GetCanvasGroup().blocksRaycasts = false;
    Screens::Current().FlyStar(Camera::Main()->WorldToScreenPoint(Object().Position()), OnStarArrived);
}

}  // namespace Railway
