/*
 * Runs the rating question: each button plays its sound, does its errand if it has one, and ends
 * in OnClose, which settles the question.
 */
#include "ui/shop/settings/RatePage.h"

#include "framework/store/AppManager.h"
#include "theme/PageKit.h"

namespace Railway {

void RatePage::OnCreate() {
    btnRate->onClick.Add(*this, &RatePage::OnRateClick);
    btnFeedBack->onClick.Add(*this, &RatePage::OnFeedBackClick);
    btnClose->onClick.Add(*this, &RatePage::OnCloseClick);
}

void RatePage::OnClose() {
    UIBasePage::OnClose();
    AppManager::SetStoreReviewed(true);  // Whatever the answer, the question is not asked again.
}

void RatePage::OnRateClick() {
    PlayClickSound();
    AppManager::RequestStoreReview();
    OnClose();
}

void RatePage::OnFeedBackClick() {
    PlayClickSound();
    AppManager::FeedBack();
    OnClose();
}

void RatePage::OnCloseClick() {
    // Played here and not in OnClose, because the other two buttons also end there after their
    // click sound.
    PlayCloseSound();
    OnClose();
}

}  // namespace Railway
