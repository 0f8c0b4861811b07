/*
 * Runs frames back to back, blocking until one returns false.
 */
#include "engine/platform/FrameLoop.h"

namespace engine {

void RunFrameLoop(std::function<bool()> frame) {
  while (frame()) {
  }
}

bool FramesPacedByHost() { return false; }

}  // namespace engine
