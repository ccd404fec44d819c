#pragma once

#include "engine/scene/Component.h"
#include "framework/Namespaces.h"

namespace Orvane {

/// Calls back every few seconds of game time, as a video button does to ask whether a video is ready.
class UIRefresh : public Component {
public:
    void SetRefreshTime(float seconds) { duration = seconds; }
    void SetCallback(Action action) { callback = std::move(action); }
    void SetRefreshing(bool on) { refreshing = on; }

private:
    void OnEnable() override { timer = 0; }
    void OnDisable() override { timer = 0; }
    void OnUpdate() override;

    float duration = 3.5f;
    Action callback;
    float timer = 0;
    bool refreshing = true;
};

}  // namespace Orvane
