/*
 * Turns what children ask for into one request for their group, and the room that the group gets
 * into a place for each child. The base class gathers the children as members and takes the
 * padding off; a subclass only combines members in `Measure` and divides the room in `Place`. Both
 * work on one axis at a time from freshly gathered members, while the costly part, the children's
 * sizes, comes from `Layout::Measure` and its memory. Things side by side go through `Total` and
 * `Share`, things in one stretch through `Widest` and `PlaceWithin`.
 */
#include "engine/ui/LayoutGroup.h"

namespace Engine {
namespace {

/// The part of the unused room that lies before what is aligned.
float Lead(Align align) {
    // Stretch counts as centred here, which matters when a maximum keeps something from filling
    // its room.
    return align == Align::Start ? 0 : align == Align::End ? 1 : 0.5f;
}

}  // namespace

LayoutGroup& LayoutGroup::SetPadding(Padding value) {
    padding = value;
    GetRect().InvalidateLayout();
    return *this;
}

LayoutGroup& LayoutGroup::SetSpacing(float value) {
    spacing = value;
    GetRect().InvalidateLayout();
    return *this;
}

LayoutGroup& LayoutGroup::SetAlign(Align horizontal, Align vertical) {
    alignment = {horizontal, vertical};
    GetRect().InvalidateLayout();
    return *this;
}

std::vector<LayoutGroup::Member> LayoutGroup::MembersAlong(Axis axis) const {
    std::vector<Member> members;
    for (const auto& child : Object().Children()) {
        auto* rect = child->IsActive() ? child->Get<AnchoredRect>() : nullptr;
        if (!rect) continue;
        const auto* item = child->Get<LayoutItem>();
        if (item && item->IsIgnored()) continue;
        const LayoutSize size = Layout::Measure(*rect, axis);
        // A flexible child stretches whatever the group's alignment is; only an alignment on its
        // own `LayoutItem` comes before that.
        const Align usual = size.flexible > 0 ? Align::Stretch : alignment[axis];
        members.push_back({rect, size, item ? item->GetAlign(axis).value_or(usual) : usual});
    }
    return members;
}

LayoutSize LayoutGroup::MeasurePadded(Axis axis) const {
    // The maximum stays infinite, since neither `Total` nor `Widest` passes on those of the
    // members. An empty group still asks for its padding.
    LayoutSize size = Measure(axis, MembersAlong(axis));
    size.min += padding.Total(axis);
    size.preferred += padding.Total(axis);
    return size;
}

void LayoutGroup::Arrange(Axis axis) {
    Place(axis, MembersAlong(axis), {padding.Start(axis), GetRect().Size()[axis] - padding.Total(axis)});
}

// Each figure is the largest by itself, so the minimum may come from one member and the preferred
// size from another.
LayoutSize LayoutGroup::Widest(Members members) {
    LayoutSize widest;
    for (const Member& member : members) {
        widest.min = std::max(widest.min, member.size.min);
        widest.preferred = std::max(widest.preferred, member.size.preferred);
        widest.flexible = std::max(widest.flexible, member.size.flexible);
    }
    return widest;
}

void LayoutGroup::PlaceWithin(Axis axis, const Member& member, Span room) {
    const float most = member.align == Align::Stretch ? member.size.max : member.size.preferred;
    // The minimum wins even over the room. In a room of 10, a centred child with a minimum of 20
    // starts at -5 and hangs over equally on both sides. Stretched in a room of 100 with a maximum
    // of 80, it starts at 10.
    const float length = std::max(member.size.min, std::min(room.length, most));
    member.rect->PlaceInParent(axis, room.start + (room.length - length) * Lead(member.align), length);
}

LayoutSize LayoutGroup::Total(Members members) const {
    // Gaps count in the minimum as well, because only members shrink, not the spacing. Three
    // members of 50 with a spacing of 10 ask for 170.
    const float gaps = members.empty() ? 0 : spacing * static_cast<float>(members.size() - 1);
    LayoutSize total{gaps, gaps, Widest(members).flexible};
    for (const Member& member : members) {
        total.min += member.size.min;
        total.preferred += member.size.preferred;
    }
    return total;
}

std::vector<LayoutGroup::Span> LayoutGroup::Share(Axis axis, Members members, Span room) const {
    const LayoutSize total = Total(members);
    // How far members get from their minimum to their preferred size, the same for each. Two
    // members of 40 to 100 in a room of 140, without spacing, have 60 of the 120 between their
    // totals: the factor is 0.5 and both become 70.
    const float filled = room.length >= total.preferred ? 1 : InverseLerp(total.min, total.preferred, room.length);
    std::vector<Span> spans;
    for (const Member& member : members) spans.push_back({0, Lerp(member.size.min, member.size.preferred, filled)});
    float spare = room.length - Lerp(total.min, total.preferred, filled);

    const bool sharesEvenly = total.flexible == 0 && alignment[axis] == Align::Stretch;
    const auto shareOf = [&](std::size_t i) {
        return spans[i].length >= members[i].size.max ? 0 : sharesEvenly ? 1 : members[i].size.flexible;
    };
    // What a child cannot take because of its maximum goes to the others in the next round.
    for (std::size_t round = 0; round < members.size() && spare > 0.01f; ++round) {
        // Say 90 is spare for two equal shares, and the first member can grow by only 20. Round
        // one gives 20 and 45; round two gives the remaining 25 to the second. A round that leaves
        // room has brought at least one member to its maximum, so as many rounds as members are
        // enough.
        float shares = 0;
        for (std::size_t i = 0; i < members.size(); ++i) shares += shareOf(i);
        if (shares <= 0) break;
        const float unit = spare / shares;
        for (std::size_t i = 0; i < members.size(); ++i) {
            const float grown = std::min(spans[i].length + unit * shareOf(i), members[i].size.max);
            spare -= grown - std::exchange(spans[i].length, grown);
        }
    }

    // What no member could take is placed by the group's alignment, so the members move as one
    // block.
    float start = room.start + spare * Lead(alignment[axis]);
    for (Span& span : spans) {
        span.start = start;
        start += span.length + spacing;
    }
    return spans;
}

LayoutSize LineGroup::Measure(Axis axis, Members members) const {
    return axis == direction ? Total(members) : Widest(members);
}

void LineGroup::Place(Axis axis, Members members, Span room) const {
    // Across the line each child is aligned by itself in the full room. Along it, its own
    // alignment has no say, as `Share` has already fixed start and length.
    if (axis != direction) {
        for (const Member& member : members) PlaceWithin(axis, member, room);
        return;
    }
    const std::vector<Span> spans = Share(axis, members, room);
    for (std::size_t i = 0; i < members.size(); ++i)
        members[i].rect->PlaceInParent(axis, spans[i].start, spans[i].length);
}

void StackGroup::Place(Axis axis, Members members, Span room) const {
    for (const Member& member : members) PlaceWithin(axis, member, room);
}

GridGroup& GridGroup::SetCentersLastRow(bool centers) {
    centersLastRow = centers;
    GetRect().InvalidateLayout();
    return *this;
}

std::vector<LayoutGroup::Member> GridGroup::Rows(Members members) const {
    std::vector<Member> rows;
    for (std::size_t first = 0; first < members.size(); first += columns)
        rows.push_back({.size = Widest(members.subspan(first, std::min(columns, members.size() - first)))});
    return rows;
}

LayoutSize GridGroup::Measure(Axis axis, Members members) const {
    // Across, the full number of columns is counted even when there are fewer children, each as
    // wide as the widest child.
    return Total(axis == kVertical ? Rows(members) : std::vector(columns, Member{.size = Widest(members)}));
}

void GridGroup::Place(Axis axis, Members members, Span room) const {
    if (axis == kVertical) {
        const std::vector<Span> rows = Share(axis, Rows(members), room);
        for (std::size_t i = 0; i < members.size(); ++i) PlaceWithin(axis, members[i], rows[i / columns]);
        return;
    }
    // Adding one spacing makes up for the last column, which has none after it: 320 wide with a
    // spacing of 10 and three columns gives a pitch of 110 and cells of 100.
    const float pitch = (room.length + Spacing()) / static_cast<float>(columns);
    const std::size_t leftOver = members.size() % columns;
    for (std::size_t i = 0; i < members.size(); ++i) {
        const bool isCentered = centersLastRow && i >= members.size() - leftOver;
        // Seven children in three columns leave 1 over, which moves by one column; eight leave 2,
        // which move by half a column. With a full last row nothing is left over and no child
        // counts as centred.
        const float column = i % columns + (isCentered ? (columns - leftOver) / 2.0f : 0);
        PlaceWithin(axis, members[i], {room.start + column * pitch, pitch - Spacing()});
    }
}

}  // namespace Engine
