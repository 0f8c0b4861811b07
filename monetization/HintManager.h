#pragma once
// Spends hints: at most one per level visit. The level manager resets the visit each time it places
// level content.
#include "core/Singleton.h"

namespace game {

class HintManager : public Singleton<HintManager> {
 public:
  bool isJustShowHint = false;  // a hint was already spent in this level visit

  void ComsumeHint();
  void ResetShowFlag() { isJustShowHint = false; }
};

}  // namespace game
