#pragma once

#include <map>

#include "tools/playtest/Player.h"

namespace Playtest {

/// What the bot has seen during one run. All times are of play, from the start of the run.
class Diary {
public:
    explicit Diary(Player& player) : player(player), start(player.SecondsPlayed()) {}

    double Seconds() const { return player.SecondsPlayed() - start; }
    /// Notes what has been reached and earned since the last look.
    void Look();
    /// After the opening tutorial, in which the player is led and does not wait.
    void StartCountingWaits() { waits.last = pauses.last = Seconds(); }
    void NotePurchase(int price);
    /// An errand that went wrong.
    void NoteStumble(const std::string& why) { ++stumbles[why]; }
    /// Sums up the time since the last sitting ended.
    void EndSitting();

    /// Whether every task is done, and every road and top level bought.
    bool IsGameFinished() const;
    Json Report() const;

private:
    /// The longest seconds from one event to the next: in the first half hour, and in all.
    struct Gaps {
        void Note(double now);

        double last = 0, longestEarly = 0, longest = 0;
    };

    void Reach(const std::string& milestone, bool isReached);

    Player& player;
    double start;
    Json minutesUntil = Json::object();
    Json sittings = Json::array();
    std::map<std::string, int> stumbles;
    int purchases = 0;
    int highestPrice = 0;
    Gaps waits;   // Between the looks at which something could be bought.
    Gaps pauses;  // Between purchases, so with the saving for a goal and the other errands.
};

}  // namespace Playtest
