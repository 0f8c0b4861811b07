#pragma once
// `mindfold2 --monkey SEED [--events N] [--headless]`: seeded random input across the whole game —
// taps (anywhere, on controls, on level objects), drags, holds, pinches, several fingers, the
// accelerometer, keys, the back key, the app going to the background, panels, scene and level
// changes — on a real store in a temporary folder. The first half of the events starts as a
// returning player (saved progress, hints and settings in the store), the second as a first start;
// a quit asked for in the game starts the game again on the same store. Every level present is
// opened in turn, so the events are spread over all of them.
//
// An event is one input event: a finger going down, moving or lifting, a key going down or up, a
// change of the accelerometer, the app going to the background or coming back, a level chosen. An
// action (a tap, a drag, a shake) is a few of them.
//
// After each level change it checks that the game still answers (the next frame ends within 1 s)
// and that the stored records read back without a problem. It prints its seed first; on a fault
// (or a crash, an abort, a sanitizer report) it prints what went wrong and the last 50 actions,
// each with the count of events so far.
#include <cstdint>
#include <cstdio>

namespace game::monkey {

struct Options {
  uint32_t seed = 0;
  int events = 10000;
  bool headless = false;
};

// Runs the whole monkey; 0 when no fault was found.
int Run(const Options& options, std::FILE* out = stdout);

}  // namespace game::monkey
