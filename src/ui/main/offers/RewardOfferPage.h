#pragma once

#include "engine/core/Math.h"
#include "services/ads/VideoSceneId.h"
#include "theme/PageFwd.h"

namespace Railway {

class RewardButtons;

/// A pop-up that offers something for a video, for a ticket, or for nothing to a player who bought no-ads.
class RewardOfferPage : public UIBasePage {
public:
    void OnOpen() override;
    void OnClose() override;

protected:
    /// `resource` is what a ticket is reported as spent on.
    RewardOfferPage(VideoSceneId placement, const char* resource) : placement(placement), resource(resource) {}

    View BuildDialog(std::string titleTerm, View body);
    View BuildRewardButtons(std::string term);

    void OnCreate() override;
    void UpdateStates();
    virtual void FillOffer() {}
    virtual void OnVideoReward() = 0;

private:
    void OnAdClicked();
    void OnTicketClicked();
    void OnCloseClicked();

    VideoSceneId placement;
    const char* resource;
    Handle<Button> closeBtn;
    Handle<RewardButtons> reward;
};

}  // namespace Railway
