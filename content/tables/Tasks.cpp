/*
 * Writes the task list by walking through the playthrough's moments in order. Purchases become
 * tasks, every one of a main body and the others at growing intervals, with timetable tasks at new
 * roads and platforms and a side task now and then. The position in the playthrough, `step`, is
 * shared by the methods and sets the size of goals and rewards. The number of tasks written so far
 * gives each its id and its turn in the cycle of rewards.
 */
#include <map>

#include "content/tables/Rewards.h"

namespace Content::Design {
namespace {

using enum TaskRewardType;

struct Reward {
    TaskRewardType type;
    int value;
};

/// The tutorial's purchases are a task each.
constexpr int kTutorialSteps = 3;
/// The two starting trains and that of the first chest.
constexpr int kStartingTrains = 3;
/// One task in this many asks for something else than a purchase.
constexpr int kSideTaskEvery = 4;
/// In ordinary upgrades.
constexpr int kLongestSideTask = 20;

/// Purchases from one facility task to the next.
int Stride(int step) {
    // Whole division: 2 at first, 3 from step 50, 4 from step 100.
    return 2 + step / 50;
}

class TaskWriter {
public:
    TaskWriter(std::vector<TaskData>& tasks, const Playthrough& playthrough) : tasks(tasks), playthrough(playthrough) {}

    void Write() {
        for (int due = 0; step < std::ssize(playthrough); ++step) {
            const Purchase& purchase = playthrough[step].purchase;
            // Recorded before the task is written, because AddFacilityTask counts this purchase
            // too.
            levels[purchase.facility] = purchase.level;
            if (purchase.IsMainBody()) {
                AddDistrictTask(purchase);
            } else if (step < kTutorialSteps || step >= due) {
                AddFacilityTask(purchase);
                // Only facility tasks move `due`. The one at step 2 sets it to 4, so step 3 gives
                // no facility task.
                due = step + Stride(step);
            }
            if (step == kTutorialSteps - 1) AddTimetableTask(1, kStartingTrains);
            // Asks for one more train with each road: the second road has index 1 and so asks for
            // 3 + 1 = 4.
            if (const Road& road = RoadAt(step); step > 0 && road.step == step)
                AddTimetableTask(1, kStartingTrains + static_cast<int>(&road - Roads().data()));
            // Looked at once per step. When the count is 8, the ninth task is a side task, but a
            // step that takes it from 7 to 9 passes over that turn.
            if (step >= kTutorialSteps && tasks.size() % kSideTaskEvery == 0) AddSideTask();
        }
        Add({.taskType = TaskType::RateUpdate, .TargetLevel = playthrough.back().rating}, {Diamond, 500});
    }

private:
    void Add(TaskData task, Reward reward) {
        task.Id = static_cast<int>(tasks.size()) + 1;
        task.RewardType = reward.type;
        task.RewardValue = reward.value;
        tasks.push_back(task);
    }

    Reward OrdinaryReward() const {
        // A prime, so that the rewards do not fall in step with the kinds of task.
        switch (tasks.size() % 7) {
            case 3: return {Diamond, 5 + step / 200 * 5};
            // Common keys until the third road opens, rare ones until the fifth, then epic, so
            // there must be at least five roads.
            case 6: return {step < Roads()[2].step ? KeyCommon : step < Roads()[4].step ? KeyRare : KeyEpic, 1};
            default: return {Cash, CashFor(playthrough, step, 0.8)};
        }
    }

    static TaskData Towards(const Purchase& purchase, TaskType type, int count) {
        return {.taskType = type,
                .districtType = purchase.district->type,
                .facilityType = purchase.facility->type,
                .TargetLevel = purchase.level,
                .TargetCount = count};
    }

