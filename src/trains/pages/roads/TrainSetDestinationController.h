#pragma once

#include "engine/scene/Template.h"
#include "engine/ui/ListView.h"
#include "framework/core/Singleton.h"
#include "theme/PageFwd.h"

namespace Railway {

enum class TopScrollerOp {
    FirstOpen,  ///< As `Open`, for a record whose lists may lack a road or a train.
    Confirm,    ///< Writes the working lists to the record.
    Open        ///< Copies the record's lists.
};

/// The road strip: a page of trains for each unlocked road, turned by a swipe or an arrow. It holds the working copy of
/// the roads' lists of trains.
class TrainSetDestinationController : public Singleton<TrainSetDestinationController>,
                                      public ListSource,
                                      public DragHandler {
public:
    static constexpr int kSlotsPerRoad = 24;

    View BuildLayout();
    /// The roads' titles with the arrows beside them, which page together with this strip.
    View BuildTitleBar();

    void LoadData(TopScrollerOp op);
    void JumpToCell(int cellIndex);

    /// The position of the road in view.
    int NowIndex() const { return nowIndex; }
    /// Before a load.
    void ReturnToFirstRoad() { nowIndex = 0; }
    const std::vector<int>& TrainsOn(int roadIndex) const { return _onRoadsTrains.at(roadIndex); }
    /// These work on the road in view. False if it is full, or does not have the train.
    bool PutOnRoad(int trainId);
    bool TakeOffRoad(int trainId);
    bool EarnsBonus(int trainId) const;
    /// Negative if `a` goes before `b`: first those that earn the bonus, then those on the timetable, then the better.
    int CompareTrainsForRoad(int a, int b) const;
    void SortForRoad(std::vector<int>& trainIds) const;

    int GetNumberOfCells() override { return MaxDataElements; }
    float GetCellViewSize(int) override { return cellHeight; }
    ListCell& GetCellView(ListView& list, int dataIndex) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    static constexpr float snapTweenTime = 0.3f;
    static constexpr Easing snapTweenType = Easing::OutCubic;

    void OnCreate() override;
    void CopyFromRecord();
    void AddUnlistedTrains();
    void WriteToRecord();
    void OnLeftClick();
    void OnRightClick();
    void TurnPage(int step);
    void RefreshSwitchBtn();

    Handle<ListView> levelScroller, roadScroller;
    TemplateRef roadPageTemplate{"TrainSetDestinationCellView"};
    Handle<Button> leftBtn, leftBtn2, rightBtn, rightBtn2;
    Handle<Image> leftBtnImage, rightBtnImage;
    Handle<Animator> animLeftBtn2, animRightBtn2;
    float cellHeight = 100;  // Along the strip, so a page's width.

    std::vector<std::vector<int>> _onRoadsTrains;
    int nowIndex = 0;
    int MaxDataElements = 0;
    bool _isDragging = false;
    Vector2 _dragStartPosition;
};

}  // namespace Railway
