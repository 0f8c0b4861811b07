#pragma once
// The SDL input source: mouse, touch screen and keys from SDL events into engine::Input() (window
// coordinates become game-view pixels, origin bottom left), through the desktop controls for the
// phone's fingers and motion; a real accelerometer through SDL's sensor API when there is one, else
// the device's motion events (DeviceMotion).
#include "engine/input/Input.h"
#include "engine/platform/GameViewport.h"

union SDL_Event;
struct _SDL_Sensor;

namespace engine {

class DesktopControls;

class SdlInput {
 public:
  SdlInput(DesktopControls& controls, InputState& input = Input());
  ~SdlInput();
  SdlInput(const SdlInput&) = delete;
  SdlInput& operator=(const SdlInput&) = delete;

  // One event; windowW × windowH are the window's size in window coordinates.
  void Handle(const SDL_Event& e, const GameViewport& view, int windowW, int windowH);
  // Between frames: reads the sensor and advances the emulated motion.
  void Update(float dt);

  static KeyCode MapKey(int sdlKeycode);

 private:
  DesktopControls& controls_;
  InputState& input_;
  _SDL_Sensor* sensor_ = nullptr;
};

}  // namespace engine
