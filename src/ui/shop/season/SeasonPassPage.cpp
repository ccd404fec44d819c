/*
 * Runs the season page, from the wallet counters to the button that leads to the next special
 * reward. Opening it reloads the list, draws everything but that button and closes the main page
 * and the information bar, which the close button opens again. After that the page polls the
 * record in OnUpdate: counters and end time are set on each pass, the panels only when the season
 * state differs from the one last drawn, and the navigation button only when its target row
 * changes. Nothing is sold here, as the buy and plus buttons lead to sections of the shop.
 */
#include "ui/shop/season/SeasonPassPage.h"

#include "data/config/GameConfig.h"
#include "data/record/RecordManager.h"
#include "data/tables/TableManager.h"
#include "engine/ui/Canvas.h"
#include "framework/widgets/TalvineNumberRoller.h"
#include "services/analytics/AnalyticsUtil.h"
#include "services/season/SeasonPassManager.h"
#include "theme/PageKit.h"
#include "ui/shop/ShopPage.h"
#include "ui/shop/season/SeasonPassScrollerController.h"

namespace Railway {
namespace {

void OpenShopAt(ShopPageId section) {
    ShopPage::OpenAt(section, "season");
}

}  // namespace

void SeasonPassPage::OpenPassInShop() {
    OpenShopAt(ShopPageId::SeasonPass);
}

void SeasonPassPage::OnCreate() {
    closeBtn->onClick.Add(*this, &SeasonPassPage::OnCloseClick);
    buySeasonButton->onClick.Add(*this, &SeasonPassPage::OnBuySeasonClick);
    superRewardNavBtn->onClick.Add(*this, &SeasonPassPage::OnSuperRewardNavClick);
    diamondAddBtn->onClick.Add(*this, [] { OpenShopAt(ShopPageId::Diamond); });
    btnAddCash->onClick.Add(*this, [] { OpenShopAt(ShopPageId::Cash); });
}

void SeasonPassPage::OnOpen() {
    UIBasePage::OnOpen();
    // Forgets the row of an earlier opening, so the next RefreshNavButton sees a change and draws
    // the button even if the answer is the same. Until then a tap on it does nothing, since the
    // value is negative.
    nextSuperRewardIndex = kNotComputed;
    seasonPassScrollerController->LoadData();
    RefreshCounters();
    RefreshPanels();
    RefreshEndTime();
    UIManager::Close(UIConfig::Instance().MainPage);
    UIManager::Close(UIConfig::Instance().MainInfoBarPage);
}

void SeasonPassPage::OnCloseClick() {
    PlayClickSound();
    UIManager::Open(UIConfig::Instance().MainInfoBarPage);
    UIManager::Open(UIConfig::Instance().MainPage);
    OnClose();
}

void SeasonPassPage::OnUpdate() {
    RefreshCounters();
    RefreshEndTime();
    // RefreshPanels also redraws the visible rows of the list, so it waits for a state other than
    // the one it noted in `shownState`.
    if (shownState != RecordManager::Data().seasonPassState) RefreshPanels();
    RefreshNavButton();
}

void SeasonPassPage::RefreshCounters() {
    cashText->SetTarget(RecordManager::Data().Cash());
    diamondText->SetTarget(RecordManager::Data().Diamond());
}

void SeasonPassPage::RefreshPanels() {
    shownState = RecordManager::Data().seasonPassState;
    RefreshPassInfoPanel();
    RefreshExpLevelPanel();
}

void SeasonPassPage::RefreshPassInfoPanel() {
    const RecordData& record = RecordManager::Data();
    const bool canBuy = SeasonPassManager::CanBuyPaidPass();
    seasonTitleText->SetText(Loc::GetModelText("SeasonPassSeason", record.CurrentSeasonID));
    // A pass that is owned keeps its gold.
    const bool isGolden = canBuy || record.IsPaidPassEnable;
    // Three looks come out of the two flags. A pass for sale is golden, can be tapped and has its
    // badge; an owned pass is golden but can't be tapped; in any other case the button is grey and
    // dead.
    UIManager::ChangeYellowButtonTextColorInteractable(*buySeasonButton, isGolden);
    buySeasonButton->SetInteractable(canBuy);
    buySeasonButton->Object().GetOrAdd<CanvasGroup>().grey = isGolden ? 0 : 1;
    buySeasonButtonTip->SetActive(canBuy);
    buySeasonPassDescText->SetText(Loc::GetText(record.IsPaidPassEnable ? "SeasonPassBought" : "SeasonPassBuy"));
    seasonPassScrollerController->RefreshActiveCellViews();
}

void SeasonPassPage::RefreshExpLevelPanel() {
    const RecordData& record = RecordManager::Data();
    const bool isTopLevel = record.CurrentSeasonLevel >= TableManager::TbSeason().Count();
    progressBar->SetActive(!isTopLevel);
    progressMaxText->SetActive(isTopLevel);
    // At the top level there is no further row in the table, so the lookup below would run past
    // its end.
    if (isTopLevel) return;

    // Rows count from 0 and levels from 1, so the current level used as an index gives the row of
    // the next level. At level 3 this reads row 3, the fourth, and the label below shows 4.
    const int needed = TableManager::TbSeason()[record.CurrentSeasonLevel].Exp;
    progressText->SetText(fmt::format("{}/{}", record.CurrentSeasonLevelEXP, needed));
    // With 150 of 600 points the bar is a quarter full. A level that needs no points shows a full
    // bar, which also avoids a division by zero.
    progressBarForeground->SetFillAmount(needed > 0 ? static_cast<float>(record.CurrentSeasonLevelEXP) / needed : 1);
    nextLevelText->SetText(std::to_string(record.CurrentSeasonLevel + 1));
}

void SeasonPassPage::RefreshEndTime() {
    if (RecordManager::Data().seasonPassState < SeasonPassState::Enable)
        return endTimeDescText->SetText(
            Loc::GetModelText("SeasonPassOpensAt", GameConfig::Instance().EnableSeasonRank));
    // An empty string is shown as a countdown that has reached zero.
    const std::string left = SeasonPassManager::GetTimeRemainingString();
    endTimeDescText->SetText(Loc::GetModelText("SeasonPassCountdown", left.empty() ? "0h 0m 0s" : left));
}

void SeasonPassPage::RefreshNavButton() {
    const int index = SeasonPassManager::GetNextSuperRewardIndex(seasonPassScrollerController->LastVisibleIndex());
    // The search starts from the last visible row, so scrolling can change the answer. The
    // exchange stores the new index and leaves early if it is the one already shown.
    if (std::exchange(nextSuperRewardIndex, index) == index) return;
    superRewardNavBtn->Object().Parent()->SetActive(index >= 0);
    if (index < 0) return;

    const SeasonData& row = TableManager::TbSeason()[index];
    superRewardIcon->SetSprite(SeasonPassManager::GetSpriteByRewardType(row.PaidRewardType));
    superRewardDesc->SetText(Loc::GetModelText(SeasonPassManager::GetDescIDTByRewardType(row.PaidRewardType), row.Level,
                                               row.PaidRewardCount));
}

void SeasonPassPage::OnBuySeasonClick() {
    PlayClickSound();
    if (RecordManager::Data().IsPaidPassEnable) return;
    OpenPassInShop();
    AnalyticsUtil::OnSeasonPassBtn("purchase_click");
}

void SeasonPassPage::OnSuperRewardNavClick() {
    if (nextSuperRewardIndex < 0) return;
    PlayClickSound();
    AnalyticsUtil::OnSeasonPassGuideClick();
    seasonPassScrollerController->CenterOn(nextSuperRewardIndex, 0.2f);
}

}  // namespace Railway
