#include "ui/main/RankTipAnchoredMove.h"

#include "engine/animation/Tween.h"
#include "engine/ui/Layout.h"
#include "framework/pages/UIManager.h"

namespace Railway {

void RankTipAnchoredMove::OnEnable() {
    AnchoredRect& rect = GetRect();
    Tween::CompleteAll(rect);  // Or a point half way would be taken for its place.
    Layout::Settle(rect);
    const Vector2 place = rect.AnchoredPosition();
    const Vector2 screenPoint = screenPercent * Vector2(1, -1) * UIManager::ScreenSize();
    rect.SetAnchoredPosition(rect.Parent()->ScreenToLocal(screenPoint).value_or(place));
    Tween::Slide(rect, place, 1.5f).InRealTime();
}

}  // namespace Railway
