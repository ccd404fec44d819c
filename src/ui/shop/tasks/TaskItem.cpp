/*
 * Drives one row of the tasks page, from showing a task's progress to paying its reward. Init ties
 * the row to a slot, and OnUpdate then refreshes it from TaskManager while enableAutoFresh is set.
 * A claim clears that flag and sends the reward icons flying; when they are done, the reward is
 * paid, the record is saved and the row slides out, and midway it loads the new task and sets the
 * flag again. The slot decides between a normal task and the ad task, which differ in their data,
 * look and way of recording a claim.
 */
#include "ui/shop/tasks/TaskItem.h"

#include "data/record/RecordManager.h"
#include "data/tables/TableManager.h"
#include "framework/core/MLog.h"
#include "services/analytics/AnalyticsUtil.h"
#include "services/tasks/TaskManager.h"
#include "theme/PageKit.h"
#include "ui/common/FlyItemManager.h"
#include "ui/shop/KeyReward.h"
#include "ui/shop/tasks/TaskPage.h"

namespace Railway {
namespace {

// The defaults stand for a type that LookOf does not know: no icon, a transparent color, and a
// flyCount of 0, on which OnReclaimClick pays at once without a flight.
struct RewardLook {
    const char* icon = "";
    Color color{0, 0, 0, 0};
    FlyItemType flyType{};
    int flyCount = 0;
};

// The number of flying icons depends on the type alone, not on the amount: 500 cash and 5 cash
// both send eight, and a key reward sends one.
RewardLook LookOf(TaskRewardType type) {
    const UIConfig& config = UIConfig::Instance();
    switch (type) {
        case TaskRewardType::Cash: return {"propertyMoney", {0.18f, 1, 0.27f, 1}, FlyItemType::Cash, 8};
        case TaskRewardType::Diamond: return {"gemIcon", {0, 0.87f, 1, 1}, FlyItemType::Diamond, 8};
        case TaskRewardType::KeyCommon: return {"key1", config.KeyColorSilvery, FlyItemType::KeyNormal, 1};
        case TaskRewardType::KeyRare: return {"key2", config.KeyColorPurple, FlyItemType::KeyRare, 1};
        case TaskRewardType::KeyEpic: return {"key3", config.KeyColorGold, FlyItemType::KeyEpic, 1};
    }
    return {};
}

/// The sprite of what a task is about.
std::string_view SubjectOf(const TaskData& task) {
    switch (task.taskType) {
        case TaskType::RateUpdate: return "icon_rating";
        case TaskType::PassengerCount: return "icon_passenger";
        case TaskType::CashRevenue: return "shop_cash_1";
        case TaskType::TrainPlanCount: return "icon_timetable";
        // Types not listed above take the icon from the table row of their facility type.
        default: return TableManager::TbFacilities().GetDataByType(task.facilityType).IconName;
    }
}

}  // namespace

void TaskItem::OnCreate() {
    reclaimBtn->onClick.Add(*this, &TaskItem::OnReclaimClick);
    jumpBtn->onClick.Add(*this, &TaskItem::OnJumpToClick);
}

void TaskItem::Init(int slot, TaskPage& page) {
    // The sequence is kept when it completes, so it is normally built on the first opening and
    // found alive on later ones.
    if (!sequence.IsAlive()) BuildSequence();
    slotIndex = slot;
    taskPage = page;
    RefreshState();
}

void TaskItem::OnUpdate() {
    if (enableAutoFresh) RefreshState();
}

void TaskItem::RefreshState() {
    taskIndex = TaskManager::GetCurTaskIndex(slotIndex);
    const bool isAdTask = slotIndex == TaskManager::kAdSlot;
    // A slot whose index has no row in the table has no task to show, and the row hides itself.
    // This must come first, because GetReward and RefreshNormalTask dereference that row
    // unchecked.
    if (!isAdTask && !TaskManager::GetNormalTaskData(taskIndex)) return SetActive(false);

    const Reward reward = GetReward();
    rewardIcon->SetSprite(GetRewardIcon(reward.type));
    rewardDescText->SetColor(GetRewardDescColor(reward.type));
    rewardDescText->SetText(std::to_string(reward.count));
    isAdTask ? RefreshAdTask() : RefreshNormalTask();
}

void TaskItem::RefreshNormalTask() {
    descText->SetText(TaskManager::GetNormalTaskDesc(taskIndex));
    subjectIcon->SetSprite(UIConfig::Instance().GetSpriteByName(SubjectOf(*TaskManager::GetNormalTaskData(taskIndex))));
    const bool isDone = ShowProgress(TaskManager::GetCurNormalTaskValue(taskIndex),
                                     TaskManager::GetMaxNormalTaskValue(taskIndex), TaskManager::CanJumpTo(taskIndex));
    bgImage->SetColor(isDone ? highlightBgColor : normalBgColor);
}

void TaskItem::RefreshAdTask() {
    const bool isClaimed = RecordManager::Data().IsCurAdTaskClaimed;
    descText->SetText(TaskManager::GetAdTaskDesc(taskIndex));
    const bool isDone =
        ShowProgress(TaskManager::GetCurAdTaskValue(), TaskManager::GetMaxAdTaskValue(taskIndex), false);
    // The highlight calls for a claim, so it goes out once the ad task is claimed. The reclaim
    // button stays visible then, but disabled and captioned as completed.
    bgImage->SetColor(isDone && !isClaimed ? highlightBgColor : normalBgColor);
    countDownText->SetText(Loc::GetText("Task_Txt_TaskCD") + " " +
                           UIManager::GetColorStrByStyle(TaskManager::GetAdTaskCountDown(), "ColorRed"));
    reclaimDescText->SetText(Loc::GetText(isClaimed ? "Common_Button_Completed" : "Common_Button_Receive"));
    reclaimBtn->SetInteractable(!isClaimed);
}

// Leaves one of three pictures: done shows the check mark and the reclaim button, unfinished with
// a jump shows the small bar and the jump button, and unfinished without one shows the large bar
// alone.
bool TaskItem::ShowProgress(int progress, int target, bool canJump) {
    const bool isDone = progress >= target;
    statusFlag->SetActive(isDone);
    reclaimBtn->SetActive(isDone);
    jumpBtn->SetActive(!isDone && canJump);
    // The parent is switched and not the label, so that the whole bar goes with its caption.
    progressDescTextSmall->Object().Parent()->SetActive(!isDone && canJump);
    progressDescText->Object().Parent()->SetActive(!isDone && !canJump);

    const std::string text = fmt::format("{}/{}", progress, target);
    progressDescText->SetText(text);
    progressDescTextSmall->SetText(text);
    // Both bars are filled, whichever shows. 2 of 5 gives 0.4, and 7 of 5 counts as done and gives
    // 1. A task at 0 of 0 is done as well, and so skips the division.
    for (const auto& fill : progressFills)
        fill->SetFillAmount(isDone ? 1 : static_cast<float>(progress) / static_cast<float>(target));
    return isDone;
}

TaskItem::Reward TaskItem::GetReward() const {
    // Generic, so that it takes a row of either table, as both have a RewardType and a
    // RewardValue.
    const auto rewardOf = [](const auto* row) { return Reward{row->RewardType, row->RewardValue}; };
    return slotIndex == TaskManager::kAdSlot ? rewardOf(TaskManager::GetAdTaskData(taskIndex))
                                             : rewardOf(TaskManager::GetNormalTaskData(taskIndex));
}

const Sprite* TaskItem::GetRewardIcon(TaskRewardType rewardType) {
    return UIConfig::Instance().GetSpriteByName(LookOf(rewardType).icon);
}

Color TaskItem::GetRewardDescColor(TaskRewardType rewardType) {
    return LookOf(rewardType).color;
}

void TaskItem::OnJumpToClick() {
    PlayClickSound();
    taskPage->OnJumpToClick(taskIndex);
}

void TaskItem::OnReclaimClick() {
    // Tests and clears the flag in one step: the first tap finds true and goes on, while another
    // one before the new task is loaded finds false and stops here.
    if (!std::exchange(enableAutoFresh, false)) return;
    PlaySound(&AudioConfig::TaskComplete);
    btnsItem->SetActive(false);
    adTaskEnd = RecordManager::Data().NextAdTaskFreshTime;

    // Read at the tap and carried by value through the flight, so what is paid is what the row
    // showed.
    const Reward reward = GetReward();
    const RewardLook look = LookOf(reward.type);
    if (look.flyCount == 0) return OnItemFlyDone(reward);
    FlyItemManager::Instance().FlyFromWorldPos(look.flyType, rewardIcon->Object().Position(), look.flyCount,
                                               WhileAlive(*this, [this, reward] { OnItemFlyDone(reward); }));
}

// Pays first, then moves the record on, and saves once for both. The slide comes last, since its
// middle step already reads the new task.
void TaskItem::OnItemFlyDone(Reward reward) {
    AddReward(reward.type, reward.count);
    RecordData& record = RecordManager::Data();
    // A normal slot moves on to its next task. The ad task is marked as claimed only if its
    // renewal time is still the one kept at the claim. If it differs, another ad task has come in
    // during the flight, and the mark would take away that one's reward.
    if (slotIndex != TaskManager::kAdSlot)
        TaskManager::Instance().GetNextNormalTaskIndex(slotIndex);
    else if (record.NextAdTaskFreshTime == adTaskEnd)
        record.IsCurAdTaskClaimed = true;
    RecordManager::Save();
    sequence.Restart();
}

void TaskItem::AddReward(TaskRewardType rewardType, int count) {
    using Key = StoreConfig::KeyType;
    // A count of zero or less pays nothing, and is neither logged nor reported.
    if (count <= 0) return;
    MLog::Log("TaskItem", fmt::format("获得任务奖励：{} 数量：{}", Cfg::NameOf(rewardType), count));
    // Cash and diamonds are added to the record and reported here, while the three kinds of key go
    // through PayKeys. Saving is left to OnItemFlyDone.
    switch (rewardType) {
        case TaskRewardType::Cash:
            RecordManager::Data().AddCash(count);
            return AnalyticsUtil::VynResourceGet("obtain_cash_task", {.cash = count});
        case TaskRewardType::Diamond:
            RecordManager::Data().AddDiamond(count);
            return AnalyticsUtil::VynResourceGet("obtain_gem_task", {.gem = count});
        case TaskRewardType::KeyCommon: return PayKeys(Key::Normal, count, "obtain_key_task");
        case TaskRewardType::KeyRare: return PayKeys(Key::Rare, count, "obtain_key_task");
        case TaskRewardType::KeyEpic: return PayKeys(Key::Epic, count, "obtain_key_task");
    }
}

// The row leaves to the right with the old task and comes in from the left with the new one.
void TaskItem::BuildSequence() {
    // The distance is the offset to either side, and the time is that of one slide, so a full
    // change takes 0.6 seconds.
    constexpr float kAway = 1100, kSeconds = 0.3f;
    const auto slide = [this](float from, float to) {
        return Tween::Value(*this, from, to, kSeconds, [this](float x) { bgRect->SetAnchoredX(x); });
    };
    // The card goes from 0 to 1100, changes its content there, jumps to -1100 and comes back to 0.
    // It is built paused and kept when complete, so that each claim can play it again with
    // Restart.
    sequence = Sequence(*this)
                   .Append(slide(0, kAway))
                   .AppendCallback([this] {
                       // Called directly, because OnUpdate leaves the row alone until the flag is
                       // set on the next line.
                       RefreshState();
                       enableAutoFresh = true;
                       // Brings back the buttons that OnReclaimClick hid.
                       btnsItem->SetActive(true);
                   })
                   .Append(slide(-kAway, 0))
                   .InRealTime()
                   .KeepWhenComplete()
                   .Pause();
}

}  // namespace Railway
