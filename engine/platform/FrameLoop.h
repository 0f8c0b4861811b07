#pragma once
// The frame loop of a real run. On the desktop it is a plain loop. In a browser a page must hand
// control back between frames, so the browser's animation frames call `frame` instead, and
// RunFrameLoop returns before the first frame has run.
//
//   auto run = std::make_shared<WindowRun>(...);        everything the frames need, owned by `frame`
//   engine::RunFrameLoop([run] { return run->Frame(); });
//
// `frame` returns false to stop; it (and what it holds) is destroyed after the last frame, so the
// run's teardown belongs in a destructor of something it owns.
#include <functional>

namespace engine {

void RunFrameLoop(std::function<bool()> frame);

// True where the host calls each frame in time with the display (a browser): the loop never waits
// itself, neither for the next frame nor while the game is paused.
bool FramesPacedByHost();

}  // namespace engine
