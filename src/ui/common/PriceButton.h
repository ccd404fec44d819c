#pragma once

#include "engine/core/Math.h"
#include "theme/PageFwd.h"

namespace Railway {

/// The button that buys a product. It shows the store's price, or a spinner while the store has none.
///
///     Widget<PriceButton>().Bind(btnBuy, "btnBuy")
class PriceButton : public Component {
public:
    enum class Size { Big, Small };

    explicit PriceButton(Size size = Size::Big) : size(size) {}
    View BuildLayout();
    /// One line that says so when the store is a simulated one and charges nothing; otherwise nothing.
    static View SimulationNote(Color color);

    /// The price is read now, and not again while it shows.
    void ShowPriceOf(const std::string& productId);

    Handle<Button> button;

private:
    Size size;
    Handle<Label> text;
    Handle<SceneObject> circel;
};

}  // namespace Railway
