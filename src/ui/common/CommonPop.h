#pragma once

#include "theme/PageFwd.h"

namespace Railway {

/// The one dialog for any message or question, opened through `UIManager::CommonPop` and its siblings. Each use
/// replaces the last, so only the latest can be answered.
class CommonPop : public UIBasePage {
public:
    using Answer = std::function<void(bool)>;

    View BuildLayout();

    // An empty `strBtnCancel` leaves that button out. Without a `titleSprite` the last picture stays.
    void OnCommonPop(std::string desc, std::string strBtnOk, std::string strBtnCancel, Answer resultAction,
                     std::string title, const Sprite* titleSprite);
    /// Without the close button.
    void OnCommonPopSingle(std::string desc, std::string strBtnOk, std::string strBtnCancel, Answer resultAction,
                           std::string title, const Sprite* titleSprite);
    void OnCommonPopIcon(const Sprite* icon, std::string iconDesc, std::string strBtnOk, std::string strBtnCancel,
                         Answer resultAction, std::string title, const Sprite* titleSprite);
    void SetCallBack(Answer callback) { resultAction = std::move(callback); }

private:
    enum class Mode { TextIdt, TextSingle, IconNum };

    void OnCreate() override;
    void SetModel(Mode mode);
    void SetCaptions(const std::string& title, const Sprite* titleSprite, const std::string& strBtnOk,
                     const std::string& strBtnCancel);
    void OnAnswer(bool result);
    void OnCloseClick();

    Handle<Label> textTitle, textDesc, textIconDesc, textBtnOk, textBtnCancel;
    Handle<Image> imageTitle, imageIcon;
    Handle<Button> btnClose, btnOk, btnCancel;
    Answer resultAction;
};

}  // namespace Railway
