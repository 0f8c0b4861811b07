/*
 * Collects the typed digits in passString, shows the first four in their slots and judges the code
 * on the fourth key. keyPressCount picks both the slot and the moment of judging, so KeyPress has
 * to raise it before calling Display.
 */
#include "levels/tap/UnlockThePhone.h"

#include "engine/base/Log.h"
#include "engine/content/Registry.h"
#include "engine/ui/Text.h"
#include "levels/common/LevelScript.h"

namespace game {

namespace {

std::string Trimmed(const std::string& s) {
  const char* blanks = " \t\r\n\f\v";
  size_t first = s.find_first_not_of(blanks);
  // A blank string has to leave here, because substr throws when it is given npos as its start.
  // For " 74 " the first is 1 and the last 2, so the length is 2 - 1 + 1 = 2.
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(blanks) - first + 1);
}

}  // namespace

void UnlockThePhone::KeyPress(int number) {
  ++keyPressCount;
  engine::log::Info("key: {}", number);
  Display(number);
}

void UnlockThePhone::Display(int number) {
  passString += std::to_string(number);
  engine::log::Info("Pass string = {}", passString);
  // A fifth key pressed before the reset still lengthens passString, but it is not judged, and the
  // reset wipes it.
  if (keyPressCount < 1 || keyPressCount > 4) return;  // keys after the fourth change nothing on screen
  SetSlot(static_cast<size_t>(keyPressCount - 1), std::to_string(number));
  if (keyPressCount != 4) return;
  if (Trimmed(passString) == correctPasscode) {
    engine::log::Info("Level Completed");
    level::ReportCompleted(level::kOrigin);
    return;
  }
  level::ReportWrong(level::kOrigin);
  level::Delay(this, 2, [this] {
    engine::log::Info(" Wrong pass");
    keyPressCount = 0;
    passString.clear();
    for (size_t i = 0; i < 4; ++i) SetSlot(i, "_");
  });
}

void UnlockThePhone::SetSlot(size_t index, const std::string& text) {
  if (index >= passNumbers.size() || !passNumbers[index]) return;
  if (auto* t = passNumbers[index]->GetComponent<engine::Text>()) t->text = text;
}

MF_REGISTER(UnlockThePhone) {
  r.field("passNumbers", &UnlockThePhone::passNumbers);
  r.field("correctPasscode", &UnlockThePhone::correctPasscode);
  r.op("KeyPress", &UnlockThePhone::KeyPress);
}

}  // namespace game
