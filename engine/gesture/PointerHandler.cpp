/*
 * Enabling a handler creates the gesture module that delivers its presses.
 */
#include "engine/gesture/PointerHandler.h"

#include "engine/gesture/GestureModule.h"

namespace engine {

void PointerHandler::OnEnable() { GestureModule::Get(); }

}  // namespace engine
