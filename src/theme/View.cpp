/*
 * Describes controls as values: a View is a name and a list of steps, and a modifier mostly just
 * appends a step. Nothing touches the scene until BuildUnder makes an object, or BuildInto is
 * given one, and the steps run on it in the order they were chained. A step therefore sees what
 * earlier ones added, and several rely on that: Gap and Pad need a layout group, Tint a graphic.
 * Children are views held inside a step, so a whole tree is built from its root downwards.
 */
#include "theme/View.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutGroup.h"
#include "theme/Motions.h"
#include "theme/Pictures.h"

namespace Railway::Theme {
namespace {

LayoutItem& ItemOf(SceneObject& object) {
    return object.GetOrAdd<LayoutItem>();
}

// The group must come from an earlier step, so Gap and Pad belong after the container is made.
LayoutGroup& GroupOf(SceneObject& object) {
    return *Handle(object.Get<LayoutGroup>());
}

/// A control that no group places takes its content's size on each side that was not given one.
void FitContentUnlessFixed(SceneObject& object, Axis axis) {
    // A fixed size of 0 counts as not given. After Height(96) and Pin, the width follows the
    // content and the height stays 96.
    ItemOf(object).SetIgnored().SetFitsContent(axis, AnchoredRect::Of(object).FixedSize()[axis] == 0);
}

// Clearing the fit lets a size be given after Pin as well as before it. No LayoutItem is added
// just for this, since without one there is no fit to clear.
void FixSize(SceneObject& object, Axis axis, float length) {
    AnchoredRect::Of(object).SetSize(axis, length);
    if (LayoutItem* item = object.Get<LayoutItem>()) item->SetFitsContent(axis, false);
}

View::Step Moving(IdleMotion::Kind kind, float period) {
    return [=](SceneObject& object) { object.Add<IdleMotion>(kind, period); };
}

}  // namespace

View::View() = default;
View::View(std::string name) : name(std::move(name)) {}
View::View(const View&) = default;
View::View(View&&) noexcept = default;
View::~View() = default;

// `other` is already a copy or a moved view, so swapping serves both kinds of assignment, and the
// old contents go away with it.
View& View::operator=(View other) noexcept {
    name.swap(other.name);
    steps.swap(other.steps);
    return *this;
}

// Leaves the view as it was, so the same one can be built into several objects.
void View::BuildInto(SceneObject& object) const {
    AnchoredRect::Of(object);
    for (const Step& step : steps) step(object);
}

// Returns null and adds no child for a view that is nothing, whatever steps were chained on it.
// This is how optional parts drop out of a layout.
SceneObject* View::BuildUnder(SceneObject& parent) const {
    if (IsNothing()) return nullptr;
    SceneObject& object = parent.AddChild(name);
    Scene::Build([&] { BuildInto(object); });
    return &object;
}

// Changes this very view and hands it on as movable; it makes no copy. A chain on a named view
// therefore alters that view.
View&& View::Then(Step step) {
    steps.push_back(std::move(step));
    return std::move(*this);
}

// The child is built when this step runs, so children stand in the order of the Add calls.
View&& View::Add(View child) {
    return Then([child = std::move(child)](SceneObject& object) { child.BuildUnder(object); });
}

View&& View::Add(std::vector<View> children) {
    for (View& child : children) Add(std::move(child));
    return std::move(*this);
}

// A view that is nothing stays so, which lets helpers name an optional part without asking first.
View&& View::Named(std::string newName) {
    if (!IsNothing()) name = std::move(newName);
    return std::move(*this);
}

// Steps chained after this one still run, on the inactive object.
View&& View::Hidden() {
    return Then([](SceneObject& object) { object.SetActive(false); });
}

View&& View::Size(float width, float height) {
    return Width(width).Height(height);
}

View&& View::Width(float width) {
    return Then([=](SceneObject& object) { FixSize(object, kHorizontal, width); });
}

View&& View::Height(float height) {
    return Then([=](SceneObject& object) { FixSize(object, kVertical, height); });
}

View&& View::MinWidth(float width) {
    return Then([=](SceneObject& object) { ItemOf(object).SetMin(kHorizontal, width); });
}

View&& View::MinHeight(float height) {
    return Then([=](SceneObject& object) { ItemOf(object).SetMin(kVertical, height); });
}

View&& View::MaxWidth(float width) {
    return Then([=](SceneObject& object) { ItemOf(object).SetMax(kHorizontal, width); });
}

View&& View::MaxHeight(float height) {
    return Then([=](SceneObject& object) { ItemOf(object).SetMax(kVertical, height); });
}

View&& View::GrowX(float share) {
    return Then([=](SceneObject& object) { ItemOf(object).SetFlexible(kHorizontal, share); });
}

View&& View::GrowY(float share) {
    return Then([=](SceneObject& object) { ItemOf(object).SetFlexible(kVertical, share); });
}

// With the minimum and preferred width at 0, the content no longer counts and only the share tells
// siblings apart.
View&& View::EvenWidth(float share) {
    return GrowX(share).Then(
        [](SceneObject& object) { ItemOf(object).SetMin(kHorizontal, 0).SetPreferred(kHorizontal, 0); });
}

View&& View::AlignX(Align align) {
    return Then([=](SceneObject& object) { ItemOf(object).SetAlign(kHorizontal, align); });
}

View&& View::AlignY(Align align) {
    return Then([=](SceneObject& object) { ItemOf(object).SetAlign(kVertical, align); });
}

// Give a size before or after this; a side without one fits its content. The control leaves its
// parent's layout group either way.
View&& View::Pin(Vector2 point, Vector2 offset) {
    return Then([=](SceneObject& object) {
        AnchoredRect::Of(object).Pin(point, offset);
        FitContentUnlessFixed(object, kHorizontal);
        FitContentUnlessFixed(object, kVertical);
    });
}

// The pivot is set after Pin, so that the control's middle lands on the point and not its edge or
// corner.
View&& View::CenterOn(Vector2 point, Vector2 offset) {
    return Pin(point, offset).Then([](SceneObject& object) { AnchoredRect::Of(object).SetPivot(kMiddle); });
}

// A negative margin reaches beyond the parent, as shadows and selection frames do.
View&& View::Cover(Padding margin) {
    return Then([=](SceneObject& object) {
        AnchoredRect::Of(object).Stretch(margin);
        ItemOf(object).SetIgnored();
    });
}

View&& View::Dock(Vector2 edge, float inset) {
    return Then([=](SceneObject& object) {
        AnchoredRect& rect = AnchoredRect::Of(object);
        // The inset always points inwards: 20 becomes -20 at the top and 20 at the bottom.
        rect.Pin(edge, {0, edge == kTop ? -inset : inset});
        // Comes after Pin, to spread the anchors over the parent's full width. The width then
        // follows the parent, so only the height is fitted to the content.
        rect.SetAnchors({0, edge.y}, {1, edge.y});
        FitContentUnlessFixed(object, kVertical);
    });
}

View&& View::Gap(float spacing) {
    return Then([=](SceneObject& object) { GroupOf(object).SetSpacing(spacing); });
}

View&& View::Pad(Padding padding) {
    return Then([=](SceneObject& object) { GroupOf(object).SetPadding(padding); });
}

// On a label this places the text; on anything else it needs a layout group and places the
// children.
View&& View::Arrange(Align horizontal, Align vertical) {
    return Then([=](SceneObject& object) {
        if (Label* label = object.Get<Label>())
            label->SetAlignment(horizontal, vertical);
        else
            GroupOf(object).SetAlign(horizontal, vertical);
    });
}

// The sprite is looked up now, so a missing one throws while the layout is described, and the step
// keeps only the pointer.
View&& View::On(const char* sprite, Color tint) {
    return With<Image>([sprite = &SpriteNamed(sprite), tint](Image& image) {
        image.SetSprite(sprite);
        image.SetColor(tint);
    });
}

View&& View::Tint(Color color) {
    return Then([=](SceneObject& object) { Handle(object.Get<Graphic>())->SetColor(color); });
}

// Chain it after the step that adds a graphic: one added later is not found here, and a HitArea is
// put in instead.
View&& View::Solid() {
    return Then([](SceneObject& object) {
        Graphic* graphic = object.Get<Graphic>();
        (graphic ? *graphic : object.Add<HitArea>()).raycastTarget = true;
    });
}

View&& View::Clipped() {
    return With<RectMask>();
}

// The button goes first because PressLook looks for a Pressable when it is created.
View&& View::Tappable() {
    return With<Button>().With<PressLook>();
}

View&& View::Bobbing() {
    return Then(Moving(IdleMotion::Kind::Bob, 1.2f));
}
View&& View::Pulsing() {
    return Then(Moving(IdleMotion::Kind::Pulse, 1.1f));
}
View&& View::Spinning(float secondsPerTurn) {
    return Then(Moving(IdleMotion::Kind::Spin, secondsPerTurn));
}
// The sweep takes the first quarter of the 3 seconds, 0.75, and the rest is still. The object
// needs a graphic.
View&& View::Shining() {
    return Then(Moving(IdleMotion::Kind::Shine, 3));
}

// Calls `make` with 0 up to count - 1, in order. A count of 0 or less gives an empty list.
std::vector<View> Repeat(int count, const std::function<View(int)>& make) {
    std::vector<View> views;
    for (int i = 0; i < count; ++i) views.push_back(make(i));
    return views;
}

}  // namespace Railway::Theme
