#pragma once
// The on-screen log, for testing on a phone where the platform log cannot be seen. Lines are kept
// in `log` and shown in full on the text of `logText` (any component on it that shows text).
#include <string>

#include "core/Singleton.h"
#include "engine/object/Object.h"

namespace game {

class MobileDebugHelper : public Singleton<MobileDebugHelper> {
 public:
  engine::Ref<engine::GameObject> logText;  // set in content; without it lines are only kept
  std::string log;

  void Start() override;
  void Log(const std::string& s);
  // Shows s alone until the next Log; the history is untouched.
  void LogOneLine(const std::string& s);

  // Logs through the scene's overlay, if the game is not quitting.
  static void Write(const std::string& s);

 private:
  void Show(const std::string& text);
};

}  // namespace game
