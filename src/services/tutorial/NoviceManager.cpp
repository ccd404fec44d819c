/*
 * Runs one tutorial phase at a time and queues those that arrive meanwhile. `ExecutePhase` starts
 * at step 0, `NextStep` moves on, and `EndPhase` records the result, saves and offers the queued
 * phases again. A set `curPhase` is what marks the tutorial as busy.
 */
#include "services/tutorial/NoviceManager.h"

#include "data/config/AudioConfig.h"
#include "data/record/RecordManager.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/audio/AudioManager.h"
#include "services/tutorial/NovicePhase.h"
#include "services/tutorial/guide/GuideManager.h"
#include "services/tutorial/guide/TrainMasterRenderer.h"

namespace Railway {

bool NoviceManager::IsNovice() {
    return !RecordManager::Data().IsComplete(kStartPhase);
}

NovicePhase* NoviceManager::CurPhase() const {
    return curPhase.Get();
}

void NoviceManager::Init() {
    TrainMasterRenderer::Instance().Hide();
    ExecutePhase(StartPhase);
}

void NoviceManager::ExecutePhase(Handle<NovicePhase> phase) {
    if (!phase) return;
    Log::Info("执行新手引导：{}", phase->Name());
    if (curPhase) return waitingPhases.push_back(phase);

    RecordData& record = RecordManager::Data();
    if (record.IsComplete(phase->Name())) return SetActive(false);
    // The later phases start only once, even if the game ends during them.
    if (phase->Name() != kStartPhase) record.SetComplete(phase->Name(), true);

    SetActive(true);
    curPhase = phase;
    phase->SetActive(true);
    TrainMasterRenderer::Instance().Show();
    ExecuteStep(0);
}

void NoviceManager::ExecuteStep(int index) {
    if (!curPhase || index < 0 || index >= curPhase->Steps()) return;
    curStep = index;
    GuideManager::Instance().Hide();
    curPhase->GetStep(index).Execute();
}

void NoviceManager::NextStep() {
    // With 3 steps, moving on from step 2 fails the test 3 < 3 and ends the phase.
    if (curStep + 1 < curPhase->Steps())
        ExecuteStep(curStep + 1);
    else
        EndPhase();
}

void NoviceManager::PostExecute() {
    if (curPhase) curPhase->GetStep(curStep).PostExecute();
}

void NoviceManager::EndPhase() {
    // Clearing `curPhase` first lets the loop below start a waiting phase; otherwise
    // `ExecutePhase` would only queue it again.
    const std::string name = std::exchange(curPhase, nullptr)->Name();
    RecordManager::Data().SetComplete(name, true);
    // Steps can run at their own speed, even at 0.
    Time::SetScale(1);
    GuideManager::Instance().Hide();
    SetActive(false);
    TrainMasterRenderer::Instance().Hide();
    RecordManager::Save();
    if (name == kStartPhase) AudioManager::PlayMusic(AudioConfig::Instance().GetRandomMusic());

    // The first that is not complete starts, and the rest wait again.
    for (const Handle<NovicePhase>& phase : std::exchange(waitingPhases, {})) ExecutePhase(phase);
}

}  // namespace Railway
