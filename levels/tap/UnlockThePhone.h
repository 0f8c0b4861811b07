#pragma once
// Unlock the phone: the on-screen keypad types into four digit slots; the fourth key compares the
// typed code with the level's own. A wrong code is answered as wrong and the slots clear 2 s later.
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace game {

class UnlockThePhone : public engine::Component {
 public:
  // scene: the digit slots of the lock screen, left to right, each with a Text. Four are expected;
  // a slot the content does not have is simply not written.
  std::vector<engine::Ref<engine::GameObject>> passNumbers;
  std::string correctPasscode = "7425";  // scene: the code of this level
  std::string passString;                // code: the digits typed since the last reset
  int keyPressCount = 0;                 // code: keys pressed since the last reset

  void KeyPress(int number);  // bound to each key of the keypad, passing its digit 0 … 9

 private:
  void Display(int number);
  void SetSlot(size_t index, const std::string& text);
};

}  // namespace game
