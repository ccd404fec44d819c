#pragma once

#include "engine/animation/Clip.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Plays a little film: clips and cues, each at its second. It holds its last pose, and stops when it is disabled.
class Timeline : public Component {
public:
    Timeline& Add(float at, Clip clip);
    /// `action` must use nothing that ends before this timeline does. A cue without one only makes the film last.
    Timeline& Cue(float at, Action action = {});

    /// Shows how everything stands at the second `from`, and plays on. Cues before it are left out.
    void Play(float from = 0);
    /// Leaves everything as it stands and sets the time back to 0.
    void Stop();

    bool IsPlaying() const { return isPlaying; }
    float CurrentTime() const { return time; }
    float Duration() const { return duration; }

    bool usesRealTime = false;

private:
    struct Entry {
        float start;
        Clip clip;
        Action cue;
        bool isDone = false;
    };

    void OnUpdate() override;
    void OnDisable() override { Stop(); }
    Timeline& Insert(Entry entry);
    void PlayDueEntries();

    std::vector<Entry> entries;  ///< By their start.
    float duration = 0;
    float time = 0;
    bool isPlaying = false;
};

}  // namespace Engine
