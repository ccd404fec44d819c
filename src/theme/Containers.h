#pragma once

#include "theme/View.h"

// What holds other views. Each takes any number of views and lists of views.
namespace Railway::Theme {

View Row();
View Column();
View Stack();
View Grid(int columns);
View Card();
View Inset();
View Pill(Color color);

template <class... Children>
View Holding(View container, Children&&... children) {
    (container.Add(std::forward<Children>(children)), ...);
    return container;
}

/// Side by side, one step apart, in the middle.
template <class... Children>
View Row(Children&&... children) {
    return Holding(Row(), std::forward<Children>(children)...);
}
/// From top to bottom, two steps apart, each as wide as the column.
template <class... Children>
View Column(Children&&... children) {
    return Holding(Column(), std::forward<Children>(children)...);
}
/// Over one another, the last on top, each in the middle.
template <class... Children>
View Stack(Children&&... children) {
    return Holding(Stack(), std::forward<Children>(children)...);
}
/// Equal cells, two steps apart, which their children fill. A last row that is not full stands in the middle.
template <class... Children>
View Grid(int columns, Children&&... children) {
    return Holding(Grid(columns), std::forward<Children>(children)...);
}
/// A column on a raised white card: one thing of several.
template <class... Children>
View Card(Children&&... children) {
    return Holding(Card(), std::forward<Children>(children)...);
}
/// A column in a sunken well: a group of facts.
template <class... Children>
View Inset(Children&&... children) {
    return Holding(Inset(), std::forward<Children>(children)...);
}
/// A short row on a round-ended patch of colour.
template <class... Children>
View Pill(Color color, Children&&... children) {
    return Holding(Pill(color), std::forward<Children>(children)...);
}

/// Takes the spare room of a row, or of a column.
View SpacerX();
View SpacerY();
/// A hairline across a column.
View Divider();

/// A `ScrollView` whose content is this row or column. It takes the spare room, and scrolls when that is too little.
View Scroller(Axis axis, View content);
/// An empty `ListView`, which takes the spare room both ways.
View List(Axis axis, float spacing = 0, Padding padding = {});

}  // namespace Railway::Theme