    void AddDistrictTask(const Purchase& purchase) {
        // Indexed by level - 1, so a main body may have at most five levels here.
        constexpr Reward kByLevel[] = {{KeyRare, 1}, {KeyCommon, 1}, {KeyCommon, 2}, {KeyRare, 1}, {KeyEpic, 1}};
        Add(Towards(purchase, TaskType::FacilityUpdate, 1),
            step < kTutorialSteps ? Reward{Diamond, 10} : kByLevel[purchase.level - 1]);
        // The level of the boarding area serves as the number of the platform that gets its first
        // train.
        if (purchase.district->type == DistrictType::BoardingArea) AddTimetableTask(purchase.level, 1);
    }

    void AddFacilityTask(const Purchase& purchase) {
        int count = 0;
        // Counts the facilities of this type in the district that now stand at the level or above,
        // so that the goal includes those the player already has. If one ticket machine is given
        // and this purchase builds another, the task asks for 2.
        for (const Plan::Facility& other : purchase.district->facilities) {
            // Given facilities are never bought and so are missing from `levels`. The same holds
            // for a main body owned from the start, hence at least 1.
            const bool isGiven = purchase.level <= other.initLevel &&
                                 other.districtLevel <= std::max(1, levels[&purchase.district->MainBody()]);
            count += other.type == purchase.facility->type && (isGiven || levels[&other] >= purchase.level);
        }
        const TaskType type = count == 1            ? TaskType::FacilityUpdate
                              : purchase.level == 1 ? TaskType::BuildFacilityCount
                                                    : TaskType::FacilityUpdateMulti;
        Add(Towards(purchase, type, count), OrdinaryReward());
    }

    void AddTimetableTask(int platform, int trains) {
        Add({.taskType = TaskType::TrainPlanCount, .LineId = platform, .TargetCount = trains}, {KeyCommon, 1});
    }

    /// Each is met by playing on for about as long as the tasks beside it take.
    void AddSideTask() {
        // Reaches 4 purchases ahead at the start, 8 at step 100 and no more than 20 from step 400
        // on.
        const int ahead = std::min(2 * Stride(step), kLongestSideTask);
        switch (sideTasks++ % 3) {
            case 0:
                return Add({.taskType = TaskType::CashRevenue, .TargetCount = CashFor(playthrough, step, ahead)},
                           OrdinaryReward());
            case 1:
                // Rounded down to a multiple of 5, 63 to 60, so that the goal is met by the time
                // that step is reached.
                return Add({.taskType = TaskType::RateUpdate,
                            .TargetLevel = MomentAt(playthrough, step + ahead).rating / 5 * 5},
                           OrdinaryReward());
            default:
                const double gameDays = SecondsToSave(step) * ahead / (24 * kSecondsPerGameHour);
                // The expected riders over that time, rounded up to a full ten: 43.2 becomes 50.
                const int passengers = Engine::CeilToInt(RoadAt(step).riders * gameDays / 10) * 10;
                return Add({.taskType = TaskType::PassengerCount, .TargetCount = Rounded(passengers)},
                           OrdinaryReward());
        }
    }

    std::vector<TaskData>& tasks;
    const Playthrough& playthrough;
    /// The levels bought so far.
    std::map<const Plan::Facility*, int> levels;
    // A member and not a loop variable, because the methods that build tasks and rewards read it.
    int step = 0;
    int sideTasks = 0;
};

}  // namespace

void AddTasks(TableSet& tables, const Playthrough& playthrough) {
    // Expects an empty task list, since ids and the turns of rewards and side tasks follow from
    // its size.
    TaskWriter(tables.tasks, playthrough).Write();
    // The last one repeats for good.
    tables.adTasks = {
        {1, 2, Diamond, 10}, {2, 3, KeyCommon, 2}, {3, 4, Diamond, 20}, {4, 5, KeyRare, 1},
        {5, 6, Diamond, 30}, {6, 7, KeyRare, 2},   {7, 8, KeyEpic, 1},  {8, 8, Diamond, 40},
    };
}

}  // namespace Content::Design
