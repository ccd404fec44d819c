/*
 * Slides the banner in from the left, lets it rest and slides it out to the right, after which it
 * closes itself. Init fills in the text and restarts a single sequence, built on first need and
 * reused.
 */
#include "ui/shop/tasks/TaskPopDialog.h"

#include "engine/ui/Canvas.h"
#include "services/tasks/TaskManager.h"
#include "theme/PageKit.h"

namespace Railway {
namespace {

constexpr float kAway = 1200;

}  // namespace

void TaskPopDialog::OnOpen() {
    // Read before the base call and written back after it, which undoes whatever that call does to
    // the lock.
    const bool takesInput = UIManager::GetCanvasGroup().blocksRaycasts;
    UIBasePage::OnOpen();
    UIManager::GetCanvasGroup().blocksRaycasts = takesInput;
}

void TaskPopDialog::OnClose() {
    const bool takesInput = UIManager::GetCanvasGroup().blocksRaycasts;
    UIBasePage::OnClose();
    UIManager::GetCanvasGroup().blocksRaycasts = takesInput;
}

void TaskPopDialog::Init(int slotIndex, int taskIndex) {
    taskDesc->SetText(slotIndex == TaskManager::kAdSlot ? TaskManager::GetAdTaskDesc(taskIndex)
                                                        : TaskManager::GetNormalTaskDesc(taskIndex));
    if (!sequence.IsAlive()) BuildSequence();
    sequence.Restart();
    // A reused panel was left at +1200, so it goes back to the left edge at once.
    popPanel->SetAnchoredX(-kAway);
}

void TaskPopDialog::BuildSequence() {
    const auto slide = [this](float from, float to) {
        return Tween::Value(*this, from, to, 0.5f, [this](float x) { popPanel->SetAnchoredX(x); });
    };
    // In all 0.5 + 1 + 0.5 = 2 seconds. Keeping the completed sequence lets Init restart it.
    sequence = Sequence(*this)
                   .Append(slide(-kAway, 0).SetEase(Easing::OutQuart))
                   .AppendInterval(1)
                   .Append(slide(0, kAway).SetEase(Easing::InQuart))
                   .AppendCallback([this] { OnClose(); })
                   .InRealTime()
                   .KeepWhenComplete();
}

}  // namespace Railway
