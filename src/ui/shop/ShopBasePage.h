#pragma once

#include "framework/core/Messenger.h"
#include "theme/PageFwd.h"
#include "world/ShopPageId.h"

namespace Railway {

class ShopPage;

/// A section of the shop. It opens with the shop, but is filled only once it has come into view.
/// Its layout is a `ShopSection`, whose children the shop switches off while they are out of view.
class ShopBasePage : public UIBasePage {
public:
    explicit ShopBasePage(ShopPageId id) : id(id) {}

    void OnOpen() override;
    void OnClose() override;
    /// Every frame while the section is in view.
    void OnShow();
    /// Fills the section again, unless the shop is closed or the section still waits for its first fill.
    void UpdateStates();

    const ShopPageId id;

protected:
    virtual void Fill() = 0;
    /// For a label that follows the record all the while it is in view.
    virtual void FillCaption() {}

    /// From now on this event runs `UpdateStates`: `UpdateOn<int>("OnDiamondUpdate")`.
    template <class... Payload>
    void UpdateOn(const char* event) {
        Messenger::AddListener(event, *this, [this](Payload...) { UpdateStates(); });
    }
    /// For a countdown, once a frame. True about every `period` seconds.
    bool IsTickDue(float period);
    bool IsShopOpen() const;

    Handle<ShopPage> shopPage;

private:
    bool delayInit = false;
    float timer = 0;
};

}  // namespace Railway
