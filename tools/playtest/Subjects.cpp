#include "tools/playtest/Command.h"

namespace Playtest {

Subject Controls();
Subject Expectations();
Subject Gestures();
Subject Pages();
Subject Pictures();
Subject Preparations();
Subject Reports();
Subject Sessions();
Subject Station();

std::span<const Subject> Subjects() {
    static const Subject subjects[] = {
        Controls(),      // ui, text, tap
        Expectations(),  // expect, remember, until
        Gestures(),      // tap-at, drag, wheel, pinch
        Pages(),         // open
        Pictures(),      // shot, frames
        Preparations(),  // set, give, level, schedule, buy, video
        Reports(),       // log, events
        Sessions(),      // start, wait, away, restart, language
        Station(),       // record, world, camera, tap-district, max-station
    };
    return subjects;
}

}  // namespace Playtest
