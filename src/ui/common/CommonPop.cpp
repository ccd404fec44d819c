/*
 * Fills one dialog for three uses: text with a close button, text without one, and an icon with a
 * caption. Each opening function picks a mode, sets the texts and pictures, and stores the answer
 * callback, replacing the one before. The confirm and cancel buttons pass true or false to that
 * callback through OnAnswer and then close the dialog.
 */
#include "ui/common/CommonPop.h"

#include "theme/PageKit.h"

namespace Railway {

void CommonPop::OnCreate() {
    btnClose->onClick.Add(*this, &CommonPop::OnCloseClick);
    btnOk->onClick.Add(*this, [this] { OnAnswer(true); });
    btnCancel->onClick.Add(*this, [this] { OnAnswer(false); });
}

void CommonPop::OnCommonPop(std::string desc, std::string strBtnOk, std::string strBtnCancel, Answer answer,
                            std::string title, const Sprite* titleSprite) {
    SetModel(Mode::TextIdt);
    textDesc->SetText(desc);
    SetCaptions(title, titleSprite, strBtnOk, strBtnCancel);
    SetCallBack(std::move(answer));
}

void CommonPop::OnCommonPopSingle(std::string desc, std::string strBtnOk, std::string strBtnCancel, Answer answer,
                                  std::string title, const Sprite* titleSprite) {
    OnCommonPop(std::move(desc), std::move(strBtnOk), std::move(strBtnCancel), std::move(answer), std::move(title),
                titleSprite);
    // Must follow OnCommonPop, which sets Mode::TextIdt and so shows the close button again.
    SetModel(Mode::TextSingle);
}

void CommonPop::OnCommonPopIcon(const Sprite* icon, std::string iconDesc, std::string strBtnOk,
                                std::string strBtnCancel, Answer answer, std::string title, const Sprite* titleSprite) {
    SetModel(Mode::IconNum);
    imageIcon->SetSprite(icon);
    textIconDesc->SetText(iconDesc);
    SetCaptions(title, titleSprite, strBtnOk, strBtnCancel);
    SetCallBack(std::move(answer));
}

void CommonPop::SetModel(Mode mode) {
    // Choosing a mode also shows the dialog itself. Every part that depends on the mode is set
    // each time, so nothing is left over from the previous use.
    SetActive(true);
    textDesc->SetActive(mode != Mode::IconNum);
    imageIcon->SetActive(mode == Mode::IconNum);
    textIconDesc->SetActive(mode == Mode::IconNum);
    btnClose->SetActive(mode != Mode::TextSingle);
}

void CommonPop::SetCaptions(const std::string& title, const Sprite* titleSprite, const std::string& strBtnOk,
                            const std::string& strBtnCancel) {
    // An empty title falls back to the general "Common_Notice" text.
    textTitle->SetText(title.empty() ? Loc::GetText("Common_Notice") : title);
    if (titleSprite) imageTitle->SetSprite(titleSprite);
    textBtnOk->SetText(strBtnOk);
    textBtnCancel->SetText(strBtnCancel);
    btnCancel->SetActive(!strBtnCancel.empty());
}

void CommonPop::OnAnswer(bool result) {
    // A copy, because the answer may well ask the next question.
    if (const Answer answer = resultAction) answer(result);
    OnClose();
}

// Closing this way gives no answer: the callback gets neither true nor false. A caller that must
// hear back should use OnCommonPopSingle, which hides this button.
void CommonPop::OnCloseClick() {
    PlayCloseSound();
    OnClose();
}

}  // namespace Railway
