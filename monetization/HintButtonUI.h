#pragma once
// The hint counter on the in-level hint button.
#include "core/Singleton.h"
#include "engine/ui/Text.h"

namespace game {

class HintButtonUI : public Singleton<HintButtonUI> {
 public:
  engine::Ref<engine::Text> totalHint;

  void Start() override { UpdateUI(); }
  // The stock as a plain number; "0" without a game master.
  void UpdateUI();
};

}  // namespace game
