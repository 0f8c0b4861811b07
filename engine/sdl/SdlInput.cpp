/*
 * Turns SDL events and motion readings into calls on the desktop controls and key changes in the
 * input state. The constructor chooses where motion comes from: an SDL accelerometer if one opens,
 * otherwise device motion. SdlFrontend::PumpEvents then passes events one by one to Handle, which
 * converts window positions to game coordinates through the viewport, and afterwards calls Update
 * once to hand over the latest gravity and advance the controls.
 */
#include "engine/sdl/SdlInput.h"

#include <SDL.h>

#include "engine/base/Log.h"
#include "engine/platform/DesktopControls.h"
#include "engine/platform/DeviceMotion.h"

namespace engine {

namespace {

// Mouse coordinates name a pixel; its centre is half a pixel in.
Vec2 MouseToGame(const GameViewport& v, int x, int y) {
  return v.WindowToGame({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
}

// KMOD_SHIFT covers both the left and the right key, so this stays true until neither is held.
bool Shift() { return (SDL_GetModState() & KMOD_SHIFT) != 0; }
bool Ctrl() { return (SDL_GetModState() & KMOD_CTRL) != 0; }

}  // namespace

SdlInput::SdlInput(DesktopControls& controls, InputState& input) : controls_(controls), input_(input) {
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // a real touch is a finger, not also a mouse
  // The reverse case: without this a mouse press could also arrive as finger events, which Handle
  // does not filter by source.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // A failure here is not an error: the search is skipped and device motion is started instead.
  if (SDL_InitSubSystem(SDL_INIT_SENSOR) == 0) {
    for (int i = 0; i < SDL_NumSensors(); ++i)
      if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) {
        // The first accelerometer that opens is used; one that fails to open is passed over.
        sensor_ = SDL_SensorOpen(i);
        if (sensor_) {
          log::Info("INPUT: using the accelerometer \"{}\"", SDL_SensorGetName(sensor_));
          break;
        }
      }
  }
  if (!sensor_) StartDeviceMotion();
}

SdlInput::~SdlInput() {
  if (sensor_) SDL_SensorClose(sensor_);
}

KeyCode SdlInput::MapKey(int k) {
  // SDL's letter codes are consecutive, so the offset carries over: SDLK_c is A + 2.
  if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
  if (k >= SDLK_0 && k <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
  // Keypad 0 follows 9 in SDL's numbering, not 1, so it cannot join this range and has its own
  // case below.
  if (k >= SDLK_KP_1 && k <= SDLK_KP_9)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + (k - SDLK_KP_1));
  switch (k) {
    case SDLK_KP_0:
      return KeyCode::Alpha0;
    case SDLK_ESCAPE:
    // Android's back button arrives as this key and acts as Escape.
    case SDLK_AC_BACK:
      return KeyCode::Escape;
    case SDLK_SPACE:
      return KeyCode::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return KeyCode::Return;
    case SDLK_BACKSPACE:
      return KeyCode::Backspace;
    case SDLK_LEFT:
      return KeyCode::LeftArrow;
    case SDLK_RIGHT:
      return KeyCode::RightArrow;
    case SDLK_UP:
      return KeyCode::UpArrow;
    case SDLK_DOWN:
      return KeyCode::DownArrow;
    case SDLK_PAGEDOWN:
      return KeyCode::PageDown;
    case SDLK_PAGEUP:
      return KeyCode::PageUp;
    case SDLK_F1:
      return KeyCode::F1;
    case SDLK_F11:
      return KeyCode::F11;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
      return KeyCode::LeftShift;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
      return KeyCode::LeftControl;
    default:
      return KeyCode::None;
  }
}

void SdlInput::Handle(const SDL_Event& e, const GameViewport& view, int windowW, int windowH) {
  // Timed by the event's own timestamp, not the frame it is pumped for: a quick tap on a slow
  // frame is still quick. (Where SDL reads the system's events only at the pump, as on X11, the
  // timestamp is the pump's, and the timing only as fine as the frames.)
  input_.SetEventAge(static_cast<float>(SDL_GetTicks() - e.common.timestamp) / 1000.f);
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      controls_.MouseDown(MouseToGame(view, e.button.x, e.button.y), Shift(), Ctrl(), view.center());
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      controls_.MouseMove(MouseToGame(view, e.motion.x, e.motion.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      controls_.MouseUp(MouseToGame(view, e.button.x, e.button.y));
      break;
    case SDL_MOUSEWHEEL:
      if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
      // A flipped wheel reports the opposite sign, so it is turned back: 1.5 becomes -1.5.
      controls_.Wheel(e.wheel.preciseY * (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f),
                      view.center());
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // SDL gives finger positions as fractions of the window: 0.5 across a window 400 wide is
      // 200.
      Vec2 p = view.WindowToGame(
          {e.tfinger.x * static_cast<float>(windowW), e.tfinger.y * static_cast<float>(windowH)});
      long long dev = static_cast<long long>(e.tfinger.touchId), fin = static_cast<long long>(e.tfinger.fingerId);
      if (e.type == SDL_FINGERDOWN)
        controls_.TouchDown(dev, fin, p);
      else if (e.type == SDL_FINGERMOTION)
        controls_.TouchMove(dev, fin, p);
      else
        controls_.TouchUp(dev, fin, p);
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      bool down = e.type == SDL_KEYDOWN;
      SDL_Keycode k = e.key.keysym.sym;
      // Repeats are dropped before both the controls and the input state, so holding Space shakes
      // once.
      if (down && e.key.repeat) break;
      switch (k) {
        case SDLK_LEFT:
          controls_.SetMotionKey(MotionKey::Left, down);
          break;
        case SDLK_RIGHT:
          controls_.SetMotionKey(MotionKey::Right, down);
          break;
        case SDLK_UP:
          controls_.SetMotionKey(MotionKey::Up, down);
          break;
        case SDLK_DOWN:
          controls_.SetMotionKey(MotionKey::Down, down);
          break;
        case SDLK_PAGEDOWN:
          controls_.SetMotionKey(MotionKey::UpsideDown, down);
          break;
        case SDLK_SPACE:
          if (down) controls_.Shake();
          break;
        case SDLK_F1:
          if (down) controls_.ToggleHelp();
          break;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT:
          // SDL updates the modifier state before delivering the event, so letting go of one Shift
          // while the other is held does not count as a release.
          if (!down && !Shift()) controls_.ShiftReleased();
          break;
        default:
          break;
      }
      // Keys handled above come through here as well: an arrow key both drives the motion controls
      // and is recorded as a key.
      KeyCode code = MapKey(k);
      if (code != KeyCode::None) {
        if (down)
          input_.KeyDown(code);
        else
          input_.KeyUp(code);
      }
      break;
    }
    default:
      break;
  }
  // Keeps this event's age from applying to input recorded later. Ignored events get here too,
  // since their break only leaves the switch.
  input_.SetEventAge(0);
}

void SdlInput::Update(float dt) {
  if (sensor_) {
    float v[3] = {0, 0, 0};
    // A resting accelerometer measures the push holding it up, opposite to gravity, hence the
    // conversion. If the read fails, SetSensor is not called, so the zeros in v are never passed
    // on.
    if (SDL_SensorGetData(sensor_, v, 3) == 0) controls_.SetSensor(GravityFromReaction({v[0], v[1], v[2]}));
  } else if (std::optional<Vec3> motion = LatestDeviceMotion()) {
    controls_.SetSensor(GravityFromReaction(*motion));
  }
  // Runs after SetSensor so that the controls advance with this frame's reading.
  controls_.Update(dt);
}

}  // namespace engine
