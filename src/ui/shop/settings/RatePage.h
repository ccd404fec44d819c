#pragma once

#include "theme/PageFwd.h"

namespace Railway {

/// Asks, once, for a rating in the store or for feedback.
class RatePage : public UIBasePage {
public:
    View BuildLayout();
    void OnClose() override;

private:
    void OnCreate() override;
    void OnRateClick();
    void OnFeedBackClick();
    void OnCloseClick();

    Handle<Button> btnRate, btnFeedBack, btnClose;
};

}  // namespace Railway
