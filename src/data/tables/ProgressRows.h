#pragma once

// The rows that describe trains, tasks and the season. Fields named Idt... hold localization terms, and those named
// ...Icon sprite names.

#include <string>

#include "data/Fields.h"
#include "data/tables/Enums.h"
#include "engine/core/Math.h"

namespace Cfg::railway {

/// The id of the lowest quality; the others follow in order.
inline constexpr int kFirstQualityId = 1001;

struct TrainData {
    int Id = 0;
    std::string IdtName;
    std::string IdtDesc;
    int QualityId = 0;
    std::string PreviewIconName;
    std::string DetailIconName;
    std::string PrefabPath;
    std::string SmallModel;
    /// In the platform's own space.
    Engine::Vector3 HaltPosition;

    FIELDS(Id, IdtName, IdtDesc, QualityId, PreviewIconName, DetailIconName, PrefabPath, SmallModel, HaltPosition);
};

struct TrainRoadData {
    int Id = 0;
    /// Trains of this route category earn double here.
    int EliteId = 0;
    std::string PreviewIcon;
    std::string BackgroundColorIcon;
    std::string BackgroundIcon;
    std::string NodeTitleIcon;
    std::string PreviewDescIcon;
    std::string PureColorIcon;
    std::string IdtTypeName;
    std::string IdtName;
    int TicketPrice = 0;
    /// The station rating and the cash that it takes to open the road.
    int UnlockLevel = 0;
    int Cash = 0;

    FIELDS(Id, EliteId, PreviewIcon, BackgroundColorIcon, BackgroundIcon, NodeTitleIcon, PreviewDescIcon, PureColorIcon,
           IdtTypeName, IdtName, TicketPrice, UnlockLevel, Cash);
};

struct TrainQualityData {
    int Id = 0;
    QualityType qualityType{};
    /// A train's income factor is `InitBuff`, and `StarBuff` more for each star.
    float InitBuff = 0;
    float StarBuff = 0;
    std::string IdtName;
    int Weight = 0;
    std::string BgIcon;
    std::string AdditionBgIcon;
    std::string ArrorIcon;

    FIELDS(Id, qualityType, InitBuff, StarBuff, IdtName, Weight, BgIcon, AdditionBgIcon, ArrorIcon);
};

/// A route category.
struct TrainEliteData {
    int Id = 0;
    RoadType roadType{};
    std::string PreviewIcon;
    std::string PreviewDescIcon;
    std::string IdtTypeName;

    FIELDS(Id, roadType, PreviewIcon, PreviewDescIcon, IdtTypeName);
};

struct TaskData {
    int Id = 0;
    TaskType taskType{};
    DistrictType districtType{};
    FacilityType facilityType{};
    /// The platform of a timetable task, counted from 1.
    int LineId = 0;
    int TargetLevel = 0;
    int TargetCount = 0;
    TaskRewardType RewardType{};
    int RewardValue = 0;

    FIELDS(Id, taskType, districtType, facilityType, LineId, TargetLevel, TargetCount, RewardType, RewardValue);
};

struct AdTaskData {
    int Id = 0;
    int TargetCount = 0;
    TaskRewardType RewardType{};
    int RewardValue = 0;

    FIELDS(Id, TargetCount, RewardType, RewardValue);
};

struct SeasonData {
    int Id = 0;
    int Level = 0;
    /// The experience that it takes to reach this level from the one before.
    int Exp = 0;
    /// 1 highlights the paid reward.
    int SuperMark = 0;
    SeasonRewardType FreeRewardType{};
    int FreeRewardCount = 0;
    std::string FreeRewardDesc;
    int FreeTrainId = 0;
    SeasonRewardType PaidRewardType{};
    int PaidRewardCount = 0;
    std::string PaidRewardDesc;
    int PaidTrainId = 0;

    FIELDS(Id, Level, Exp, SuperMark, FreeRewardType, FreeRewardCount, FreeRewardDesc, FreeTrainId, PaidRewardType,
           PaidRewardCount, PaidRewardDesc, PaidTrainId);
};

}  // namespace Cfg::railway
