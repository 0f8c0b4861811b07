#include "engine/platform/DeviceMotion.h"

namespace engine {

// The desktop's accelerometers come through SDL's sensor API.
void StartDeviceMotion() {}
std::optional<Vec3> LatestDeviceMotion() { return std::nullopt; }

}  // namespace engine
