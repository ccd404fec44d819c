#pragma once

#include "framework/pages/UIRefresh.h"
#include "services/ads/VideoSceneId.h"
#include "theme/PageFwd.h"

namespace Railway {

/// The three ways to a video's reward, of which one shows: free for a player who bought no-ads, else for a ticket while
/// there are any, else for watching. The page keeps its own handlers for the buttons:
///
///     Widget<RewardButtons>(VideoSceneId::loan, "Offer_Claim").Bind(reward)
///     reward->btnAd->onClick.Add(*this, &LoanPage::OnAdClicked);  // Which calls reward->ShowVideo(...).
class RewardButtons : public Component {
public:
    enum class Way { None, SkipAd, Ticket, Video };
    enum class Size { Big, Small };

    /// `term` is the caption of all three; without one, `SetCaption` gives it.
    explicit RewardButtons(VideoSceneId placement, std::string term = {}, Size size = Size::Big)
        : placement(placement), term(std::move(term)), size(size) {}
    View BuildLayout();

    /// The way that is open to the player now.
    static Way CurrentWay();
    /// Shows that way's button and reports it. While the reward is not `available` the button is grey.
    Way Refresh(bool available = true);
    /// Shows this button, or none. A grey one is neither reported nor polled.
    void Show(Way way, bool available = true);
    void Hide() { Show(Way::None); }
    /// Asks again whether a video is ready, as happens by itself every few seconds.
    void UpdateAdBtn();

    void SetCaption(std::string_view text);
    /// A smaller second line, such as "3/5"; empty for none.
    void SetDetail(std::string_view text);

    /// For the video button and the free one. `pay` is not called if the video is closed early.
    void ShowVideo(Action pay);
    /// Takes a ticket, calls `pay` and reports the ticket as spent on `resource`. False if there is no ticket.
    bool SpendTicket(const std::string& resource, const Action& pay);
    /// For the page's closing: the next opening reports its video button anew.
    void ResetPageAdShowCount();

    Handle<Button> btnAd, btnTicket, btnSkipAd;

private:
    void OnCreate() override;

    VideoSceneId placement;
    std::string term;
    Size size;
    Handle<SceneObject> hasAds, noAds;
    Handle<Label> textTicketCount;
    std::vector<Handle<Label>> captions, details;
    Handle<UIRefresh> adUIRefresh;
};

}  // namespace Railway
