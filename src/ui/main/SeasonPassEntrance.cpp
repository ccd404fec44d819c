/*
 * Mirrors the record's season pass state on a main page button and opens the pass page on a tap.
 * RefreshState redraws from RecordManager::Data() and keeps no copy of the state, so it may run at
 * any moment: on enabling, after a language change, when a star has landed and about once a second
 * from OnUpdate. BuildLayout has to come first, as it binds the handles and picks the two
 * backgrounds.
 */
#include "ui/main/SeasonPassEntrance.h"

#include "data/config/GameConfig.h"
#include "data/record/RecordManager.h"
#include "data/tables/TableManager.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/text/Localization.h"
#include "framework/core/Messenger.h"
#include "services/analytics/AnalyticsUtil.h"
#include "services/season/SeasonPassManager.h"
#include "theme/PageKit.h"

namespace Railway {

void SeasonPassEntrance::OnCreate() {
    seasonPassBtn->onClick.Add(*this, &SeasonPassEntrance::OnSeasonPassClick);
    Messenger::AddListener("OnStarFlyDone", *this, &SeasonPassEntrance::OnStarFlyDone);
    Localization::OnLanguageChanged().Add(*this, &SeasonPassEntrance::RefreshState);
}

void SeasonPassEntrance::OnUpdate() {
    refreshTimeInterval += Time::Delta();
    // The excess over a second is dropped, not carried on: with frames of 0.4 s the third one
    // refreshes, at 1.2.
    if (refreshTimeInterval <= 1) return;
    refreshTimeInterval = 0;
    // The state also changes by itself, up to a second after the star or the upgrade that brings it about.
    RefreshState();
    // RefreshState has just hidden the countdown of a locked pass, and the lines below would bring
    // it back.
    if (RecordManager::Data().seasonPassState == SeasonPassState::Locked) return;
    countDownGo->SetActive(true);
    countDownText->SetText("<sprite=2 tint=1> " + SeasonPassManager::GetTimeRemainingString());
}

void SeasonPassEntrance::RefreshState() {
    const SeasonPassState state = RecordManager::Data().seasonPassState;
    lockedInfoGo->SetActive(state == SeasonPassState::Locked);
    progressBarGo->SetActive(state == SeasonPassState::Enable);
    // Back to the plain look first, so that only ShowTip has to change it and no state must undo
    // another's.
    TextTipGo->SetActive(false);
    bg->SetSprite(normalBg);
    switch (state) {
        case SeasonPassState::Locked:
            countDownGo->SetActive(false);
            lockedInfoText->SetText(Loc::GetModelText("IconSeasonPassUnlock", GameConfig::Instance().EnableSeasonRank));
            break;
        case SeasonPassState::Enable: ShowProgress(); break;
        case SeasonPassState::CanClaim: ShowTip("IconSeasonPassReceive", highlightBg); break;
        case SeasonPassState::MaxLevel: ShowTip("SeasonPassMax", highlightBg); break;
        case SeasonPassState::Done: ShowTip("IconSeasonPassMax", normalBg); break;
        default: break;
    }
}

void SeasonPassEntrance::ShowProgress() {
    const RecordData& record = RecordManager::Data();
    const auto& levels = TableManager::TbSeason().DataList();
    // The last level is reached a moment before the state says so.
    const int needed = levels[std::min<std::size_t>(record.CurrentSeasonLevel, levels.size() - 1)].Exp;
    // 30 points of 120 fill a quarter. The cast keeps the fraction, and a level that needs nothing
    // counts as full instead of dividing by zero.
    progressBarImage->SetFillAmount(needed > 0 ? static_cast<float>(record.CurrentSeasonLevelEXP) / needed : 1);
    progressBarText->SetText(fmt::format("{}/{}", record.CurrentSeasonLevelEXP, needed));
}

void SeasonPassEntrance::ShowTip(const char* term, const Sprite* background) {
    TextTipGo->SetActive(true);
    textTipText->SetText(Loc::GetText(term));
    bg->SetSprite(background);
}

void SeasonPassEntrance::OnStarFlyDone() {
    // Nothing is lost while hidden, since OnEnable refreshes too.
    if (!Object().IsActiveInHierarchy()) return;
    starParticle->Play();
    RefreshState();
}

void SeasonPassEntrance::OnSeasonPassClick() {
    PlayClickSound();
    UIManager::Open(UIConfig::Instance().SeasonPassPage);
    AnalyticsUtil::OnSeasonPassBtn("click_button");
}

}  // namespace Railway
