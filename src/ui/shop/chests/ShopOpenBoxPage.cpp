/*
 * Presents drawn or granted trains one at a time on a full-screen page. OpenBox, RevealTrain and
 * RevealPack each hand a train to the card and the show, set the mode that picks the buttons, and
 * start the animation; the buttons stay hidden until OnUpdate sees the show reach the due time. A
 * pack keeps its position in GameManager, so closing either steps to the next train or, at -1,
 * really closes the page. The closing event makes the chest shop redraw itself.
 */
#include "ui/shop/chests/ShopOpenBoxPage.h"

#include "engine/animation/Animator.h"
#include "framework/core/Messenger.h"
#include "services/analytics/AnalyticsUtil.h"
#include "services/tutorial/NoviceManager.h"
#include "trains/TrainsManager.h"
#include "trains/pages/TrainPageKit.h"
#include "ui/common/RewardButtons.h"
#include "ui/shop/chests/ChestShow.h"
#include "ui/shop/chests/Chests.h"
#include "ui/shop/chests/TrainRevealCard.h"
#include "ui/shop/offers/PurchaseOffers.h"
#include "world/GameManager.h"

namespace Railway {
namespace {

/// The first chest of all holds a new train of the lowest quality, whichever chest it is.
const TrainRecordData& DrawTrain(int index) {
    RecordData& record = RecordManager::Data();
    // The exchange reads the flag and clears it in one step, so the special draw happens once.
    // OpenBox saves right after, which stores the cleared flag together with the added train.
    if (!std::exchange(record.FirstBoxTrain, false)) return TrainsManager::GetTrainInBox(index);
    const TrainRecordData& train = TrainsManager::FirstRandomTrain(0);
    record.availableHorizontalTrainRecordData.push_back(train.trainId);
    return train;
}

}  // namespace

ShopOpenBoxPage& ShopOpenBoxPage::Show() {
    const TemplateRef& name = UIConfig::Instance().ShopOpenBoxPage;
    auto* page = UIManager::GetPage<ShopOpenBoxPage>(name);
    // A page that is on its way out is not reused but opened again, as its closing would take the
    // new train with it.
    return page && page->IsOpened() && !page->IsClosing() ? *page : UIManager::Open<ShopOpenBoxPage>(name);
}

void ShopOpenBoxPage::RevealTrain(const TrainRecordData& train, int boxIndex) {
    ShopOpenBoxPage& page = Show();
    page.SetTrainData(train);
    page.SetMode(OpenBoxMode::SingleTrain);
    page.PlayOpenBoxAnim(boxIndex);
}

void ShopOpenBoxPage::RevealPack() {
    // ShowNextPackTrain adds one before it reads, so -1 makes index 0 the first train. The list
    // must hold at least one train by now.
    GameManager::Instance().isTrainPackGetIndex = -1;
    ShopOpenBoxPage& page = Show();
    page.SetMode(OpenBoxMode::TrainPack);
    page.ShowNextPackTrain();
}

void ShopOpenBoxPage::OnCreate() {
    // The cover is on only between the end of opening and the start of closing, because what lies
    // beneath has to be visible while the page comes and goes.
    OnOpenComplete.Add(*this, [this] { SetOpaque(true); });
    OnCloseStart.Add(*this, [this] { SetOpaque(false); });
    closeBtn->onClick.Add(*this, &ShopOpenBoxPage::OnClose);
    btnOkAgain->onClick.Add(*this, &ShopOpenBoxPage::OnClose);
    btnKey->onClick.Add(*this, &ShopOpenBoxPage::OnKeyClicked);
    btnFree->onClick.Add(*this, &ShopOpenBoxPage::OnFreeClicked);
    btnDiamond->onClick.Add(*this, &ShopOpenBoxPage::OnDiamondClicked);
    reward->btnAd->onClick.Add(*this, &ShopOpenBoxPage::OnAdClicked);
    reward->btnSkipAd->onClick.Add(*this, &ShopOpenBoxPage::OnAdClicked);
    reward->btnTicket->onClick.Add(*this, &ShopOpenBoxPage::OnTicketClicked);
}

void ShopOpenBoxPage::SetOpaque(bool isOpaque) {
    cover->SetActive(isOpaque);
    ground->SetActive(!isOpaque);
}

void ShopOpenBoxPage::OnOpen() {
    SetOpaque(false);
    UIBasePage::OnOpen();
    show->Stop();
}

// Both collect buttons lead here. While a pack has trains left, the page stays open and shows the
// next one, without the event or the offer below.
void ShopOpenBoxPage::OnClose() {
    PlayClickSound();
    reward->ResetPageAdShowCount();
    if (GameManager::Instance().isTrainPackGetIndex >= 0) return ShowNextPackTrain();

    Messenger::Broadcast(kClosedEvent);
    UIBasePage::OnClose();
    // The train pack is offered only once this page has been closed, and not to a player in the
    // tutorial or over an open season pass.
    if (!NoviceManager::IsNovice() && RecordManager::Data().IsTrainPackReady() &&
        !UIManager::IsOpened(UIConfig::Instance().SeasonPassPage))
        TrainPackPage::Offer();
}

// With three trains, RevealPack shows index 0 and two closings show 1 and 2. Showing the last one
// already puts the index back to -1, so the third closing ends the page.
void ShopOpenBoxPage::ShowNextPackTrain() {
    GameManager& game = GameManager::Instance();
    const TrainRecordData& train = game.TrainRecordDataList.at(++game.isTrainPackGetIndex);
    SetTrainData(train);
    PlayOpenBoxAnim(0);
    AnalyticsUtil::VynResourceGet("purchase", AnalyticsUtil::OneTrain(train.isNew), "TrainsPack");

    if (game.isTrainPackGetIndex + 1 < std::ssize(game.TrainRecordDataList)) return;
    game.isTrainPackGetIndex = -1;
    // The train above may refer into this list, so it is cleared only after the card, the show and
    // the report have used it.
    game.TrainRecordDataList.clear();
}

void ShopOpenBoxPage::OpenBox(int index) {
    const TrainRecordData train = DrawTrain(index);
    // Saved before anything is shown, so that leaving during the animation does not lose the draw.
    RecordManager::Save();
    SetTrainData(train);
    SetMode(static_cast<OpenBoxMode>(index));
    PlayOpenBoxAnim(index);
    AnalyticsUtil::OpenBox(index);
    // The report counts chests from 1: a new train out of chest 0 becomes
    // "obtain_train_openchest_1", a copy out of chest 2 "obtain_fragment_openchest_3".
    AnalyticsUtil::VynResourceGet(fmt::format("obtain_{}_openchest_{}", train.isNew ? "train" : "fragment", index + 1),
                                  AnalyticsUtil::OneTrain(train.isNew));
}

void ShopOpenBoxPage::SetTrainData(const TrainRecordData& train) {
    card->Show(train);
    show->SetTrain(train.trainId);
}

void ShopOpenBoxPage::SetMode(OpenBoxMode newMode) {
    mode = newMode;
    UpdateByMode();
}

void ShopOpenBoxPage::UpdateByMode() {
    // Relies on the chest modes standing before TrainPack in the enum, with the values 0, 1 and 2
    // that ChestIndex hands on as chest indices.
    const bool isChest = mode < OpenBoxMode::TrainPack;
    paneAgain->SetActive(isChest);
    closeBtn->SetActive(!isChest);
    if (!isChest) return;

    const int index = ChestIndex(), cost = Chests::At(index).cost;
    // There is one way per chest at a time, so the key, free, diamond and reward controls exclude
    // each other.
    const ChestButtonMode way = Chests::ModeOf(index);
    btnKey->SetActive(way == ChestButtonMode::Key);
    btnFree->SetActive(way == ChestButtonMode::Free);
    btnDiamond->SetActive(way == ChestButtonMode::Diamonds);
    reward->Show(way == ChestButtonMode::Video ? RewardButtons::CurrentWay() : RewardButtons::Way::None);

    ShowSprite(*iconKey, Chests::KeySprite(index));
    textKeyCount->SetText(std::to_string(Chests::KeyCount(index)));
    textGemCount->SetText(std::to_string(cost));
    UIManager::ChangeCommonButtonTextColorInteractable(*btnDiamond, RecordManager::Data().Diamond() >= cost);
}

void ShopOpenBoxPage::PlayOpenBoxAnim(int boxIndex) {
    show->Play(boxIndex);
    // A negative index becomes a delay of -1, which DelayShowUI takes as "now".
    DelayShowUI(boxIndex < 0 ? -1 : ChestShow::kTimeAnimUIIn);
}

void ShopOpenBoxPage::DelayShowUI(float delay) {
    if (delay <= 0) return ShowUI();
    timeShowUI = delay;
    // The buttons go with it, so a second tap cannot pay twice.
    uiPane->SetActive(false);
}

void ShopOpenBoxPage::OnUpdate() {
    // The due time is measured on the show's own clock, not on the page's. ShowUI sets it back to
    // -1, which keeps the entrance from starting again on each update.
    if (timeShowUI >= 0 && show->CurrentTime() >= timeShowUI) ShowUI();
}

void ShopOpenBoxPage::ShowUI() {
    timeShowUI = -1;
    uiPane->SetActive(true);
    animUIIn->Play("openBoxUIIn");
}

void ShopOpenBoxPage::OnKeyClicked() {
    PlayClickSound();
    Chests::OpenWithKey(ChestIndex());
}

void ShopOpenBoxPage::OnFreeClicked() {
    PlayClickSound();
    Chests::OpenFree();
}

void ShopOpenBoxPage::OnAdClicked() {
    PlayClickSound();
    reward->ShowVideo(Chests::OpenForVideo);
}

void ShopOpenBoxPage::OnTicketClicked() {
    PlayClickSound();
    reward->SpendTicket("skip_waiting", Chests::OpenForVideo);
}

void ShopOpenBoxPage::OnDiamondClicked() {
    PlayClickSound();
    const int index = ChestIndex(), cost = Chests::At(index).cost;
    // The callback copies the index and the cost, since the confirmation may come after this
    // method has returned.
    if (RecordManager::Data().Diamond() >= cost) UIManager::ConfirmDiamondUse(cost, [=] { Chests::OpenBought(index); });
}

}  // namespace Railway
