#pragma once

#include "ui/main/offers/RewardOfferPage.h"

// The offers that come and go at the side of the main screen.
namespace Railway {

/// Pays once and closes. The first such offer of a run that is turned down is followed by the no-ads offer.
class PassingOfferPage : public RewardOfferPage {
public:
    void OnOpen() override;
    void OnClose() override;

protected:
    struct Events {
        const char* pageOpen;            ///< True on opening, false on closing: holds the offer's countdown.
        const char* cooldown = nullptr;  ///< On closing: true if the offer was turned down.
    };

    PassingOfferPage(VideoSceneId placement, const char* resource, Events events)
        : RewardOfferPage(placement, resource), events(events) {}

    View BuildOffer(std::string titleTerm, View art, View amount, View description);
    virtual void Pay() = 0;

private:
    void OnVideoReward() final;

    Events events;
    bool isRewarded = false;
};

/// A bus of extra passengers.
class EXPassengerPage : public PassingOfferPage {
public:
    EXPassengerPage() : PassingOfferPage(VideoSceneId::exPassenger, "extra_passengers", {"OnPassengerPageOpen"}) {}
    View BuildLayout();

private:
    void FillOffer() override;
    void Pay() override;

    Handle<Label> textGold;
};

/// A lump of cash, sized by the station's daily income.
class LoanPage : public PassingOfferPage {
public:
    LoanPage() : PassingOfferPage(VideoSceneId::loan, "extra_cash", {"OnExCashPageOpen", "ResetExCashCd"}) {}
    View BuildLayout();

private:
    void FillOffer() override;
    void Pay() override;

    Handle<Label> textGold;
    int cash = 0;
};

/// The quick pass, which shortens every queue and service for a while.
class QuickPage : public PassingOfferPage {
public:
    QuickPage()
        : PassingOfferPage(VideoSceneId::quickAccess, "express_access", {"OnQuickPassPageOpen", "ResetQuickPassCd"}) {}
    View BuildLayout();

private:
    void FillOffer() override;
    void Pay() override;

    Handle<Label> textDuration, textSaving;
};

}  // namespace Railway
