/*
 * Runs the upgrade page: the district's totals, the grid of its facilities, and the details,
 * requirements and buttons of the one selected. A tap in the grid arrives as a broadcast at
 * SelectFacility, which refreshes the details and ends in UpdateRefreshBtn by way of the
 * requirement check. A purchase either takes effect at once and refreshes the page, or starts a
 * timed build and hands over to the build page. If the page is opened during a build, the
 * countdown refreshes the time, the price and the buttons each second.
 */
#include "ui/main/district/FacilityRefitPage.h"

#include "data/record/RecordManager.h"
#include "data/tables/TableManager.h"
#include "engine/animation/Tween.h"
#include "engine/render/ParticleSystem.h"
#include "framework/core/Messenger.h"
#include "framework/store/AppManager.h"
#include "services/tutorial/NoviceManager.h"
#include "theme/PageKit.h"
#include "ui/main/district/DistrictBuildPage.h"
#include "ui/main/district/FacilityPreviewScrollerController.h"
#include "ui/main/district/StatRow.h"
#include "ui/shop/offers/PurchaseOffers.h"
#include "world/districts/DistrictsManager.h"

namespace Railway {
namespace {

constexpr float kRatingToAskForReview = 50;
constexpr float kRatingForOneTimePack = 25;

// A glide still running would go on overwriting the fill, so it is stopped first, even when the
// new value is set directly. A whole of 0 gives an empty bar and no division. OutBack runs
// slightly past the target before it settles.
void SetBar(Image& fill, float part, float whole, bool glides) {
    const float share = whole > 0 ? part / whole : 0;
    Tween::KillAll(fill);
    if (glides)
        Tween::Fill(fill, share, 0.35f).SetEase(Easing::OutBack);
    else
        fill.SetFillAmount(share);
}

}  // namespace

void FacilityRefitPage::OnCreate() {
    DistrictPage::OnCreate();
    upgradeBtn->onClick.Add(*this, &FacilityRefitPage::OnUpgrade);
    accelerateBtn->onClick.Add(*this, &FacilityRefitPage::OnAccelerate);
    Messenger::AddListener(FacilityPreviewContent::kClickEvent, *this, &FacilityRefitPage::SelectFacility);
}

void FacilityRefitPage::PageOpenInit() {
    facilityPreviewScrollerController->LoadData(*districtController, 0);
    RefreshDistrictInfo(Change::Shown);
    SelectFacility(0);
    // Comes last, because showing the countdown also updates the buttons, which depend on the
    // facility and the requirements that SelectFacility has just set.
    if (districtController->IsBuilding()) SecondRefresh();
}

void FacilityRefitPage::RefreshDistrictInfo(Change change) {
    const DistrictData& district = districtController->TbDistrictData();
    const std::vector<FacilityDataType> types = district.ShowedTypes();
    // The number of rows on the page is fixed, so those beyond the district's types are hidden.
    // The electric room's power cost is hidden too, and later types keep their own rows.
    for (std::size_t i = 0; i < districtPropertyItem.size(); ++i) {
        if (i >= types.size() ||
            (types[i] == FacilityDataType::CostPower && district.Type == DistrictType::ElectricRoom)) {
            districtPropertyItem[i]->SetActive(false);
            continue;
        }
        const int total = std::max(ToInt(district.GetDataValueCurLevel(types[i])), 0);
        districtPropertyItem[i]->Show(types[i], std::to_string(total), change == Change::Earned);
    }
    ProgressBarIncrease(change);
}

// Compares the rating of all facilities at their present levels with that at their top levels. Two
// facilities at 10 of 30 and 20 of 30 fill the bar to 30 / 60, which is half.
void FacilityRefitPage::ProgressBarIncrease(Change change) {
    float rating = 0, topRating = 0;
    for (const auto& [id, facility] : districtController->FacilityControllers()) {
        rating += facility->TbFacilityData().GetDataValue(FacilityDataType::Rating, facility->Level());
        topRating += facility->TbFacilityData().GetDataValue(FacilityDataType::Rating, facility->MaxLevel());
    }
    SetBar(*ratingFill, rating, topRating, change == Change::Earned);
    ratingText->SetText(fmt::format("{} / {}", rating, topRating));
}

// Changes the page but not the grid's highlight, which a tap has already moved. Code that selects
// by itself calls SelectItem as well. The index must lie within FacilityIds, since `at` throws
// otherwise.
void FacilityRefitPage::SelectFacility(int selectIndex) {
    const int facilityId = districtController->TbDistrictData().FacilityIds.at(selectIndex);
    nowSelectedIndex = selectIndex;
    facilityController = DistrictsManager::Facility(facilityId);
    RefreshFacilityInfo(Change::Shown);
    // Selecting the facility that was focused last does not set the camera moving again.
    if (std::exchange(lastFocusedId, facilityId) != facilityId) districtController->FocusTo(facilityId);
}

void FacilityRefitPage::SelectItem(int selectIndex) {
    facilityPreviewScrollerController->SelectCellItem(selectIndex);
}

void FacilityRefitPage::RefreshFacilityInfo(Change change) {
    const FacilityData& facility = facilityController->TbFacilityData();
    const int level = facilityController->Level();
    facilityNameText->SetText(Loc::GetText(facility.IDTName));
    facilityInfoText->SetText(Loc::GetText(facility.IDTDesc));
    facilityLevelText->SetText(std::to_string(level));
    maxLevelText->SetText(fmt::format("/ {}", facility.MaxLevel()));
    SetBar(*levelFill, static_cast<float>(level), static_cast<float>(facility.MaxLevel()), change == Change::Earned);

    const std::vector<FacilityDataType> types = facility.DataShowedTypes();
    for (std::size_t i = 0; i < facilityPropertyItem.size(); ++i) {
        StatRow& row = *facilityPropertyItem[i];
        if (i < types.size())
            row.Show(types[i], StatRow::ValueWithChange(facility, types[i], level), change == Change::Earned);
        else
            row.SetActive(false);
    }
    // Also brings the buttons up to date, through UpdateRefreshBtn.
    RequireRefresh();
}

void FacilityRefitPage::UpdateRefreshBtn() {
    const FacilityController& facility = *facilityController;
    const bool isBuilding = districtController->IsBuilding();
    const bool isFinished = facility.IsMaxLevel() && !isBuilding;
    // A build can be shortened on the main body alone. There the accelerate button replaces the
    // upgrade button.
    const bool canSpeedUp = isBuilding && facility.IsMainBody();
    const bool isMet = requirements.FirstMissing() == Requirements::Kind::None;

    levelPane->SetActive(isMet);  // The warning takes its place.
    levelMaxImage->SetActive(isFinished);
    timeSlider->SetActive(isBuilding);
    timeSliderObject->SetActive(facility.IsMainBody() && (isBuilding || facility.UpCostTime() > 0));
    accelerateBtn->SetActive(canSpeedUp);
    accelerateBtn->SetInteractable(RecordManager::Data().Diamond() >= SpeedUpPrice());
    // During a build the same text shows the time left, which ShowCountdown writes.
    if (!isBuilding) upCostTimeText->SetText(UIManager::GetCDStringRemoveZero(facility.UpCostTime()));

    // A level without a price comes by itself, with a level of the district.
    const int price = facility.IsMaxLevel() ? 0 : facility.TbFacilityData().AtLevel(facility.Level() + 1).UpCostCash;
    upgradeBtn->SetActive(price >= 1 && !canSpeedUp);
    // Level 0 means that the facility is not there yet, so the button offers to build it.
    upgradeDescText->SetText(Loc::GetText(facility.Level() == 0 ? "Refit_Build" : "Refit_Upgrade"));
    upCostCashText->SetText(UIManager::GetGoldStr(price));
    UIManager::ChangeCommonButtonTextColorInteractable(*upgradeBtn, isMet);
}

void FacilityRefitPage::OnUpgrade() {
    // The purchase may fail because something has changed since the last check, so the page shows
    // what is missing now.
    if (!BuyNextLevel()) return RequireRefresh();
    if (districtController->IsBuilding()) return HandOverToBuildPage();

    RefreshAfterUpgrade();
    sparks->Play();
    Tween::Punch(facilityLevelText->Object(), 0.6f, 0.4f);
    // Looked up after the refresh, when the cells are bound to the new items. A cell that is
    // scrolled out of sight is skipped.
    if (FacilityPreviewContent* cell = facilityPreviewScrollerController->CellOf(nowSelectedIndex)) cell->Celebrate();
}

// RefreshContents replaces the grid's items, so the cells must be bound again at once. Passing -1
// does that without scrolling, and the selection survives because RefreshContents is given the
// current index.
void FacilityRefitPage::RefreshAfterUpgrade() {
    facilityPreviewScrollerController->RefreshContents(*districtController, nowSelectedIndex);
    facilityPreviewScrollerController->SelectCellItem(-1);
    RefreshDistrictInfo(Change::Earned);
    RefreshFacilityInfo(Change::Earned);
}

// Calls the base class directly to pass over DistrictPage::OnClose. The flag has to be set before
// Open, because the build page reads it while it opens, and Init must follow before the page has a
// district to show.
void FacilityRefitPage::HandOverToBuildPage() {
    UIBasePage::OnClose();  // Neither the camera nor the main page comes back in between.
    isHandingOver = true;   // The build page's opening takes it back.
    UIManager::Open<DistrictBuildPage>(UIConfig::Instance().DistrictBuildPage).Init(*districtController);
    districtController->FocusTo(facilityController->FacilityId());
}

void FacilityRefitPage::ShowCountdown() {
    upCostTimeText->SetText(UIManager::GetCDStringRemoveZero(WholeSecondsLeft()));
    timeSliderFill->SetFillAmount(BuildProgress());
    accelerateText->SetText(std::to_string(SpeedUpPrice()));
    // The price has just fallen or the player's diamonds may have changed, so the accelerate
    // button is judged again.
    UpdateRefreshBtn();
}

void FacilityRefitPage::OnCountdownEnd() {
    // Also called in the last second, while the build may still be running. Nothing is refreshed
    // until it is over.
    if (!districtController->IsBuilding()) RefreshAfterUpgrade();
}

void FacilityRefitPage::OnAccelerate() {
    PlayClickSound();
    const int price = SpeedUpPrice();
    if (!districtController->IsBuilding() || RecordManager::Data().Diamond() < price) return;
    // The price is captured, so the amount reported is the one the player agreed to, even if the
    // countdown moves on while the question is open.
    UIManager::ConfirmDiamondUse(price, [this, price] { AfterDiamondUse(price); });
}

// If the missing level belongs to this very district, the remedy is on this page, so it selects
// the first facility instead of closing. The page and the grid are set separately, because neither
// call does the other's work.
void FacilityRefitPage::OnRequireClick() {
    const bool waitsForOwnMainBody = requirements.FirstMissing() == Requirements::Kind::Level &&
                                     requirements.preDistrictId == districtController->DistrictId();
    if (!waitsForOwnMainBody) return DistrictPage::OnRequireClick();
    PlayClickSound();
    SelectFacility(0);
    SelectItem(0);
}

void FacilityRefitPage::OnLeft() {
    if (NoviceManager::IsGuiding()) return;
    const float rating = TableManager::TbDistricts().StationRating();
    // At most one page opens. At a rating of 60 the request for a review comes first, and the pack
    // has its turn once the review is done. At 30 just the pack can appear.
    if (rating >= kRatingToAskForReview && !AppManager::IsStoreReviewed())
        UIManager::Open(UIConfig::Instance().RatePage);
    else if (rating >= kRatingForOneTimePack && RecordManager::Data().IsSpPackReady())
        SpPackPage::Offer(false);
}

}  // namespace Railway
