/*
 * Builds the tasks page and the rows in it. The page makes one TaskItem for each slot, up to and
 * including the ad slot, and binds them into taskItems, which OnOpen walks by slot. A row is built
 * with all its alternatives, both bars and both buttons, and ShowProgress later picks which of
 * them show. Only the countdown is settled at building, by the flag given to the constructor.
 */
#include "services/tasks/TaskManager.h"
#include "theme/Theme.h"
#include "ui/shop/tasks/TaskItem.h"
#include "ui/shop/tasks/TaskPage.h"

namespace Railway {
using namespace Theme;

View TaskPage::BuildLayout() {
    const auto row = [this](int slot) {
        // The comparison is the constructor's hasCountDown, so it is true for the ad slot's row
        // alone.
        return Widget<TaskItem>(slot == TaskManager::kAdSlot).Bind(taskItems).Then([slot](SceneObject& object) {
            object.SetName("task" + std::to_string(slot));
        });
    };
    View allDone = Column(Icon("haoping_th_2", 288).Bobbing(), Paragraph("Task_AllDone", kHeading)).Pad(48, 24);
    // The ad slot is the last one, hence the + 1: with normal tasks in slots 0 to 2 and the ad
    // task in 3, four rows are made.
    View rows = Column(allDone.Bind(allTaskDoneDesc, "allTaskDoneDesc"), Repeat(TaskManager::kAdSlot + 1, row));
    return Showcase(Panel(Row(Icon("icon_tasks", 96), Title("Task_Title")), rows.Gap(18).Clipped(),
                          CloseButton().Bind(closeBtn, "closeBtn"))
                        .Width(kPageSize.x - 4 * kStep),
                    OutsideButton().Bind(bgCloseBtn, "bgCloseBtn"));
}

View TaskItem::BuildLayout() {
    // The resting color tells the ad row from the others, while the highlight is common to both.
    // They are kept as members because each refresh chooses between them.
    normalBgColor = hasCountDown ? Color::Hex(0xE4F0FF) : kWhite;
    highlightBgColor = Color::Hex(0xE2F8D5);

    View subject = Stack(Icon("freeAds_big", 138).Bind(subjectIcon),
                         Icon("icon_check", 66).CenterOn(kTopLeft, {18, -18}).Bind(statusFlag, "statusFlag"))
                       .On("round_24", kInk.WithAlpha(0.08f))
                       .Size(168);
    // A normal row gets an empty view and leaves countDownText unbound. RefreshAdTask uses that
    // label unchecked, so the ad slot's row must be built with the countdown.
    View countDown = hasCountDown ? Value(kTiny).Arrange(Align::End).Bind(countDownText, "countDownText") : View();
    View desc = Paragraph({}, kBody.Sized(36)).Arrange(Align::Start).GrowX().Bind(descText, "descText");
    // The icon is 78 wide and centered 30 from the left edge, so it reaches to 30 + 39 = 69. The
    // left padding of 72 keeps the number clear of it.
    View reward = Row(Icon({}, 78).CenterOn(kLeftSide, {30, 0}).Bind(rewardIcon),
                      Value(kNumber.Sized(36)).GrowX().Bind(rewardDescText, "rewardDescText"))
                      .On("pill", kInk)
                      .Pad({72, 0, 18, 0})
                      .Height(60)
                      .MinWidth(180)
                      .NoGrow();
    View details = Column(Row(std::move(desc), std::move(countDown)).MinHeight(90),
                          Row(std::move(reward), Row(BuildButtons()).GrowX()).Gap(18).Height(kTouchSize));
    View card = Row(std::move(subject), details.Gap(6).GrowX()).On("raised_card").Gap(24).Pad({24, 30, 24, 18});
    // The card slides within a place that the list keeps for it.
    return Stack(View("Place").Height(258), card.Cover().Bind(bgImage).Bind(bgRect, "bgRect"));
}

View TaskItem::BuildButtons() {
    constexpr float kButtonWidth = 204;
    // Both fills go into progressFills, so one loop can set them. The captions keep handles of
    // their own, because ShowProgress shows and hides each bar through its caption.
    const auto bar = [this](Handle<Label>& caption, const char* name, float textSize) {
        return ProgressBar(BarFill(kGo).Bind(progressFills),
                           Value(kNumber.Sized(textSize).Outlined()).Bind(caption, name), 48);
    };
    // The whole row is bound as btnsItem, so a claim can hide bars and buttons together until the
    // new task is in. The reclaim button is at least 1.5 * 204 = 306 wide, as it stands there
    // without a bar.
    return Row(bar(progressDescText, "progressDescText", 34), bar(progressDescTextSmall, "progressDescTextSmall", 30),
               SmallTextButton(Blue, "Task_Go").MinWidth(kButtonWidth).Bind(jumpBtn, "jumpBtn"),
               SmallButton(Green, Text("Common_Button_Receive", CaptionStyle(Green, 40)).Bind(reclaimDescText))
                   .MinWidth(1.5f * kButtonWidth)
                   .Shining()
                   .Bind(reclaimBtn, "reclaimBtn"))
        .Gap(18)
        .Arrange(Align::End)
        .GrowX()
        .Bind(btnsItem, "btnsItem");
}

}  // namespace Railway
