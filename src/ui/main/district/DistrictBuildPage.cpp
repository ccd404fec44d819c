/*
 * Shows one facility's next upgrade, or the building work once it runs, and offers ways to shorten
 * that work. UpdateState switches between the two faces and is called again after whatever may
 * change them. Diamonds finish the work outright, while a video or a ticket takes a fixed time off
 * through OnVideoReward. The work can end while the page is open, so the handlers ask IsBuilding
 * again instead of relying on what is displayed.
 */
#include "ui/main/district/DistrictBuildPage.h"

#include "data/config/GameConfig.h"
#include "data/record/RecordManager.h"
#include "data/tables/TableManager.h"
#include "engine/animation/Tween.h"
#include "engine/text/LocalizedLabel.h"
#include "services/tutorial/NoviceManager.h"
#include "theme/PageKit.h"
#include "theme/Palette.h"
#include "ui/common/RewardButtons.h"
#include "world/districts/DistrictController.h"

namespace Railway {
namespace {

constexpr Color kColorTipNormal = Theme::kInk;
constexpr Color kColorTipWarning = Theme::kWarnInk;

}  // namespace

void DistrictBuildPage::OnCreate() {
    DistrictPage::OnCreate();
    upgradeBtn->onClick.Add(*this, &DistrictBuildPage::OnUpgrade);
    btnDiamond->onClick.Add(*this, &DistrictBuildPage::OnAccelerate);
    reward->btnAd->onClick.Add(*this, &DistrictBuildPage::OnAdClicked);
    reward->btnSkipAd->onClick.Add(*this, &DistrictBuildPage::OnAdClicked);
    reward->btnTicket->onClick.Add(*this, &DistrictBuildPage::OnTicketClicked);
}

void DistrictBuildPage::PageOpenInit() {
    districtIcon->SetSprite(districtController->Thumbnail);
    infoText->SetTerm(facilityController->TbFacilityData().IDTDesc);
    UpdateState();
}

void DistrictBuildPage::OnLeft() {
    reward->ResetPageAdShowCount();
}

void DistrictBuildPage::UpdateState() {
    const bool isBuilding = districtController->IsBuilding();
    requireNode->SetActive(!isBuilding);
    upgradeBtn->SetActive(!isBuilding);
    paneUpgradeCd->SetActive(isBuilding);
    paneBuilding->SetActive(isBuilding);
    RequireRefresh();
    if (!isBuilding) return ShowRequirements();

    const int level = facilityController->Level();
    underConstructionText->SetText(level <= 1 ? Loc::GetText("Unassigned5") : Loc::GetModelText("Buildupgrade", level));
    UpdateBuildingPane();
    SecondRefresh();
}

// There are three cases: no uses left, uses left but still cooling down, and ready. Only the last
// lets the reward buttons choose between video and ticket.
void DistrictBuildPage::UpdateBuildingPane() {
    RecordData& record = RecordManager::Data();
    const int usesLeft = record.GetAccBuildAdLeftConut(facilityController->FacilityId());
    const TimeSpan cooldown = record.GetAccBuildAdCd(facilityController->FacilityId());
    const auto withTime = [](const char* term, int seconds) {
        return Loc::GetText(term) + " " + UIManager::GetCDStringRemoveZero(seconds);
    };
    textAdLeft->SetText(
        fmt::format("{}{}/{}", Loc::GetText("Ads"), usesLeft, GameConfig::Instance().AccBuildAdTotalConut));

    // Remembered for ShowCountdown, which comes back here as long as it is set. That keeps the
    // waiting time current, and the first call after the cooldown clears it and offers the reward.
    isAdCoolingDown = usesLeft > 0 && cooldown > TimeSpan{};
    if (usesLeft <= 0 || isAdCoolingDown) {
        reward->Show(RewardButtons::Way::Video, false);
        reward->SetCaption(isAdCoolingDown ? withTime("Available", ToInt(TotalSeconds(cooldown)))
                                           : Loc::GetText("Notavailable"));
        return;
    }
    const bool isTicket = reward->Refresh() == RewardButtons::Way::Ticket;
    reward->SetCaption(withTime(isTicket ? "Advertisingcoupon" : "Constructiontime", SecondsSaved()));
}

// Depends on the upgrade's whole building time, not on what is left of it, so the caption promises
// the same amount that OnVideoReward takes off.
int DistrictBuildPage::SecondsSaved() const {
    return GameConfig::Instance().GetAccBuildAdTime(facilityController->UpCostTime());
}

void DistrictBuildPage::ShowRequirements() {
    const FacilityController& mainBody = *facilityController;
    const DistrictData& preDistrict = TableManager::TbDistricts().GetById(mainBody.PreDistrictId());
    // Power is looked up for the level to be built: at level 3, the entry for 4.
    const float power = mainBody.TbFacilityData().GetDataValue(FacilityDataType::CostPower, mainBody.Level() + 1);

    preDistrictRequire->SetText(fmt::format("{},{}", Loc::GetText(preDistrict.IDTName), mainBody.PreDistrictLevel()));
    preDistrictRequire->SetColor(requirements.lowLevel ? kColorTipWarning : kColorTipNormal);
    preDistrictPowerRequire->SetText(fmt::format("{}", power));
    preDistrictPowerRequire->SetColor(requirements.lowPower ? kColorTipWarning : kColorTipNormal);
    preDistrictCashRequire->SetText(UIManager::GetGoldStr(mainBody.UpCostCash()));
    preDistrictTimeRequire->SetText(UIManager::GetCDStringRemoveZero(mainBody.UpCostTime()));
}

void DistrictBuildPage::UpdateRefreshBtn() {
    const bool isMet = requirements.FirstMissing() == Requirements::Kind::None;
    UIManager::ChangeCommonButtonTextColorInteractable(*upgradeBtn, isMet);
}

void DistrictBuildPage::OnUpgrade() {
    // The page is redrawn after a refused purchase too; only the punch is kept for success.
    if (BuyNextLevel()) Tween::Punch(districtIcon->Object(), 0.25f, 0.4f);
    UpdateState();
}

void DistrictBuildPage::ShowCountdown() {
    textBuildingCd->SetText(UIManager::GetCDStringRemoveZero(WholeSecondsLeft()));
    imageProgress->SetFillAmount(BuildProgress());
    // During the tutorial OnAccelerate finishes the work for 0 diamonds, so no price is shown.
    priceBadge->SetActive(!NoviceManager::IsNovice());
    diamondCountText->SetText(std::to_string(SpeedUpPrice()));
    if (isAdCoolingDown) UpdateBuildingPane();
}

void DistrictBuildPage::OnAccelerate() {
    PlayClickSound();
    if (!districtController->IsBuilding()) return;
    const auto finish = [this](int diamondsSpent) {
        imageProgress->SetFillAmount(1);
        AfterDiamondUse(diamondsSpent);
    };
    // Read once and passed on. The countdown goes on behind the confirmation, and the player pays
    // the price that was asked.
    const int price = SpeedUpPrice();
    if (NoviceManager::IsNovice())
        finish(0);
    else if (RecordManager::Data().Diamond() >= price)
        UIManager::ConfirmDiamondUse(price, [finish, price] { finish(price); });
    else
        UIManager::Open(UIConfig::Instance().DiamondBuyPop);
}

void DistrictBuildPage::OnAdClicked() {
    PlayClickSound();
    reward->ShowVideo([this] { OnVideoReward(); });
}

void DistrictBuildPage::OnTicketClicked() {
    PlayClickSound();
    // Asked before the ticket is spent, or it would be lost on work that is already done. A video
    // costs nothing of the kind, so there the check in OnVideoReward is enough.
    if (districtController->IsBuilding()) reward->SpendTicket("accessBuild", [this] { OnVideoReward(); });
}

void DistrictBuildPage::OnVideoReward() {
    if (!districtController->IsBuilding()) return;  // It has ended during the video.
    // A reference into the record, so the assignment below moves the stored time itself. Work due
    // at 12:30:00 with 600 seconds saved is due at 12:20:00.
    DateTime& completion = districtController->GetDistrictRecordData().BuildCompleteTime;
    completion = completion - std::chrono::seconds(SecondsSaved());

    RecordData& record = RecordManager::Data();
    record.SynAccBuildAdTime(facilityController->FacilityId());
    record.AddAccBuildAdLeftConut(facilityController->FacilityId(), -1);
    // Saved after both changes, so the shortened time and the used up reward are stored together.
    RecordManager::Save();
    UpdateState();
    Tween::Punch(textBuildingCd->Object(), 0.4f, 0.4f);
    // The saving may exceed what was left. The completion then lies in the past and the page has
    // nothing more to count.
    if (completion <= DateTime::UtcNow()) OnClose();
}

}  // namespace Railway
