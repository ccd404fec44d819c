#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/TypeName.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/LayoutTypes.h"
#include "theme/Palette.h"
#include "theme/ViewFwd.h"

namespace Railway::Theme {

// Points of a parent's rectangle, for `View::Pin`.
inline const Vector2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline const Vector2 kLeftSide{0, 0.5f}, kMiddle{0.5f, 0.5f}, kRightSide{1, 0.5f};
inline const Vector2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};

/// The description of a control and of all inside it, from which scene objects are built. The theme's functions make
/// views, and each method here adds to the description and hands it on, so that a layout is one expression:
///
///     Row(Icon("icon_power"), Value(kBody).Bind(powerText, "powerText")).Gap(12).Pin(kTopLeft, {24, -24})
class View {
public:
    using Step = std::function<void(SceneObject&)>;

    /// Nothing: takes no room and builds no object. For a part that a layout leaves out.
    View();
    /// An empty rectangle.
    explicit View(std::string name);
    View(const View&);
    View(View&&) noexcept;
    View& operator=(View) noexcept;
    ~View();

    bool IsNothing() const { return name.empty(); }
    /// Turns an object that exists, such as a template's, into this control.
    void BuildInto(SceneObject& object) const;
    /// Builds the control as the last child of `parent`. Null for nothing.
    SceneObject* BuildUnder(SceneObject& parent) const;

    // Content.

    View&& Add(View child);
    View&& Add(std::vector<View> children);
    /// Anything else that is to be done to the built object. Steps run in the order in which they were given.
    View&& Then(Step step);
    /// Gives the object a `T`, unless it has one, and lets `setUp` fill it: `With<Image>([](Image& image) { ... })`.
    template <class T>
    View&& With(std::function<void(T&)> setUp = {}) {
        return Then([setUp](SceneObject& object) {
            T& component = object.GetOrAdd<T>();
            if (setUp) setUp(component);
        });
    }

    // Wiring.

    View&& Named(std::string newName);
    /// Points `field` at the object, or at the first `T` on it or inside it. `fieldName`, if given, names that object.
    template <class T>
    View&& Bind(Handle<T>& field, const char* fieldName = nullptr) {
        return Then([&field, fieldName](SceneObject& object) { field = Bound<T>(object, fieldName); });
    }
    /// The same for the next entry of a list.
    template <class T>
    View&& Bind(std::vector<Handle<T>>& list, const char* fieldName = nullptr) {
        return Then([&list, fieldName](SceneObject& object) { list.emplace_back(Bound<T>(object, fieldName)); });
    }
    /// Starts switched off.
    View&& Hidden();

    // Size. Without any of these a control is as large as its content.

    View&& Size(float width, float height);
    View&& Size(float side) { return Size(side, side); }
    View&& Width(float width);
    View&& Height(float height);
    View&& MinWidth(float width);
    View&& MinHeight(float height);
    View&& MaxWidth(float width);
    View&& MaxHeight(float height);
    /// Takes a share of the spare width or height; a row or column that holds such a control grows with it.
    View&& GrowX(float share = 1);
    View&& GrowY(float share = 1);
    View&& Grow() { return GrowX().GrowY(); }
    /// In a row: as wide as its neighbours of the same share, whatever their contents.
    View&& EvenWidth(float share = 1);
    /// Keeps to its content's size even though something inside it grows.
    View&& NoGrow() { return GrowX(0).GrowY(0); }

    // Place.

    /// Where it goes in the room that its parent gives it.
    View&& AlignX(Align align);
    View&& AlignY(Align align);
    /// Out of the parent's layout, with the same point of both at that point of the parent. The offset has y up.
    View&& Pin(Vector2 point, Vector2 offset = {});
    /// Out of the parent's layout, with its middle at that point of the parent: a badge on a corner.
    View&& CenterOn(Vector2 point, Vector2 offset = {});
    /// Out of the parent's layout, covering the parent less a margin.
    View&& Cover(Padding margin = {});
    /// Out of the parent's layout, along the whole of its top (`kTop`) or bottom (`kBottom`) edge.
    View&& Dock(Vector2 edge, float inset = 0);

    // For rows, columns, stacks and grids.

    View&& Gap(float spacing);
    View&& Pad(Padding padding);
    View&& Pad(float all) { return Pad(Padding::All(all)); }
    View&& Pad(float sides, float ends) { return Pad(Padding::Symmetric(sides, ends)); }
    /// Where the children go. For a label: where its text goes.
    View&& Arrange(Align horizontal, Align vertical = Align::Center);

    // Look.

    /// A sliced sprite behind the content, as the object's own `Image`.
    View&& On(const char* sprite, Color tint = kWhite);
    /// The colour of the object's own picture or text.
    View&& Tint(Color color);
    /// Keeps taps from what lies beneath.
    View&& Solid();
    /// Cuts off what reaches beyond it.
    View&& Clipped();
    /// Makes it a `Button` that sinks when pressed and greys when disabled.
    View&& Tappable();

    // Movement that never ends, in real time.

    View&& Bobbing();
    View&& Pulsing();
    View&& Spinning(float secondsPerTurn = 1);
    /// A band of light crosses the object's own picture now and then.
    View&& Shining();

private:
    template <class T>
    static T& Bound(SceneObject& object, const char* fieldName) {
        if constexpr (std::is_same_v<T, SceneObject>) {
            if (fieldName) object.SetName(fieldName);
            return object;
        } else {
            T& component = *Handle<T>(object.GetInChildren<T>(Search::InactiveToo));
            if (fieldName) component.Object().SetName(fieldName);
            return component;
        }
    }

    std::string name;
    std::vector<Step> steps;
};

/// A component that brings its own look, as `View T::BuildLayout()`: a page, a list's cell, a part of a page.
template <class T, class... Args>
View Widget(Args... args) {
    return View(TypeName(typeid(T))).Then([=](SceneObject& object) {
        object.Add<T>(args...).BuildLayout().BuildInto(object);
    });
}

/// Makes a widget known as a template. A page's path is its class's name, as `UIConfig` has it.
template <class T>
const Template& RegisterWidget(const std::string& path = TypeName(typeid(T))) {
    return Template::Register(path, [](SceneObject& object) { Widget<T>().BuildInto(object); });
}

/// `make(0)` to `make(count - 1)`, for a row, a column or a grid.
std::vector<View> Repeat(int count, const std::function<View(int)>& make);

}  // namespace Railway::Theme
