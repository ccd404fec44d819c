#pragma once

#include <array>
#include <optional>

#include "engine/animation/Curve.h"
#include "engine/scene/Template.h"
#include "theme/PageFwd.h"
#include "world/ShopPageId.h"

namespace Engine {
class ParticleSystem;
}
namespace Talvine::UI {
class TalvineNumberRoller;
}

namespace Railway {

class ShopBasePage;

/// The shop: one long scroll of sections. While it is open the world is not drawn and the pages that it was opened
/// from are closed. It lies over all that was open before it, so whatever is to show over it must be a pop-up.
class ShopPage : public UIBasePage {
public:
    /// Opens the shop at a section. Without `pageFrom`, that of the last opening holds.
    static ShopPage& OpenAt(ShopPageId pageId, std::optional<std::string> pageFrom = {});

    View BuildLayout();
    void OnOpen() override;
    void OnClose() override;
    /// Unlike `IsOpened`, false as soon as the closing begins.
    bool IsOpen() const { return isOpen; }

    /// "main", "offline" and "season" name pages that make way for the shop until it closes; any other text, none.
    void SetOpenFromPage(std::string name) { pageFrom = std::move(name); }
    /// While this is not empty the shop opens and closes without touching other pages.
    void SetOpenFromSpcialPage(std::string name) { spcialPageFrom = std::move(name); }

    /// Scrolls to the section at once.
    void SetChildPos(ShopPageId pageId);
    /// Hides the season pass and the tickets when they are of no more use.
    void CheckPageVisiable();
    /// The effect of cash that was just paid out.
    void OnGetCash();

private:
    static constexpr float kJumpTime = 0.4f;

    View BuildJumpButton(ShopPageId pageId, const char* icon, const char* name);
    View BuildEffects();

    void OnCreate() override;
    void OnUpdate() override { UpdateStates(); }
    void OnOpenDone();
    void UpdateStates();

    void ResizeContent();
    void ShowSectionsInView();
    float JumpPosOf(ShopPageId pageId) const { return jumpPosList[static_cast<std::size_t>(pageId)]; }
    void OnJumpClicked(int index);
    void UpdateJump();
    void MarkJumpButtonInView();

    void OnPurchaseSucc(const std::string& iapId);

    Handle<Button> closeBtn;
    Handle<Talvine::UI::TalvineNumberRoller> cashText, diamondText;
    Handle<ScrollView> scrollRect;
    std::vector<Handle<ShopBasePage>> contentList;
    Handle<AnchoredRect> blank;
    Handle<ParticleSystem> psGift, psDiamond, endDiamond, psCash, endCash, psTicket, endTicket;

    std::vector<Handle<Button>> jumpBtns;
    std::vector<Handle<SceneObject>> jumpMarks;
    std::vector<ShopPageId> jumpPageIds;
    /// By `ShopPageId`, the scroll position that leads with the section. A hidden one starts where the next does.
    std::array<float, static_cast<std::size_t>(ShopPageId::Blank)> jumpPosList{};
    Curve jumpCurve{{0, 0}, {1, 1, Easing::OutCubic}};
    ShopPageId jumpTarget{};
    float startjumpPos = 0;
    double timeStart = 0;
    bool isJumping = false;

    std::string pageFrom, spcialPageFrom;
    std::vector<TemplateRef> closedPages;  // In the order in which they come back.
    bool isOpen = false;
};

}  // namespace Railway
