#include "engine/base/Threading.h"

#include <atomic>
#if defined(__linux__)
#include <pthread.h>
#include <sched.h>
#endif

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

void RunInSpareTime() {
#if defined(__linux__)
  // The idle class still runs when the core has nothing else to do, and gets a sliver under load, so
  // work handed to it is never held up for good; a thread waiting for its result sleeps and so lets
  // it run.
  sched_param none{};
  pthread_setschedparam(pthread_self(), SCHED_IDLE, &none);
#endif
}

}  // namespace engine
