#pragma once

#include "framework/core/Singleton.h"
#include "theme/PageFwd.h"

namespace Railway {

/// The star meter. It fills at the tenth season star, and a tap then trades all collected stars for cash.
class StarCollectButton : public Singleton<StarCollectButton> {
public:
    View BuildLayout();
    /// After the record's count of stars has changed.
    void RefreshState();

    static int Payout(int rating) { return rating * (rating / 50 + 30); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStarClick();
    static void OnCollectDone(int cash);
    static bool IsFull();
    void ShowReadiness();

    Handle<Button> starBtn;
    Handle<Image> starForeground, starBloom;
    Handle<Label> starCashCount;
    Handle<Animator> starCountAnim;
};

}  // namespace Railway
