/*
 * Plays a train's visit as one sequence of tweens and callbacks, from the far end of the track to
 * the halt and out at the other end. The lengths of the steps come from minutes in GameConfig,
 * except for the departure, which takes a fixed time. The state belongs to the run and not to a
 * train, so trains that are launched together write the same value. The sequence ends by handing
 * the train back to TrainsManager.
 */
#include "world/platforms/TrainController.h"

#include "data/config/AudioConfig.h"
#include "data/config/GameConfig.h"
#include "data/tables/TableManager.h"
#include "engine/animation/Tween.h"
#include "framework/audio/AudioManager.h"
#include "trains/TrainsManager.h"
#include "world/platforms/PlatformController.h"

namespace Railway {
namespace {

// In a platform's space.
constexpr float kTrackEnd = 290;
constexpr float kTrackZ = -18;
/// The one platform whose track lies where the train's table row says.
constexpr int kFirstPlatformId = 120002;
constexpr float kDepartureSeconds = 6;

/// What all trains have in common. The durations are scaled seconds.
struct Visits {
    // With a GameTimeScale of 2, the span from minute 10 to minute 25 lasts 30 seconds. The
    // minutes have to be in order, or the duration turns negative.
    static float Between(int fromMinute, int toMinute) {
        return GameConfig::Instance().GameTimeScale * static_cast<float>(toMinute - fromMinute);
    }

    const GameConfig& config = GameConfig::Instance();
    // Counted from the start of the visit, unlike the three below, which follow one another.
    const float BoardingDuration = Between(config.TrainGetInTime, config.StopGetInPlatformTime);
    const float TrainGetInDuration = Between(config.TrainGetInTime, config.TrainHaltTime);
    const float TrainWaitingDuration = Between(config.TrainHaltTime, config.PassengerBoardingTime);
    const float PassengerBoardingDuration = Between(config.PassengerBoardingTime, config.TrainLeaveTime);
    TrainState state = TrainState::Idle;
};

void SetState(TrainState state) {
    PerRun<Visits>().state = state;
}

}  // namespace

TrainState TrainController::State() {
    return PerRun<Visits>().state;
}

void TrainController::Init(int newPlatformId, int newTrainId, SceneObject& model) {
    trainId = newTrainId;
    tbTrainData = &TableManager::TbTrains().GetById(trainId);
    trainModel = model;
    platformId = newPlatformId;
    platformController = PlatformController::Of(platformId);

    const Vector3 halt = HaltPosition();
    // Only x varies, so the train keeps to one straight line. The lambda refers to the local halt
    // and must not be used in a callback that runs after Init.
    const auto onTrack = [&](float x) { return platformController->TrackHaltPoint({x, halt.y, halt.z}); };
    Object().SetPosition(onTrack(kTrackEnd));
    AudioManager::PlaySound(AudioConfig::Instance().StationBroadcast);
    SetState(TrainState::GetIn);

    const Visits& visits = PerRun<Visits>();
    // The appended steps run in turn, while the inserted callback has its own time from the start.
    // If the train gets in at minute 0, halts at 10, boards at 20 and leaves at 30, then at a
    // scale of 1 it rolls, waits and boards for 10 seconds each.
    Sequence(*this)
        .Append(Tween::Move(Object(), onTrack(halt.x), visits.TrainGetInDuration).SetEase(Easing::OutCubic))
        .InsertCallback(visits.BoardingDuration, [this] { CloseBoardingWindow(); })
        .AppendCallback([this] { DropOff(); })
        .AppendInterval(visits.TrainWaitingDuration)
        .AppendCallback([this] { CallToDoors(); })
        .AppendInterval(visits.PassengerBoardingDuration)
        .AppendCallback([this] { Depart(); })
        .Append(Tween::Move(Object(), onTrack(-kTrackEnd), kDepartureSeconds).SetEase(Easing::InCubic))
        .AppendCallback([this] { EndVisit(); });
}

Vector3 TrainController::HaltPosition() const {
    const Vector3 halt = tbTrainData->HaltPosition;
    return {halt.x, halt.y, platformId == kFirstPlatformId ? halt.z : kTrackZ};
}

// The state changes when the window closes and not when DropOff runs; which comes first depends on
// the configured minutes.
void TrainController::CloseBoardingWindow() {
    TrainsManager::Instance().StopGetInPlatform();
    SetState(TrainState::DropOffPassenger);
}

void TrainController::DropOff() {
    if (!TrainsManager::Instance().PlatformInfos().at(platformId).PassengerControllers.empty())
        platformController->DropOffPassengers();
}

void TrainController::CallToDoors() {
    TrainsManager::Instance().PassengerOnBoarding(platformId);
    SetState(TrainState::PassengerOnBoarding);
}

// Of the trains that leave together, only the first whistles.
void TrainController::Depart() {
    // The check has to precede SetState, or even the first train would stay silent.
    if (State() != TrainState::Depart) AudioManager::PlaySound(AudioConfig::Instance().TrainDepart);
    SetState(TrainState::Depart);
}

void TrainController::EndVisit() {
    SetState(TrainState::Idle);
    TrainsManager::Reclaim(*this);
}

}  // namespace Railway
