#pragma once

#include "theme/PageFwd.h"

namespace Railway {

/// Clears the screen of pages behind a short loading bar, then leads to the offline earnings.
class LoadingPage : public UIBasePage {
public:
    View BuildLayout();
    void OnOpen() override;

private:
    static constexpr float kSeconds = 1.5f;

    void OnUpdate() override;
    void CloseOtherPages();
    void HandOver();

    Handle<Label> version, textTips;
    Handle<Image> progressBar;
    float progress = 0;
    bool isClosed = false;
};

}  // namespace Railway
