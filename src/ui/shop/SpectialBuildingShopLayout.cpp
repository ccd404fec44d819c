/*
 * Gives a building model its cash bubble by way of a template name, and lays that bubble out.
 * BuildLayout binds the handles that the widget's click and update code works with.
 */
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "theme/Theme.h"
#include "ui/shop/SpectialBuildingShop.h"

namespace Railway {
using namespace Theme;

// With the suffix cut off, "Depot_WithBubble" builds the model "Depot". Its height is measured
// before the widget is attached, so that the bubble doesn't count toward it.
void SpectialBuildingShop::RegisterBuildings() {
    Template::AddSource([](const std::string& path) -> Template::Builder {
        constexpr std::string_view kSuffix = "_WithBubble";
        if (!path.ends_with(kSuffix)) return {};
        return [model = path.substr(0, path.size() - kSuffix.size())](SceneObject& building) {
            Template::Get(model).BuildInto(building);
            const float height = BoundsOfTree(building).Size().y;
            Widget<SpectialBuildingShop>().BuildUnder(building)->SetLocalPosition({0, height, 0});
        };
    });
}

// The bubble is shown at twice this size.
View SpectialBuildingShop::BuildLayout() {
    View bubble = Bubble(Icon("shop_cash_1", 66)).Pad(6).Bobbing();
    View paid =
        Amount("propertyMoney", Value(kHeading.Outlined()).Bind(cashCount, "cashCount")).Then([](SceneObject& object) {
            // In 0.8 seconds the amount rises from 60 to 180, fast at first.
            object.Add<Animator>()
                .AddState("rise", Clip(0.8f).SlideY(AnchoredRect::Of(object), {{0, 60}, {1, 180, Easing::OutCubic}}))
                .AtStart();
        });
    // The bottom pivot makes the bubble grow up out of its foot when its scale is animated.
    return View("Bubble")
        .Add(Stack(bubble)
                 .Pad({0, 24, 0, 0})
                 .Pin(kMiddle)
                 .With<AnchoredRect>([](AnchoredRect& rect) { rect.SetPivot(kBottom); })
                 .Tappable()
                 .Bind(cashClaim, "cashClaim"))
        .Add(paid.Pin(kMiddle).Bind(cashAnim, "cashAnim"))
        .With<Canvas>([](Canvas& canvas) { canvas.SetWorldSpace(); });
}

}  // namespace Railway
