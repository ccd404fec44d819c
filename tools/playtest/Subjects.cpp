#include "tools/playtest/Command.h"

namespace Playtest {

Subject Bot();
Subject Controls();
Subject Expectations();
Subject Gestures();
Subject Mangling();
Subject Memory();
Subject MonkeyPlay();
Subject Guide();
Subject Pages();
Subject Pictures();
Subject Preparations();
Subject Reports();
Subject Sessions();
Subject Station();
Subject WayBack();

std::span<const Subject> Subjects() {
    static const Subject subjects[] = {
        Bot(),           // bot
        Controls(),      // ui, text, tap
        Expectations(),  // expect, remember, until
        Gestures(),      // tap-at, drag, wheel, pinch
        Mangling(),      // mangle
        Memory(),        // memory
        MonkeyPlay(),    // monkey, playable
        Guide(),         // follow-guide
        Guide(),         // follow-guide
        Pages(),         // open
        Pictures(),      // shot, frames
        Preparations(),  // set, give, level, schedule, buy, video
        Reports(),       // log, events
        Sessions(),      // start, wait, away, restart, language
        Station(),       // record, world, camera, tap-district, max-station
        WayBack(),       // back
    };
    return subjects;
}

}  // namespace Playtest
