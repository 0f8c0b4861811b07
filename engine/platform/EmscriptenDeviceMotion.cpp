#include <emscripten/html5.h>

#include <cmath>

#include "engine/base/Log.h"
#include "engine/platform/DeviceMotion.h"

namespace engine {

namespace {

std::optional<Vec3> g_latest;

EM_BOOL OnMotion(int, const EmscriptenDeviceMotionEvent* e, void*) {
  // A browser without the sensor sends events with no values (null becomes NaN or 0 in all three).
  Vec3 a{static_cast<float>(e->accelerationIncludingGravityX),
         static_cast<float>(e->accelerationIncludingGravityY),
         static_cast<float>(e->accelerationIncludingGravityZ)};
  if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(a.z)) return EM_FALSE;
  if (a.x == 0 && a.y == 0 && a.z == 0) return EM_FALSE;
  g_latest = a;
  return EM_FALSE;
}

}  // namespace

void StartDeviceMotion() {
  // iOS asks the player first: the page requests the permission from a tap; events start after it.
  EMSCRIPTEN_RESULT r = emscripten_set_devicemotion_callback(nullptr, EM_FALSE, &OnMotion);
  if (r != EMSCRIPTEN_RESULT_SUCCESS) log::Info("INPUT: this browser reports no device motion ({})", r);
}

std::optional<Vec3> LatestDeviceMotion() { return g_latest; }

}  // namespace engine
