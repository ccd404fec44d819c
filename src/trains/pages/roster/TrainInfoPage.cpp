/*
 * Shows one owned train in detail and lets the player spend copies of it on a star. OnOpen takes
 * the id from DestinationTrainController, and the factors of the profit are kept in Shown(), so
 * OnUp can work out the new profit without repeating ShowRun. OnClose and GoOnTo both refresh the
 * roster's cards, because the stars may have changed.
 */
#include "trains/pages/roster/TrainInfoPage.h"

#include "engine/animation/Tween.h"
#include "services/analytics/AnalyticsUtil.h"
#include "trains/TrainsManager.h"
#include "trains/pages/TrainCard.h"
#include "trains/pages/TrainPageKit.h"
#include "trains/pages/roster/DestinationTrainController.h"

namespace Railway {

TrainInfoPage::Figures& TrainInfoPage::Shown() {
    return PerRun<Figures>();
}

void TrainInfoPage::OnCreate() {
    bgCloseBtn->onClick.Add(*this, &TrainInfoPage::OnClose);
    closeBtn->onClick.Add(*this, &TrainInfoPage::OnClose);
    upBtn->onClick.Add(*this, &TrainInfoPage::OnUp);
    eliteBtn->onClick.Add(*this, &TrainInfoPage::OnElite);
    appointBtn->onClick.Add(*this, &TrainInfoPage::OnAppoint);
}

void TrainInfoPage::OnOpen() {
    UIBasePage::OnOpen();
    trainId = DestinationTrainController::Instance().SelectedTrainId();
    const TrainRecordData& train = OwnedTrain(trainId);
    ShowTrain(train);
    RefreshStars(train);

    destinationNode->SetActive(train.isOnTimeTable);
    noSetText->SetActive(!train.isOnTimeTable);
    // ShowRun has to come before RefreshIncome, which multiplies the figures stored there. Without
    // a run, all four texts get kNotSet, the profit included.
    if (train.isOnTimeTable)
        ShowRun(train);
    else
        for (const auto& figure : {seatPercentText, ticketPriceText, eliteAddText, profitText})
            figure->SetText(kNotSet);
    RefreshIncome(train);
}

void TrainInfoPage::OnClose() {
    PlayCloseSound();
    DestinationTrainController::Instance().RefreshActiveCells();
    UIBasePage::OnClose();
}

void TrainInfoPage::ShowTrain(const TrainRecordData& train) {
    const TrainData& row = TrainRow(trainId);
    titleText->SetText(TrainName(trainId));
    ShowTerm(*descText, row.IdtDesc);
    ShowSprite(*detailIcon, row.PreviewIconName);
    ShowSprite(*smallPreviewIcon, row.PreviewIconName);
    ShowSprite(*smallBgIcon, QualityOf(trainId).BgIcon);

    const TrainEliteData& category = CategoryOf(train);
    ShowSprite(*perkIcon, category.PreviewDescIcon);
    ShowSprite(*elitePerkIcon, category.PreviewIcon);
    elitePerkIcon->SetGrey(EarnsBonus(train) ? 0 : 1);
    ShowTerm(*eliteRoadText, category.IdtTypeName);
}

void TrainInfoPage::ShowRun(const TrainRecordData& train) {
    const TrainRoadData& road = TableManager::TbTrainRoads().GetById(train.curRoadId);
    ShowTerm(*destinationText, road.IdtName);
    ShowSprite(*linePerkIcon, road.PreviewIcon);
    setOutTimeText->SetText(DepartureText(train.roadClock));

    Figures& figures = Shown();
    figures.SeatPercent = TrainsManager::Instance().GetTrainSeatPercent(trainId);
    figures.TicketPrice = road.TicketPrice;
    // A factor of the profit: an earned bonus doubles it, and 1 leaves it unchanged.
    figures.EliteValue = EarnsBonus(train) ? 2 : 1;
    seatPercentText->SetText(PercentText(figures.SeatPercent));
    ticketPriceText->SetText(std::to_string(figures.TicketPrice));
    eliteAddText->SetText(BonusText(EarnsBonus(train)));
}

void TrainInfoPage::RefreshIncome(const TrainRecordData& train) {
    Figures& f = Shown();
    f.TrainAdd = TrainsManager::GetTrainAdditionById(trainId);
    trainAddText->SetText(PercentText(f.TrainAdd));
    // Off the timetable, the seat, price and bonus figures in Shown() were not set for this train,
    // so no profit is worked out and its text stays as OnOpen left it.
    if (!train.isOnTimeTable) return;
    // A plain product, so a TrainAdd that is a tenth higher raises the profit by a tenth. It
    // becomes a whole number only at the end.
    const float profit =
        f.TrainAdd * f.SeatPercent * f.TicketPrice * f.EliteValue * kSeatsPerTrain * TrainsManager::IncomeMultiplier();
    profitText->SetText(UIManager::GetGoldStr(ToInt<std::int64_t>(profit)));
}

void TrainInfoPage::RefreshStars(const TrainRecordData& train) {
    stars->Show(train.stars);
    upBtn->SetActive(train.stars < kMaxTrainStars);
    // At the top star there is no next one to count copies for, and the button is already hidden.
    if (train.stars >= kMaxTrainStars) return;
    trainHoldText->SetText(fmt::format("{0}/{1}", train.count, train.CopiesForNextStar()));
    trainHoldText->SetColor(train.CanGainStar() ? kWhite : kWorseFigure);
    upBtn->SetInteractable(train.CanGainStar());
    buildPlus->SetActive(train.CanGainStar());
}

void TrainInfoPage::OnUp() {
    TrainRecordData& train = OwnedTrain(trainId);
    // RefreshStars already disables the button in this case; the test here makes sure that copies
    // are never spent without a star to gain.
    if (!train.CanGainStar()) return;
    PlaySound(&AudioConfig::UpgradeTrain);
    // Read before the star is added, since it is the price of the star being bought; the analytics
    // call reports the same number. With 7 copies and a need of 5, 2 are left.
    const int need = train.CopiesForNextStar();
    train.count -= need;
    ++train.stars;

    // Both work from the changed record: the first updates the stars and the copies still needed,
    // the second the train's addition and the profit that depends on it.
    RefreshStars(train);
    RefreshIncome(train);
    for (SceneObject* changed : {&stars->Object(), &trainAddText->Object(), &detailIcon->Object()})
        Tween::Punch(*changed).InRealTime();
    AnalyticsUtil::VynResourceUse("consume_fragment_up", {.bitTrain = need});
    RecordManager::Save();
}

void TrainInfoPage::OnElite() {
    GoOnTo(UIConfig::Instance().TrainElitePage);
}

void TrainInfoPage::OnAppoint() {
    GoOnTo(UIConfig::Instance().TrainAppointPage);
}

void TrainInfoPage::GoOnTo(const TemplateRef& page) {
    PlayClickSound();
    UIManager::Open(page);
    DestinationTrainController::Instance().RefreshActiveCells();
    // Calls the base directly, as this class's OnClose would play the close sound on top of the
    // click.
    UIBasePage::OnClose();
}

}  // namespace Railway
