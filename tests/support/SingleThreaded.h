#pragma once
// Runs a test with the single-threaded forms a browser build uses (work stepped from the frame
// loop), on the desktop.
#include "engine/base/Threading.h"

namespace testing_support {

struct SingleThreaded {
  SingleThreaded() { engine::UseSingleThreaded(true); }
  ~SingleThreaded() { engine::UseSingleThreaded(false); }
  SingleThreaded(const SingleThreaded&) = delete;
  SingleThreaded& operator=(const SingleThreaded&) = delete;
};

}  // namespace testing_support
