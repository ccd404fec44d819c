#pragma once

#include <optional>

#include "engine/core/DateTime.h"
#include "ui/shop/ShopBasePage.h"
#include "ui/shop/chests/Chests.h"

namespace Railway {

/// The shop's three chests, each with the one button that would open it now.
class ShopPageChests : public ShopBasePage {
public:
    ShopPageChests() : ShopBasePage(ShopPageId::Chest) {}
    View BuildLayout();

private:
    View BuildChest(int index);

    void OnCreate() override;
    void OnUpdate() override;
    void Fill() override;
    /// What the normal chest waits for: the next free one or the refill. None while it can be had by key or for free.
    std::optional<TimeSpan> Countdown() const;

    void OnDiamondClicked(int index);
    void AfterDiamondUse(int index);
    void OnKeyClicked(int index);
    void OnFreeClicked();
    void OnVideoClicked();

    std::vector<Handle<Button>> btnDiamondList, btnKeyList;
    std::vector<Handle<Label>> costTexts, keyTexts;

    // Of the normal chest.
    Handle<Button> btnVideo, btnFree;
    Handle<Label> residueText, textCD;
    Handle<SceneObject> paneCD;
    ChestButtonMode chest1Mode{};
};

}  // namespace Railway
