#pragma once

#include "services/tutorial/steps/NoviceStepBase.h"

// The steps that take place in the station.
namespace Railway {

class QueueCountDownItem;
class StarItem;

/// Waits until a train has taken its passengers in and left.
class NoviceStepBoarding : public NoviceStepBase {
public:
    void Execute() override;

private:
    void OnUpdate() override;

    bool isBoarding = false;
};

/// Has the player collect the facility's latest star. Without one it goes on.
class NoviceStepClickStar : public NoviceStepBase {
public:
    void Execute() override;
    void PostExecute() override;

    int facilityId = 0;

private:
    Routine Run();

    Handle<StarItem> starItem;
};

/// Has the player tap a district, and opens its page. The hole lies over the marker of an empty plot, and otherwise
/// stays where the step's rectangle is. Without a district (id 0) the tap opens nothing.
class NoviceStepDistrict : public NoviceStepBase {
public:
    void Execute() override;
    void PostExecute() override;

    int districtId = 0;

private:
    void OnUpdate() override;
};

/// Points at the dial of the counter that serves the first passenger, until that wait is over. Each tap shortens it.
class NoviceStepQueueCountDown : public NoviceStepBase {
public:
    void Execute() override;
    void PostExecute() override;

private:
    Routine Run();

    Handle<QueueCountDownItem> queueCountDownItem;
};

/// Stops or starts the clock and the arrivals, beyond the end of the tutorial.
class NoviceStepSetFlag : public NoviceStepBase {
public:
    void Execute() override;

    bool SetGameTime = false;
    bool GameTimePause = false;
    bool SetEntranceCanSpawn = false;
    bool EntranceCanSpawn = false;
};

/// Brings passengers in at one point of a facility.
class NoviceStepSpawnPassenger : public NoviceStepBase {
public:
    void Execute() override;

    int facilityId = 0;
    int count = 0;
};

/// Leaves a star at a facility, if the season's rules allow one.
class NoviceStepSpawnStars : public NoviceStepBase {
public:
    void Execute() override;

    int facilityId = 0;
};

}  // namespace Railway
