/*
 * Builds a buy button in which price and spinner share the place: an empty price string hides the
 * text and shows the spinner, any other does the reverse.
 */
#include "ui/common/PriceButton.h"

#include "framework/store/AppManager.h"
#include "services/purchases/IAPManager.h"
#include "theme/Theme.h"

namespace Railway {
using namespace Theme;

View PriceButton::BuildLayout() {
    const bool isBig = size == Size::Big;
    return (isBig ? BigButton(Yellow).Shining() : SmallButton(Yellow))
        .Add(Value(CaptionStyle(Yellow, isBig ? 50 : 40)).Bind(text, "text"))
        .Add(Spinner(kBuyInk).Hidden().Bind(circel, "circel"))
        .Bind(button);
}

View PriceButton::SimulationNote(Color color) {
    // The empty view lets a layout add the note without asking about the store itself.
    return AppManager::IsSimulated() ? Paragraph("Store_Simulated", kTiny.Colored(color)) : View();
}

void PriceButton::ShowPriceOf(const std::string& productId) {
    const std::string price = IAPManager::GetPriceStr(productId);
    text->SetText(price);
    text->SetActive(!price.empty());
    circel->SetActive(price.empty());
}

}  // namespace Railway
