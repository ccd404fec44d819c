/*
 * Hides a change of screen behind a bar that measures time, not work. Opening the page backs up
 * the camera, closes other pages and blocks clicks on the districts; `OnUpdate` then fills the
 * bar, and `HandOver` opens the main pages and undoes the camera and click changes. A new step in
 * `OnOpen` that alters shared state needs its counterpart there.
 */
#include "ui/common/LoadingPage.h"

#include "data/config/GameConfig.h"
#include "engine/core/Time.h"
#include "framework/core/RandomUtil.h"
#include "framework/platform/AndroidUtils.h"
#include "theme/PageKit.h"
#include "world/camera/CameraController.h"
#include "world/districts/DistrictsManager.h"

namespace Railway {

void LoadingPage::OnOpen() {
    CameraController::Instance().BackUpCamera();
    version->SetText("V" + AndroidUtils::GetVersionName());
    // Without tips the label keeps its text, and the upper bound never becomes -1.
    if (const auto& tips = GameConfig::Instance().TipsIdts; !tips.empty())
        textTips->SetText(Loc::GetText(tips[RandomUtil::RandomInt(0, static_cast<int>(tips.size()) - 1)]));
    CloseOtherPages();
    DistrictsManager::Instance().SetClickable(false);

    UIBasePage::OnOpen();
    progress = 0;
    progressBar->SetFillAmount(0);
    isClosed = false;
}

void LoadingPage::CloseOtherPages() {
    const UIConfig& config = UIConfig::Instance();
    // Collected first, since a page that closes may open another.
    std::vector<Handle<UIBasePage>> pageWaitClosing;
    for (const auto& [name, page] : UIManager::Pages())
        if (page->IsOpened() && page != this && name != config.MainPage.path && name != config.MainInfoBarPage.path)
            pageWaitClosing.push_back(page);
    for (const auto& page : pageWaitClosing) page->OnClose();
}

void LoadingPage::OnUpdate() {
    progress += Time::Delta();
    // Seconds serve directly as the fill: 0.5 s gives 0.5, and 1 is reached half a second before
    // the hand-over.
    progressBar->SetFillAmount(progress);
    // The exchange lets one opening hand over only once; `OnOpen` resets the flag.
    if (progress >= kSeconds && !std::exchange(isClosed, true)) HandOver();
}

void LoadingPage::HandOver() {
    const UIConfig& config = UIConfig::Instance();
    OnClose();
    UIManager::Open(config.MainPage);
    UIManager::Open(config.MainInfoBarPage);
    UIManager::Open(config.OffLineEarningPage);
    CameraController::Instance().RenderDefault();
    CameraController::Instance().ResetCamera();
    DistrictsManager::Instance().SetClickable(true);
}

}  // namespace Railway
