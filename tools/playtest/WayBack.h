#pragma once

#include "tools/playtest/Player.h"

// Getting from wherever the game is to its main screen, by taps alone.
namespace Playtest {

/// The names of the pages that are open or closing.
std::vector<std::string> OpenPages();
/// Runs frames until no page's opening or closing locks the input. False if one still does after some seconds.
bool AwaitInput(Player& player);
/// Plays the tutorial's running phase to its end. False if there is none.
bool FollowGuideIfAny(Player& player);

/// Whether the main page takes input, with nothing over it.
bool IsAtMainScreen();
/// Closes whatever is open, declining every offer, and sits out what cannot be closed. Throws if that leads nowhere.
void ReturnToMainScreen(Player& player);

}  // namespace Playtest
