/*
 * Builds the empty containers that the templates taking children fill through Holding. Each view
 * records its layout group in a callback, which adds the component once the object exists, and
 * Card, Inset and Pill are a column or row with its own name, picture and spacing.
 */
#include "theme/Containers.h"

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ListView.h"

namespace Railway::Theme {
namespace {

template <class Group, class... Args>
View Container(const char* name, Args... args) {
    // The arguments are captured by value because the callback outlives this call.
    return View(name).Then([=](SceneObject& object) { object.Add<Group>(args...); });
}

}  // namespace

View Row() {
    return Container<LineGroup>("Row", kHorizontal).Gap(kStep);
}

View Column() {
    return Container<LineGroup>("Column", kVertical).Gap(2 * kStep).Arrange(Align::Stretch);
}

View Stack() {
    return Container<StackGroup>("Stack");
}

View Grid(int columns) {
    // Not made with Container, since the new group also needs SetCentersLastRow.
    return View("Grid")
        .Then([=](SceneObject& object) { object.Add<GridGroup>(columns).SetCentersLastRow(); })
        .Gap(2 * kStep)
        .Arrange(Align::Stretch, Align::Stretch);
}

View Card() {
    return Column().Named("Card").On("raised_card").Gap(kStep).Pad({24, 30, 24, 24});
}

View Inset() {
    return Column().Named("Inset").On("round_24", kInset).Gap(kStep).Pad(24);
}

View Pill(Color color) {
    return Row().Named("Pill").On("pill", color).Gap(6).Pad(18, 6);
}

View SpacerX() {
    return View("Spacer").GrowX();
}

View SpacerY() {
    return View("Spacer").GrowY();
}

View Divider() {
    return View("Divider").On("pill", kInk.WithAlpha(0.1f)).Height(4).AlignX(Align::Stretch);
}

View Scroller(Axis axis, View content) {
    // The callback owns the content until the scroller is built. FitContent comes last, when there
    // is content to fit.
    return View("Scroller").Then([axis, content = std::move(content)](SceneObject& object) {
        ScrollView& view = object.Add<ScrollView>(axis);
        content.BuildInto(view.Content().Object());
        view.FitContent();
    });
}

View List(Axis axis, float spacing, Padding padding) {
    return View("List").Then([=](SceneObject& object) {
        ListView& list = object.Add<ListView>(axis);
        list.SetSpacing(spacing);
        list.SetPadding(padding);
    });
}

}  // namespace Railway::Theme
