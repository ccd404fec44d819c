/*
 * Checks how tasks are dealt into slots, measured and announced. Tests put table indices into the
 * record's slots, call Init and then change progress in one of two ways: AddStatics for counted
 * events, or direct changes to facilities, districts and trains, from which the value is read. The
 * ad task has a slot of its own and moves through its table by the clock.
 */
#include "services/tasks/TaskManager.h"
#include "tests/services/ServicesTest.h"

namespace Railway {
namespace {

class Tasks : public ServicesTest {
protected:
    static TaskManager& Manager() { return TaskManager::Instance(); }

    /// The index of the first task from `from` on that passes the test.
    static int Find(const std::function<bool(const TaskData&)>& test, int from = 0) {
        while (!test(TableManager::TbTasks()[from])) ++from;
        return from;
    }
    // There must be a match at or after `from`, since the search stops only when it finds one.
    static int Find(TaskType type, int from = 0) {
        return Find([=](const TaskData& task) { return task.taskType == type; }, from);
    }
    // Slots left at -1 hold no task, so they cannot add to the number of completed ones. Init
    // comes after the record is set, so that the manager starts from these indices.
    static void StartWith(int first, int second = -1, int third = -1) {
        Record().CurTaskIndex = {{0, first}, {1, second}, {2, third}};
        Manager().Init();
    }
    /// Sets the first `count` of the facilities that the task is about.
    static void Raise(const TaskData& task, int count, int level) {
        const int district = TableManager::TbDistricts().GetDataByType(task.districtType)->Id;
        // The count falls with each facility and the rest are set to 0, so nothing remains from an
        // earlier call. With three facilities, a count of 2 and level 5, the levels become 5, 5
        // and 0.
        for (const int id : TableManager::TbFacilities().GetFacilityIds(task.facilityType))
            SetLevel(district, id, count-- > 0 ? level : 0);
    }
};

TEST_F(Tasks, AreHandedOutInOrderUntilTheTableIsUsedUp) {
    Manager().Init();
    EXPECT_EQ(Manager().GetCurTaskIndex(2), 2);
    // Init has dealt tasks 0 to 2, so the next is 3. The slots alternate between 0 and 1 to show
    // that the order follows the table and not the slot.
    for (int index = 3; index < Manager().NormalTaskMaxCount(); ++index)
        ASSERT_EQ(Manager().GetNextNormalTaskIndex(index % 2), index);
    // With the table used up each slot gets -1. The check before each step shows that the tasks
    // are not all done while even one slot still holds one.
    for (const int slot : {0, 1, 2}) {
        EXPECT_FALSE(Manager().IsAllNormalTaskDone());
        EXPECT_EQ(Manager().GetNextNormalTaskIndex(slot), -1);
    }
    EXPECT_TRUE(Manager().IsAllNormalTaskDone());
    EXPECT_EQ(Manager().HasCompletedTask(), 0);
    EXPECT_EQ(Manager().GetNormalTaskDesc(-1), "");
}

TEST_F(Tasks, EventsGoToTheOldestUnfinishedTaskAndItsCounterDoesNotOverflow) {
    const int older = Find(TaskType::CashRevenue);
    const int newer = Find(TaskType::CashRevenue, older + 1);
    // The older task sits in the later slot, so a manager that went by slot order would credit the
    // wrong one.
    StartWith(newer, older);
    // No current task counts passengers, so these 7 must not show up in the 5 below.
    Manager().AddStatics(7, TaskType::PassengerCount);
    Manager().AddStatics(5, TaskType::CashRevenue);
    EXPECT_EQ(Manager().GetCurNormalTaskValue(older), 5);
    EXPECT_EQ(Manager().HasCompletedTask(), 0);

    // The counter already holds 5, so a plain sum would overflow; it has to stop at the largest
    // int.
    Manager().AddStatics(std::numeric_limits<int>::max(), TaskType::CashRevenue);
    EXPECT_EQ(Manager().GetCurNormalTaskValue(older), std::numeric_limits<int>::max());
    EXPECT_EQ(Manager().GetCurNormalTaskValue(newer), 0) << "nothing carries over";
    EXPECT_EQ(Manager().HasCompletedTask(), 1);
    EXPECT_TRUE(Manager().GetShowTipFlag(1));

    // The older task is full now, so the same kind of event goes to the newer one.
    Manager().AddStatics(3, TaskType::CashRevenue);
    EXPECT_EQ(Manager().GetCurNormalTaskValue(newer), 3);
}

TEST_F(Tasks, FacilityTasksAreMeasuredByLevelsAndAnnouncedOnlyByTheirOwnFacilities) {
    for (const TaskType type :
         {TaskType::FacilityUpdate, TaskType::BuildFacilityCount, TaskType::FacilityUpdateMulti}) {
        SCOPED_TRACE(NameOf(type));
        const int index = Find(type);
        const TaskData& task = *Manager().GetNormalTaskData(index);
        StartWith(index);
        // The two near misses come first: enough facilities that are one level too low, then the
        // right level with one facility too few. Only both together complete the task.
        Raise(task, task.TargetCount, task.TargetLevel - 1);
        EXPECT_EQ(Manager().HasCompletedTask(), 0);
        Raise(task, task.TargetCount - 1, task.TargetLevel);
        EXPECT_EQ(Manager().HasCompletedTask(), 0);
        Raise(task, task.TargetCount, task.TargetLevel);
        EXPECT_EQ(Manager().HasCompletedTask(), 1);

        // The task is already complete, but a check that names no facility leaves the tip off. It
        // takes the task's own district and facility types to raise it.
        Manager().CheckShowTaskPopUp();
        EXPECT_FALSE(Manager().GetShowTipFlag(0));
        Manager().CheckShowTaskPopUp(task.districtType, task.facilityType);
        EXPECT_TRUE(Manager().GetShowTipFlag(0));
    }
}

TEST_F(Tasks, MainBuildingCountsOnceItsBuildIsOver) {
    const int index = Find([](const TaskData& task) { return task.facilityType == FacilityType::SupermarketMainBody; });
    DistrictRecordData& market = Record().GetDistrictRecordDataByID(5001);
    market.SetFacilityLevel(50001, 1);
    market.districtState = DistrictState::Building;
    // The level is 1 from the start of the build, so the level alone is not enough: the district
    // must have left the Building state.
    EXPECT_EQ(Manager().GetCurNormalTaskValue(index), 0);
    market.districtState = DistrictState::Operating;
    EXPECT_EQ(Manager().GetCurNormalTaskValue(index), 1);
}

TEST_F(Tasks, TimetableTaskCountsItsOwnPlatform) {
    const int index = Find([](const TaskData& task) { return task.LineId == 1; });
    for (const auto& [id, platformIndex] : {std::pair{101, 0}, {102, 1}, {103, 0}}) {
        Record().GetTrainRecordDataByID(id).isOnTimeTable = true;
        Record().GetTrainRecordDataByID(id).platformIndex = platformIndex;
    }
    EXPECT_EQ(Manager().GetCurNormalTaskValue(index), 2);
}

TEST_F(Tasks, AdTaskMovesOnByOneRowHoweverLongThePlayerWasAway) {
    StartWith(-1);
    // More videos than the task needs; the value stops at the target.
    for (int video = 0; video < 10; ++video) Manager().AddStatics(1, TaskType::AdTask);
    EXPECT_EQ(Manager().GetCurAdTaskValue(), Manager().GetMaxAdTaskValue(0));
    EXPECT_EQ(Manager().HasCompletedTask(), 1);
    // A claimed task stays in place until its time is over but no longer counts as completed.
    Record().IsCurAdTaskClaimed = true;
    EXPECT_EQ(Manager().HasCompletedTask(), 0);

    // The frames after the jump give the manager a chance to notice the new time.
    const auto after = [&](TimeSpan away) {
        DeviceClock::Advance(away);
        RunFrames(3);
        return Record().AdTaskIndex;
    };
    EXPECT_EQ(after(6h - 1min), 0);
    // 48 hours would be eight periods of 6, yet the index moves by one. The next period starts at
    // that move, as the two steps below show: 5:59 hours change nothing, one more minute does.
    EXPECT_EQ(after(48h), 1);
    EXPECT_EQ(Manager().GetCurAdTaskValue(), 0);
    EXPECT_FALSE(Record().IsCurAdTaskClaimed || Manager().GetShowTipFlag(TaskManager::kAdSlot));
    EXPECT_EQ(after(6h - 1min), 1);
    EXPECT_EQ(after(1min), 2);

    // The index is already 2, so this many turns would run past the table. It stays at the last
    // row.
    for (int row = 0; row < Manager().AdTaskMaxCount(); ++row) after(6h);
    EXPECT_EQ(Record().AdTaskIndex, Manager().AdTaskMaxCount() - 1);
}

TEST_F(Tasks, EveryTaskHasAWholeTextAndATarget) {
    for (int index = 0; index < Manager().NormalTaskMaxCount(); ++index) {
        // Braces left in the text would mean a placeholder that was not filled, and an empty text
        // fails too.
        EXPECT_THAT(Manager().GetNormalTaskDesc(index), testing::MatchesRegex("[^{}]+")) << index;
        EXPECT_GT(Manager().GetMaxNormalTaskValue(index), 0) << index;
    }
    EXPECT_THAT(Manager().GetAdTaskDesc(0), testing::HasSubstr(std::to_string(Manager().GetMaxAdTaskValue(0))));
    EXPECT_THAT(TakeWarnings(), testing::IsEmpty());
}

TEST_F(Tasks, ATextWritesItsTargetAsTheProgressDoes) {
    const int index = Find(
        [](const TaskData& task) { return task.taskType == TaskType::CashRevenue && task.TargetCount >= 1'000'000; });
    // The same number that progress is measured against, in plain digits. A target of 1000000 must
    // read "Earn 1000000 cash", neither grouped nor shortened.
    const std::string target = std::to_string(Manager().GetMaxNormalTaskValue(index));
    EXPECT_EQ(Manager().GetNormalTaskDesc(index), "Earn " + target + " cash");
}

}  // namespace
}  // namespace Railway
