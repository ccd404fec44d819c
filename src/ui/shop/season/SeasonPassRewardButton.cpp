/*
 * Decides what one reward looks like and what a tap on it does. RefreshRewardState reads the table
 * row and the player's record, works out the state and sets each part of the card from it. A tap
 * then claims the reward, opens the shop for a missing pass, or toggles a bubble with the
 * description, in that order of preference. Claiming marks the level, lets the payer found among
 * the parents hand out the goods, and saves the record.
 */
#include "ui/shop/season/SeasonPassRewardButton.h"

#include "data/record/RecordManager.h"
#include "data/tables/TableManager.h"
#include "services/analytics/AnalyticsUtil.h"
#include "services/season/SeasonPassManager.h"
#include "theme/PageKit.h"
#include "ui/shop/season/SeasonPassPage.h"
#include "ui/shop/season/SeasonPassScrollerController.h"

namespace Railway {
namespace {

using enum SeasonPassRewardState;

SeasonPrize PrizeOf(const SeasonData& row, bool isPaid) {
    if (isPaid) return {row.PaidRewardType, row.PaidRewardCount, row.PaidTrainId, row.PaidRewardDesc, true};
    return {row.FreeRewardType, row.FreeRewardCount, row.FreeTrainId, row.FreeRewardDesc, false};
}

SeasonReward& ClaimsOn(bool isPaid) {
    // Returns a reference into the record, so a claim made through it changes the player's data
    // directly.
    return isPaid ? RecordManager::Data().PaidSeasonReward : RecordManager::Data().FreeSeasonReward;
}

std::string NameOf(const SeasonPrize& prize) {
    if (prize.type == SeasonRewardType::Train)
        return Loc::GetText(TableManager::TbTrains().GetById(prize.trainId).IdtName);
    return Loc::GetText(fmt::format("SeasonName_{}", Cfg::NameOf(prize.type)));
}

}  // namespace

void SeasonPassRewardButton::OnCreate() {
    rewardButton->onClick.Add(*this, &SeasonPassRewardButton::OnRewardClick);
}

void SeasonPassRewardButton::RefreshRewardState(int rowIndex) {
    const RecordData& record = RecordManager::Data();
    const SeasonData& row = TableManager::TbSeason()[rowIndex];
    index = rowIndex;
    level = row.Level;
    prize = PrizeOf(row, isPaid);
    const bool isReached = record.CurrentSeasonLevel >= level;
    // Locked covers two cases: the level is still ahead, or it has been reached on the paid track
    // without the pass. WaitsForPass tells them apart when it matters.
    if (!isReached || (isPaid && !record.IsPaidPassEnable))
        rewardState = Locked;
    else
        rewardState = ClaimsOn(isPaid).IsClaimed(level) ? Claimed : CanClaim;

    bubble->SetActive(false);
    rewardIcon->SetSprite(SeasonPassManager::GetSpriteByRewardType(prize.type));
    rewardNameText->SetText(NameOf(prize));
    rewardCountText->SetText(GroupedText(prize.count));
    rewardCountText->SetActive(prize.type != SeasonRewardType::OfflineDuration);
    lockedTip->SetActive(rewardState == Locked);
    claimedTip->SetActive(rewardState == Claimed);
    canClaimTip->SetActive(rewardState == CanClaim);
    // Follows the level and not the state, so a paid reward that only lacks the pass has its lock
    // but isn't dimmed.
    bgMask->SetActive(!isReached);
    // A locked or claimed reward still takes taps when it has a description to show, or when the
    // tap can lead to the shop.
    rewardButton->SetInteractable(rewardState == CanClaim || !prize.desc.empty() || WaitsForPass());
    for (const auto& effect : {superRewardParticle1, superRewardParticle2})
        effect->SetActive(isPaid && row.SuperMark == 1);
}

bool SeasonPassRewardButton::WaitsForPass() const {
    return isPaid && SeasonPassManager::CanBuyPaidPass() && RecordManager::Data().CurrentSeasonLevel >= level;
}

void SeasonPassRewardButton::OnRewardClick() {
    auto& list = *Object().GetInParents<SeasonPassScrollerController>();
    // Must be read before the next line. If this button was also the last one tapped, that refresh
    // closes its bubble, and the old value is what makes a second tap close it for good.
    const bool wasBubbleShown = bubble->IsActive();
    if (const auto last = std::exchange(list.lastClickedButton, *this)) last->RefreshRewardState(last->index);
    PlayClickSound();

    if (rewardState == CanClaim) {
        ClaimReward();
        // A claim can change the season state, on which the glow of the current level depends, so
        // all visible rows are drawn again.
        list.RefreshActiveCellViews();
        AnalyticsUtil::OnGetSeasonPassReward(std::to_string(level), isPaid);
    } else if (WaitsForPass()) {
        SeasonPassPage::OpenPassInShop();
    } else if (!prize.desc.empty()) {
        bubbleTipText->SetText(Loc::GetText(prize.desc));
        bubble->SetActive(!wasBubbleShown);
    }
}

void SeasonPassRewardButton::ClaimReward() {
    // The claim is noted before the goods are paid and the record is saved after both, so that
    // save holds the two together.
    ClaimsOn(isPaid).Claim(level);
    Object().GetInParents<SeasonRewardPayer>()->Pay(prize, rewardIcon->Object().Position());
    RecordManager::Save();
    SeasonPassManager::Instance().UpdateSeasonState();
}

}  // namespace Railway
