/*
 * Keeps clips and cues sorted by start and, each frame, samples those that are due. Play resets
 * the entries and then runs the same pass as OnUpdate, so a start in the middle first brings
 * earlier clips to their end pose. The pass tests isPlaying again before each entry, since a cue
 * may stop the timeline.
 */
#include "engine/animation/Timeline.h"

#include <ranges>

#include "engine/core/Time.h"

namespace Engine {

Timeline& Timeline::Add(float at, Clip clip) {
    return Insert({at, std::move(clip)});
}

Timeline& Timeline::Cue(float at, Action action) {
    return Insert({at, Clip(), std::move(action)});
}

Timeline& Timeline::Insert(Entry entry) {
    duration = std::max(duration, entry.start + entry.clip.Seconds());
    // Entries with equal starts keep the order in which they were added.
    const auto place = std::ranges::upper_bound(entries, entry.start, {}, &Entry::start);
    entries.insert(place, std::move(entry));
    return *this;
}

void Timeline::Play(float from) {
    time = from;
    isPlaying = true;
    // Backwards, so that each thing takes the first pose of its first clip.
    for (Entry& entry : entries | std::views::reverse) {
        entry.isDone = entry.cue && entry.start < from;
        entry.clip.Sample(0);
    }
    PlayDueEntries();
}

void Timeline::Stop() {
    isPlaying = false;
    time = 0;
}

void Timeline::OnUpdate() {
    if (!isPlaying) return;
    time = std::min(time + (usesRealTime ? Time::RealDelta() : Time::Delta()), duration);
    PlayDueEntries();
    // Tested after the pass, as a cue may have called Play and so moved the time.
    if (time >= duration) isPlaying = false;
}

void Timeline::PlayDueEntries() {
    for (Entry& entry : entries) {
        if (!isPlaying || entry.start > time) return;
        if (entry.isDone) continue;
        const float end = entry.start + entry.clip.Seconds();
        entry.isDone = time >= end;
        entry.clip.Sample(entry.isDone ? 1 : InverseLerp(entry.start, end, time));
        if (entry.cue) entry.cue();
    }
}

}  // namespace Engine
