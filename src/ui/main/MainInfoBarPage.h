#pragma once

#include "theme/PageFwd.h"

namespace Engine {
class ParticleSystem;
}
namespace Talvine::UI {
class TalvineNumberRoller;
}

namespace Railway {

class CoinFlyBox2D;

/// The strip along the top of the screen: cash, diamonds, power, rating, the game clock and the timetable's ticker.
class MainInfoBarPage : public UIBasePage {
public:
    View BuildLayout();
    void OnOpen() override;

private:
    void OnCreate() override;
    void OnUpdate() override;

    void CashUpdate(int cash);
    void DiamondUpdate(int diamond);
    void PowerCalculate();
    void RateCalculate();
    void ShowTime();
    void FlyCoins(float rate);
    void FirstFlyEnd();
    void OnFlyDone(const std::string& type);

    void OnTimeTable();
    void OnShopDiamondClick();
    void OnShopCashClick();

    Handle<Talvine::UI::TalvineNumberRoller> subsidyRoller, diamondRoller;
    Handle<Label> powerText, rateText, timeText;
    Handle<Animator> rateAnimator;
    Handle<ParticleSystem> rateParticle, psCash, psDiamond;
    Handle<Button> trainTimeTableBtn, diamondAddBtn, btnAddCash;
    Handle<CoinFlyBox2D> coinFlyBox2D;

    float timeElapsed = 0;  // Since the clock was last written.
};

}  // namespace Railway
