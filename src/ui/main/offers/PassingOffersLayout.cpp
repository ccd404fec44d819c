/*
 * Lays out three one-time offers as the same dialog: art, a large amount, a description and the
 * claim buttons. BuildOffer holds the shared shape, and each BuildLayout supplies its own parts
 * and binds the labels that its page fills in later.
 */
#include "ui/main/offers/PassingOffers.h"
#include "ui/shop/ShopViews.h"

namespace Railway {
using namespace Theme;
namespace {

constexpr TextStyle kAmount = kHuge.Sized(64).Colored(kGoInk);
constexpr float kAmountIcon = 96;

}  // namespace

// BuildDialog binds closeBtn and BuildRewardButtons binds reward. RewardOfferPage::OnCreate uses
// both handles without a check, so a layout has to go through both calls.
View PassingOfferPage::BuildOffer(std::string titleTerm, View art, View amount, View description) {
    return BuildDialog(std::move(titleTerm), Column(std::move(art), Inset(amount.Gap(18)), std::move(description),
                                                    BuildRewardButtons("Offer_Claim"))
                                                 .Gap(30));
}

View EXPassengerPage::BuildLayout() {
    return BuildOffer(
        "Offer_Passengers_Title", OfferArt("art_extra_passengers", kHeader),
        Amount("icon_passenger", Text("Offer_Passengers_Count", kAmount).Bind(textGold, "textGold"), kAmountIcon),
        Paragraph("Offer_Passengers_Desc"));
}

View LoanPage::BuildLayout() {
    return BuildOffer("Offer_Loan_Title", OfferArt("art_loan", kGo),
                      Amount("propertyMoney", Value(kAmount).Bind(textGold, "textGold"), kAmountIcon),
                      Paragraph("Offer_Loan_Desc"));
}

View QuickPage::BuildLayout() {
    // The only one of the three with two bound labels, as the description also carries a figure.
    return BuildOffer(
        "Offer_Quick_Title", OfferArt("art_quick_pass", kHeader),
        Amount("icon_clock", Text("Offer_Quick_Time", kAmount).Bind(textDuration, "textDuration"), kAmountIcon),
        Paragraph("Offer_Quick_Desc").Bind(textSaving, "textSaving"));
}

}  // namespace Railway
