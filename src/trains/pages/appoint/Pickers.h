#pragma once

#include "engine/scene/Template.h"
#include "engine/ui/ListView.h"
#include "theme/PageFwd.h"

namespace Railway {

/// A wheel of choices that settles with one in its middle. A tap on another turns it there.
class SnappingList : public Component, public ListSource {
public:
    static constexpr float cellHeight = 108;

    View BuildLayout();
    /// The choice in the middle, as of the last time that the wheel came to rest.
    int NowIndex() const { return nowIndex; }
    void TurnTo(int dataIndex);
    void RefreshActiveCells() { Scroller->RefreshActiveCells(); }

    int GetNumberOfCells() override { return numberOfCells; }
    float GetCellViewSize(int) override { return cellHeight; }
    ListCell& GetCellView(ListView& list, int dataIndex) override;

protected:
    explicit SnappingList(TemplateRef cellTemplate) : cellTemplate(std::move(cellTemplate)) {}
    /// Starts over at the first choice.
    void Reload(int count);
    virtual void OnChosen() = 0;

private:
    void OnCreate() override;
    void SnapCallback(int dataIndex);

    TemplateRef cellTemplate;
    Handle<ListView> Scroller;
    int numberOfCells = 0;
    int nowIndex = 0;
};

/// A row of a `SnappingList`.
class SnappingItem : public ListCell {
protected:
    Handle<Button> button;

private:
    void OnCreate() override;
};

/// Picks the hour of departure.
class ClockTimeController : public SnappingList {
public:
    ClockTimeController() : SnappingList({"ClockTimeItem"}) {}
    void LoadData();

    /// The road that the hours are judged for.
    int roadId = -1;

private:
    void OnChosen() override;
};

class ClockTimeItem : public SnappingItem {
public:
    View BuildLayout();
    void RefreshCellView() override;
    /// The picture of what keeps a train of this road from leaving at this hour; null if nothing does.
    static const char* ObstacleAt(int hour, int roadId);

private:
    Handle<Label> timeText;
    Handle<Image> limitImage;
};

/// Picks one of the open roads.
class DestinationController : public SnappingList {
public:
    DestinationController() : SnappingList({"DestinationItem"}) {}
    void LoadData();

private:
    void OnChosen() override;
};

class DestinationItem : public SnappingItem {
public:
    View BuildLayout();
    void RefreshCellView() override;

private:
    Handle<Image> PerkIcon;
    Handle<Label> nameText, ticketPriceText;
};

}  // namespace Railway
