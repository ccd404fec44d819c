/*
 * Runs the shop's scroll, its jump buttons and the hand-over with the pages beneath it. OnOpen
 * measures the sections, OnOpenDone closes the pages it was opened from, and OnClose brings them
 * back. Each frame UpdateStates measures again, moves a running jump and wakes the sections in
 * view. Jumps, visibility and the button marks all read jumpPosList, so it has to be current
 * before any of them runs.
 */
#include "ui/shop/ShopPage.h"

#include "data/record/RecordManager.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "framework/core/TimeManager.h"
#include "framework/widgets/TalvineNumberRoller.h"
#include "services/analytics/AnalyticsUtil.h"
#include "services/season/SeasonPassManager.h"
#include "theme/PageKit.h"
#include "ui/common/FlyItemManager.h"
#include "ui/shop/ShopBasePage.h"
#include "world/camera/CameraController.h"

namespace Railway {
namespace {

/// From the lowest to the topmost.
std::vector<TemplateRef> PagesOf(std::string_view pageFrom) {
    const UIConfig& pages = UIConfig::Instance();
    if (pageFrom == "main") return {pages.MainInfoBarPage, pages.MainPage};
    if (pageFrom == "offline") return {pages.MainInfoBarPage, pages.MainPage, pages.OffLineEarningPage};
    if (pageFrom == "season") return {pages.SeasonPassPage};
    return {};
}

/// A section that is out of view keeps its height, with nothing in it to draw or update.
void SetInView(SceneObject& section, bool isInView) {
    // The height is read before the children are switched off, since the section would shrink
    // without them and shift everything below. In view the minimum drops to 0, so the section can
    // follow its content again.
    section.GetOrAdd<LayoutItem>().SetMin(kVertical, isInView ? 0 : AnchoredRect::Of(section).Height());
    for (const auto& child : section.Children()) child->SetActive(isInView);
}

}  // namespace

ShopPage& ShopPage::OpenAt(ShopPageId pageId, std::optional<std::string> pageFrom) {
    ShopPage& shop = UIManager::Open<ShopPage>(UIConfig::Instance().ShopPage, true);
    if (pageFrom) shop.SetOpenFromPage(*pageFrom);
    // Has to follow Open, as OnOpen measures the positions and itself scrolls to the chests.
    shop.SetChildPos(pageId);
    return shop;
}

void ShopPage::OnCreate() {
    Messenger::AddListener(GameEvent::ON_PURCHASE_SUCC, *this, &ShopPage::OnPurchaseSucc);
    closeBtn->onClick.Add(*this, &ShopPage::OnClose);
    for (int i = 0; i < std::ssize(jumpBtns); ++i) jumpBtns[i]->onClick.Add(*this, [this, i] { OnJumpClicked(i); });
    OnOpenComplete.Add(*this, &ShopPage::OnOpenDone);
}

void ShopPage::OnOpen() {
    UIBasePage::OnOpen();
    isOpen = true;
    isJumping = false;
    RecordManager::Data().SynDate(TimeManager::GetDateStr());
    RecordManager::Data().CheckOpenBoxRefresh();

    // Measured anew, since the language or the screen may have changed.
    for (const auto& section : contentList) SetInView(section->Object(), true);
    CheckPageVisiable();
    SetChildPos(ShopPageId::Chest);
}

void ShopPage::OnOpenDone() {
    if (spcialPageFrom.empty()) {
        // Only what was open comes back: `pageFrom` may be left over from an earlier opening.
        for (const TemplateRef& page : PagesOf(pageFrom)) {
            if (!UIManager::IsOpened(page) || UIManager::GetPage(page)->IsClosing()) continue;
            closedPages.push_back(page);
            UIManager::Close(page);
        }
        // They close out of sight, which is no reason to keep the player waiting.
        UIManager::GetCanvasGroup().blocksRaycasts = true;
    }
    // Left until the opening is done, so the world is still drawn while the shop comes in. OnClose
    // undoes it.
    CameraController::Instance().OnlyRenderUI();
}

void ShopPage::OnClose() {
    // A repeated close stops here, so the sound plays and the pages return only once.
    if (!std::exchange(isOpen, false)) return;
    PlayCloseSound();
    UIBasePage::OnClose();
    // The list is emptied as it is read, so the next closing can't reopen pages from this one.
    if (spcialPageFrom.empty())
        for (const TemplateRef& page : std::exchange(closedPages, {})) UIManager::Open(page);
    CameraController::Instance().RenderDefault();
    AnalyticsUtil::ResetPageAdShowCount(VideoSceneId::refreshTrains);
}

// The order counts: positions are measured first, then the jump scrolls, and only then is
// visibility decided, so a section that the jump brings into view is filled in the same frame.
void ShopPage::UpdateStates() {
    cashText->SetTarget(RecordManager::Data().Cash());
    diamondText->SetTarget(RecordManager::Data().Diamond());
    ResizeContent();
    if (isJumping) UpdateJump();
    ShowSectionsInView();
    MarkJumpButtonInView();
}

void ShopPage::CheckPageVisiable() {
    for (const auto& section : contentList) {
        if (section->id == ShopPageId::SeasonPass) section->SetActive(SeasonPassManager::CanBuyPaidPass());
        if (section->id == ShopPageId::Ticket) section->SetActive(!RecordManager::Data().isNoAds);
    }
    ResizeContent();
}

void ShopPage::ResizeContent() {
    // Heights are read just below, so pending layout changes must be applied first.
    Layout::Settle(scrollRect->GetRect());
    const LayoutGroup& column = *scrollRect->Content().Object().Get<LayoutGroup>();
    float lastSize = 0;
    jumpPosList.fill(0);
    for (const auto& section : contentList) {
        if (!section->Object().IsActive()) continue;
        lastSize = AnchoredRect::Of(section->Object()).Height() + column.Spacing();
        // Each shown section pushes down all ids after its own. With a spacing of 36, a 500 high
        // section of id 0 and a 300 high one of id 1 put id 1 at 536 and id 2 at 872. This matches
        // the screen only while the column follows the order of the ids.
        for (auto below = static_cast<std::size_t>(section->id) + 1; below < jumpPosList.size(); ++below)
            jumpPosList[below] += lastSize;
    }
    // Just enough for the last section to reach the top of the view, and no further.
    const float room = scrollRect->GetRect().Height() - column.GetPadding().Total(kVertical) - lastSize;
    // With a view of 1500, paddings of 48 in total and a last section of 300 plus 36 spacing, the
    // blank is 1116, and the furthest scroll is exactly the last section's position. A last
    // section taller than the view needs no blank.
    blank->Object().GetOrAdd<LayoutItem>().SetPreferred(kVertical, std::max(std::round(room), 0.0f));
}

void ShopPage::ShowSectionsInView() {
    const float top = scrollRect->ScrollPosition(), bottom = top + scrollRect->GetRect().Height();
    const float margin = scrollRect->Content().Object().Get<LayoutGroup>()->GetPadding().top;
    for (const auto& section : contentList) {
        if (!section->Object().IsActive()) continue;
        // Jump positions leave out the column's top padding, so it is added to get the real place
        // in the content: with a padding of 24, position 536 starts at 560.
        const float start = margin + JumpPosOf(section->id);
        const bool isInView = start <= bottom && start + AnchoredRect::Of(section->Object()).Height() >= top;
        // The children must be active again before OnShow fills them.
        SetInView(section->Object(), isInView);
        if (isInView) section->OnShow();
    }
}

void ShopPage::SetChildPos(ShopPageId pageId) {
    // Anything past Cash becomes Cash, because jumpPosList has no entry for Blank.
    jumpTarget = std::min(pageId, ShopPageId::Cash);
    scrollRect->StopMovement();
    scrollRect->SetScrollPosition(JumpPosOf(jumpTarget));
}

void ShopPage::OnJumpClicked(int index) {
    PlayClickSound();
    scrollRect->StopMovement();
    isJumping = true;
    timeStart = Time::Elapsed();
    startjumpPos = scrollRect->ScrollPosition();
    jumpTarget = jumpPageIds[index];
}

void ShopPage::UpdateJump() {
    const float progress = static_cast<float>(Time::Elapsed() - timeStart) / kJumpTime;
    // The target is looked up every frame, since sections that come into view on the way may
    // change height and move it.
    scrollRect->SetScrollPosition(Lerp(startjumpPos, JumpPosOf(jumpTarget), jumpCurve.Evaluate(progress)));
    isJumping = progress <= 1;
}

void ShopPage::MarkJumpButtonInView() {
    constexpr float kReadingLine = 300;  // Below the top of the view.
    const float line = scrollRect->ScrollPosition() + kReadingLine;
    // Counting works because the buttons are in scroll order. With positions 0, 900 and 1500 and a
    // scroll of 700, the line is at 1000, two are passed and the second button is marked. A
    // section without a button leaves the mark on the button before it.
    const auto passed = std::ranges::count_if(jumpPageIds, [&](ShopPageId id) { return JumpPosOf(id) <= line; });
    for (int i = 0; i < std::ssize(jumpMarks); ++i) jumpMarks[i]->SetActive(i == std::max<int>(passed - 1, 0));
}

void ShopPage::OnPurchaseSucc(const std::string& iapId) {
    // The listener is added once in OnCreate and also hears purchases made while the shop is
    // closed.
    if (!isOpen) return;
    const StoreConfig& catalogue = StoreConfig::Instance();
    if (catalogue.GetDiamondBoxByIapId(iapId)) {
        FlyItemManager::Instance().FlyBetween(FlyItemType::ParticleDiamond, psDiamond, endDiamond);
    } else if (catalogue.GetTicketBoxByIapId(iapId)) {
        FlyItemManager::Instance().FlyBetween(FlyItemType::ParticleTicket, psTicket, endTicket);
    } else if (catalogue.GetGiftBoxByIapId(iapId)) {
        psGift->Play();
        PlaySound(&AudioConfig::TrainLineUnlock);
    } else if (iapId == "BattlePass" || iapId == "Noads") {
        // These two purchases can take a section out of the shop, so the positions are measured
        // again before the rest is refreshed.
        CheckPageVisiable();
        UpdateStates();
    }
}

void ShopPage::OnGetCash() {
    FlyItemManager::Instance().FlyBetween(FlyItemType::ParticleCash, psCash, endCash);
}

}  // namespace Railway
