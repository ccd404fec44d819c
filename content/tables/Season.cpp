/*
 * Builds the season table from a fixed list of free and paid rewards. A level's number is its
 * place in the list, and its stars follow from that number. Cash is the one reward that depends on
 * the playthrough: it is valued at the step a player should have reached by that level, so it
 * keeps up with income.
 */
#include "content/tables/Rewards.h"

namespace Content::Design {
namespace {

using enum SeasonRewardType;

struct Reward {
    SeasonRewardType type;
    /// For cash, in ordinary upgrades; for a train, its id.
    int amount;
};

struct Level {
    Reward free;
    Reward paid;
};

// clang-format off
constexpr Level kLevels[] = {
    {{Cash, 3},            {Train, 208}},
    {{Diamond, 10},        {Diamond, 60}},
    {{KeyCommon, 1},       {KeyRare, 1}},
    {{AdTicket, 1},        {Cash, 12}},
    {{Cash, 3},            {OfflineDuration, 1}},
    {{KeyCommon, 2},       {AdTicket, 5}},
    {{Diamond, 10},        {Diamond, 80}},
    {{Cash, 4},            {KeyRare, 2}},
    {{AdTicket, 2},        {Cash, 15}},
    {{Train, 203},         {SpBuilding, 1}},
    {{Cash, 4},            {Diamond, 80}},
    {{KeyCommon, 2},       {AdTicket, 8}},
    {{Diamond, 15},        {KeyRare, 2}},
    {{Cash, 4},            {Cash, 18}},
    {{KeyRare, 1},         {Train, 304}},
    {{AdTicket, 2},        {Diamond, 100}},
    {{Cash, 5},            {KeyEpic, 1}},
    {{Diamond, 20},        {AdTicket, 10}},
    {{KeyCommon, 3},       {Cash, 20}},
    {{OfflineDuration, 1}, {OfflineDuration, 2}},
    {{Cash, 5},            {Diamond, 120}},
    {{AdTicket, 3},        {KeyRare, 3}},
    {{Diamond, 25},        {Cash, 25}},
    {{Cash, 6},            {AdTicket, 12}},
    {{KeyRare, 2},         {KeyEpic, 2}},
    {{AdTicket, 3},        {Diamond, 150}},
    {{Diamond, 30},        {Cash, 30}},
    {{Cash, 8},            {KeyRare, 4}},
    {{KeyEpic, 1},         {Diamond, 200}},
    {{Train, 301},         {Train, 402}},
};
// clang-format on

/// The purchases that a player makes while earning a level.
constexpr int kStepsPerLevel = 16;

// The division drops the fraction: level 1 gives 1 + 2 + 0 = 3, level 4 gives 1 + 8 + 2 = 11 and
// level 30 gives 1 + 60 + 112 = 173.
int StarsFor(int level) {
    return 1 + 2 * level + level * level / 8;
}

}  // namespace

void AddSeason(TableSet& tables, const Playthrough& playthrough) {
    for (int level = 1; const auto& [free, paid] : kLevels) {
        const auto count = [&](const Reward& reward) {
            // Level 1 is valued 16 steps after the season opens, level 2 after 32. Where the
            // playthrough ends sooner, CashFor uses the income of its last moment.
            if (reward.type == Cash) return CashFor(playthrough, kSeasonStep + level * kStepsPerLevel, reward.amount);
            // A train's amount is its id, so it must not pass for a count. The id goes into a
            // column of its own, which is 0 for all other rewards.
            return reward.type == Train ? 1 : reward.amount;
        };
        const auto term = [](const Reward& reward) { return "SeasonReward_" + NameOf(reward.type); };
        const auto train = [](const Reward& reward) { return reward.type == Train ? reward.amount : 0; };
        // The fourth column marks every fifth level and those whose paid reward is a train. With
        // this list these are 1, 5, 10, 15, 20, 25 and 30.
        tables.season.push_back({level, level, StarsFor(level), level % 5 == 0 || paid.type == Train,  //
                                 free.type, count(free), term(free), train(free),                      //
                                 paid.type, count(paid), term(paid), train(paid)});
        ++level;
    }
}

}  // namespace Content::Design
