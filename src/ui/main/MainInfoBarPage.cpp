/*
 * Keeps the top strip's figures in step with the record and the tables. OnCreate subscribes to
 * messages, whose handlers write cash, diamonds, power and rating as these change; OnOpen writes
 * them once by itself, so that the strip is right before a message comes. The clock has no
 * message: OnUpdate rereads the recorded time once per game minute. FlyCoins sends cash flying,
 * and the callbacks of a flight set the cash target again and play the sparks.
 */
#include "ui/main/MainInfoBarPage.h"

#include "data/config/GameConfig.h"
#include "data/record/RecordManager.h"
#include "data/tables/TableManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "framework/core/Messenger.h"
#include "framework/widgets/TalvineNumberRoller.h"
#include "theme/PageKit.h"
#include "trains/GameTimeManager.h"
#include "ui/common/CoinFly2D.h"
#include "ui/common/FlyItemManager.h"
#include "ui/shop/ShopPage.h"

namespace Railway {

void MainInfoBarPage::OnCreate() {
    Messenger::AddListener("OnCashUpdate", *this, &MainInfoBarPage::CashUpdate);
    Messenger::AddListener("OnDiamondUpdate", *this, &MainInfoBarPage::DiamondUpdate);
    Messenger::AddListener("OnPowerUpdate", *this, &MainInfoBarPage::PowerCalculate);
    Messenger::AddListener("OnRateUpdate", *this, &MainInfoBarPage::RateCalculate);
    Messenger::AddListener("FlyCoins", *this, &MainInfoBarPage::FlyCoins);
    Messenger::AddListener("OnFlyDone", *this, &MainInfoBarPage::OnFlyDone);
    trainTimeTableBtn->onClick.Add(*this, &MainInfoBarPage::OnTimeTable);
    diamondAddBtn->onClick.Add(*this, &MainInfoBarPage::OnShopDiamondClick);
    btnAddCash->onClick.Add(*this, &MainInfoBarPage::OnShopCashClick);
}

void MainInfoBarPage::OnOpen() {
    UIBasePage::OnOpen();
    CashUpdate(RecordManager::Data().Cash());
    DiamondUpdate(RecordManager::Data().Diamond());
    PowerCalculate();
    RateCalculate();
    ShowTime();
}

void MainInfoBarPage::OnUpdate() {
    timeText->SetActive(!GameTimeManager::Pause());
    const float gameMinute = GameConfig::Instance().GameTimeScale;
    timeElapsed += Time::Delta();
    if (timeElapsed < gameMinute) return;
    // The remainder is kept so that the clock does not drift: with 0.5 a minute, 0.49 + 0.03 =
    // 0.52 leaves 0.02. One minute is taken per frame, so after a long frame the rest is worked
    // off in the frames that follow.
    timeElapsed -= gameMinute;
    ShowTime();
}

void MainInfoBarPage::CashUpdate(int cash) {
    subsidyRoller->SetTarget(cash);
}

void MainInfoBarPage::DiamondUpdate(int diamond) {
    diamondRoller->SetTarget(diamond);
}

void MainInfoBarPage::PowerCalculate() {
    const auto& districts = TableManager::TbDistricts();
    // Seven significant digits without trailing zeros: 12.50 is written as 12.5, while 12345678
    // turns into 1.234568e+07.
    powerText->SetText(fmt::format("{:.7g}/{:.7g}", districts.GetTotalDataValueCurLevel(FacilityDataType::CostPower),
                                   districts.GetTotalDataValueCurLevel(FacilityDataType::Power)));
}

// Runs from OnOpen too, so the swell and the stars play at each opening and not just when the
// rating changes.
void MainInfoBarPage::RateCalculate() {
    rateText->SetText(std::to_string(TableManager::TbDistricts().StationRating()));
    rateAnimator->SetTrigger("Play");
    rateParticle->Play();
}

void MainInfoBarPage::ShowTime() {
    const RecordData& record = RecordManager::Data();
    timeText->SetText(fmt::format("{:02}:{:02}", record.GameHour, record.GameMinute));
}

void MainInfoBarPage::FlyCoins(float rate) {
    // The rate sets how many pieces fly: 0.5 gives 4.
    FlyItemManager::Instance().FlyFromWorldPos(FlyItemType::Cash, coinFlyBox2D->Object().Position(), ToInt(rate * 8),
                                               [this] { FirstFlyEnd(); });
}

void MainInfoBarPage::FirstFlyEnd() {
    CashUpdate(RecordManager::Data().Cash());
}

void MainInfoBarPage::OnFlyDone(const std::string& type) {
    if (type == "Cash") psCash->Play();
    if (type == "Diamond") psDiamond->Play();
}

void MainInfoBarPage::OnTimeTable() {
    PlayClickSound();
    UIManager::Open(UIConfig::Instance().TrainSetDestinationPage);
}

void MainInfoBarPage::OnShopDiamondClick() {
    ShopPage::OpenAt(ShopPageId::Diamond, "main");
}

void MainInfoBarPage::OnShopCashClick() {
    ShopPage::OpenAt(ShopPageId::Cash, "main");
}

}  // namespace Railway
