#pragma once

#include "theme/PageFwd.h"

namespace Engine {
class ParticleSystem;
}

namespace Railway {

class PriceButton;

/// Two diamond packs for a player who has too few. It stays open after a purchase.
class DiamondBuyPop : public UIBasePage {
public:
    View BuildLayout();
    void OnOpen() override;

private:
    void OnCreate() override;
    const std::string& ProductOf(std::size_t item) const;
    void OnBuy(std::size_t item);
    void OnBuySucc();
    void OnCloseClick();

    std::vector<int> itemBoxIndex{0, 1};  // Into the catalogue's diamond packs.
    std::vector<Handle<PriceButton>> items;
    Handle<Button> btnClose;
    Handle<ParticleSystem> psDiamond;
};

}  // namespace Railway
