#pragma once
// Plays the levels' scripted solutions in the game: `mindfold2 --autoplay [--headless]` plays every
// level's solution one after another and prints "level N: solved" or "level N: FAILED — why"; the
// level tests use the same pieces for each solution and wrong action.
#include <string>

#include "app/AutoplaySolution.h"
#include "engine/platform/HeadlessRunner.h"

namespace game::autoplay {

// Starts the game headless as a player does and opens level N (N = TotalLevel + 1: the end content).
// False, with the reason in `why`, when the level does not come up.
bool OpenLevel(engine::HeadlessRunner& run, int level, std::string& why);
// The level content placed now, or null.
engine::GameObject* PlacedLevel();
// The number of levels the game ships (the level manager's TotalLevel), or 0 before the game started.
int TotalLevels();

// Replays `play` on the level placed now, frame by frame, waits `settleSeconds` for late reports,
// and returns "" when it raised exactly the reports it expects, otherwise what went wrong.
std::string PlayHeadless(engine::HeadlessRunner& run, const Play& play, float settleSeconds = 0.5f);

// The autoplay mode; returns the exit code (0 only when every level is solved).
int RunAutoplay(bool headless);

}  // namespace game::autoplay
