/*
 * Each dialog follows the same path: OnCreate wires the buttons, OnOpen takes the caller's data
 * and stops the game, and a click ends in Dismiss, which sets the game going again. OnOpen and
 * Dismiss have to come in pairs, because the stop is a speed of 0 that lasts until StartGame
 * restores the chosen one.
 */
#include "framework/dialogs/ModalDialogs.h"

#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/text/Label.h"
#include "engine/ui/Canvas.h"
#include "framework/config/AppConfig.h"
#include "framework/config/BuildConfig.h"
#include "framework/core/TimeManager.h"
#include "framework/widgets/LinkOpener.h"

namespace Orvane {
namespace {

// Hides the dialog at once but destroys its object later. The speed returns to the chosen one, so
// a game running at 1.25 goes on at 1.25 and not at 1.
void Dismiss(Component& dialog, float secondsToLive) {
    TimeManager::StartGame();
    dialog.SetActive(false);
    dialog.CallLater(secondsToLive, [&dialog] { dialog.Object().Destroy(); });
}

}  // namespace

void PrivacyCanvas::OnCreate() {
    btnAgree->onClick.Add(*this, &PrivacyCanvas::OnAgreeClick);
}

void PrivacyCanvas::OnOpen(std::function<void(bool)> agreed) {
    callBack = std::move(agreed);
    TimeManager::PauseGame();
    if (linkOpener) linkOpener->setCallBack(WhileAlive(*this, &PrivacyCanvas::OnLinkClicked));
}

void PrivacyCanvas::OnLinkClicked(int index) {
    Log::Info(" PrivacyCanvas OnLinkClicked : {0}", index);
    index == 0 ? OnProtocolClick() : OnPrivacyClick();
}

void PrivacyCanvas::OnProtocolClick() {
    Device::OpenUrl(AppConfig::Instance().ProtocolURL);
}

void PrivacyCanvas::OnPrivacyClick() {
    Device::OpenUrl(AppConfig::Instance().PrivacyURL);
}

void PrivacyCanvas::OnAgreeClick() {
    // The callback runs while the dialog is still active and the game still stopped.
    if (callBack) callBack(true);
    Dismiss(*this, 2);
}

void RateCanvas::OnCreate() {
    // Lets the dialog outlast a change of scene while it is open.
    Object().KeepAcrossScenes();
    Object().GetOrAdd<Canvas>().SetReferenceResolution(BuildConfig::Instance().ReferenceResolution);
    marketBtn->onClick.Add(*this, &RateCanvas::OnMarketClick);
    closeBtn->onClick.Add(*this, &RateCanvas::OnCloseClick);
}

void RateCanvas::OnOpen(Action gotoMarket) {
    TimeManager::PauseGame();
    GoToMarket = std::move(gotoMarket);
}

void RateCanvas::OnMarketClick() {
    // Empties the member before the call, so a second click on the hidden dialog's way out finds
    // no action to repeat.
    if (GoToMarket) std::exchange(GoToMarket, {})();
    Close();
}

void RateCanvas::OnCloseClick() {
    // Drops the action without calling it.
    GoToMarket = {};
    Close();
}

void RateCanvas::Close() {
    Dismiss(*this, 1);
}

void CADPACanvas::OnCreate() {
    btnOK->onClick.Add(*this, &CADPACanvas::OnOKClick);
}

void CADPACanvas::OnOpen(std::string_view CADPADesc) {
    infoText->SetText(CADPADesc);
    TimeManager::PauseGame();
}

void CADPACanvas::OnOKClick() {
    Dismiss(*this, 2);
}

}  // namespace Orvane
