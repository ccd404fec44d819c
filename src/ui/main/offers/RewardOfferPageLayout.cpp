/*
 * Builds the dialog frame and the reward buttons for the offer pages, and binds the two handles
 * that RewardOfferPage's click handlers and refresh depend on.
 */
#include "theme/Theme.h"
#include "ui/common/RewardButtons.h"
#include "ui/main/offers/RewardOfferPage.h"

namespace Railway {
using namespace Theme;

View RewardOfferPage::BuildDialog(std::string titleTerm, View body) {
    return Dialog(Title(std::move(titleTerm)), std::move(body), CloseButton().Bind(closeBtn, "closeBtn"));
}

View RewardOfferPage::BuildRewardButtons(std::string term) {
    return Widget<RewardButtons>(placement, std::move(term)).MinWidth(540).AlignX(Align::Center).Bind(reward);
}

}  // namespace Railway
