#include "engine/platform/FrameLoop.h"

#include <emscripten.h>

namespace engine {

namespace {

void Step(void* arg) {
  auto* frame = static_cast<std::function<bool()>*>(arg);
  if ((*frame)()) return;
  emscripten_cancel_main_loop();
  delete frame;  // the run's teardown
}

}  // namespace

void RunFrameLoop(std::function<bool()> frame) {
  auto* owned = new std::function<bool()>(std::move(frame));
  // 0 frames per second: the browser's animation frames. No simulated infinite loop: this returns,
  // and main with it, while the page keeps the runtime alive for the frames.
  emscripten_set_main_loop_arg(&Step, owned, 0, 0);
}

bool FramesPacedByHost() { return true; }

}  // namespace engine
