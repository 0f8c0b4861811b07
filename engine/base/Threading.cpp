#include "engine/base/Threading.h"

#include <atomic>

namespace engine {

namespace {
#ifdef __EMSCRIPTEN__
constexpr bool kHasThreads = false;
#else
constexpr bool kHasThreads = true;
#endif
std::atomic<bool> g_singleThreaded{!kHasThreads};
}  // namespace

bool ThreadsAvailable() { return !g_singleThreaded; }

void UseSingleThreaded(bool on) { g_singleThreaded = on || !kHasThreads; }

}  // namespace engine
