/*
 * Shows an hourly figure on a bar that slides in, rests and slides out. An `Init` works out the
 * numbers and gives `Show` a formatter; the slides then follow one another through `Slide`, until
 * `AnimEnd` deactivates the bar.
 */
#include "ui/main/ClockInfoBar.h"

#include "engine/animation/Animator.h"
#include "engine/text/LocalizedLabel.h"
#include "trains/TrainsManager.h"
#include "trains/pages/TrainPageKit.h"

namespace Railway {

void ClockInfoBar::OnCreate() {
    // The width follows the text each time it is localized, including after a change of language.
    label->Object().GetOrAdd<LocalizedLabel>().onLocalized.Add(*this, &ClockInfoBar::FitText);
}

void ClockInfoBar::Show(std::string_view term, LocalizedLabel::Formatter text) {
    LocalizedLabel& localized = label->Object().GetOrAdd<LocalizedLabel>();
    localized.SetTerm(term);
    localized.SetFormatter(std::move(text));
    PlayAnim();
}

void ClockInfoBar::FitText() {
    AnchoredRect::Of(Object()).SetWidth(label->PreferredWidth() + 60);
}

void ClockInfoBar::PlayAnim() {
    // The clip in the layout lasts 0.5 s, so the bar rests for about 3.5 of these 4 seconds.
    Slide(0, 1, 4, &ClockInfoBar::AnimReturn);
}

void ClockInfoBar::AnimReturn() {
    // A negative speed plays the same clip backwards, from near its end.
    Slide(0.99f, -1, 6, &ClockInfoBar::AnimEnd);
}

void ClockInfoBar::AnimEnd() {
    SetActive(false);
}

void ClockInfoBar::Slide(float from, float speed, float seconds, void (ClockInfoBar::*next)()) {
    if (!Object().IsActiveInHierarchy()) return AnimEnd();
    anim->SetFloat("speed", speed);
    anim->Play("slideInFromLeft", from);
    CallLater(seconds, [this, next] { (this->*next)(); });
}

void ClockInfoBar_Subsidy::Init() {
    const float subsidy = TrainsManager::GetDailyTotalSubsidy() / kHoursInDay;
    Show("Subsidy", [subsidy](const std::string& name) {
        return fmt::format("   <sprite=4 tint=1> {}{} {}", UIManager::GetCNLangugeNum("+"),
                           GroupedText(ToInt<std::int64_t>(std::round(subsidy))), name);
    });
}

void ClockInfoBar_TrainProfit::Init(int platformIndex, int trainId) {
    TrainsManager& trains = TrainsManager::Instance();
    // The caller counts from 1 and `PlatformIdAt` from 0, so platform 1 asks for position 0.
    const PlatformInfo& platform = trains.PlatformInfos().at(TrainsManager::PlatformIdAt(platformIndex - 1));
    const int flow = static_cast<int>(platform.PassengerControllers.size());
    const int cash = trains.CalculateSingleTrainCash(trainId, false, flow);

    // Captures plain numbers, so telling it again does not need the passengers. The translation
    // passed in is ignored, because the text also needs the train's name.
    Show("popTrainText", [cash, flow, trainId](const std::string&) {
        return fmt::format("   <sprite=4 tint=1> +{} <sprite=5 tint=1>{} {}",
                           UIManager::GetCNLangugeNum(GroupedText(cash)), UIManager::GetCNLangugeNum(flow),
                           Loc::GetModelText("popTrainText", TrainName(trainId)));
    });
}

}  // namespace Railway
