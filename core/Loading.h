#pragma once
// The loading scene: loads the main menu in the background and shows the progress on its bar. The
// scene data are read by 0.9 of the progress, so the bar is full at that point.
#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "engine/time/Routine.h"

namespace engine {
class Slider;
}

namespace game {

class Loading : public engine::Component {
 public:
  engine::Ref<engine::Slider> loadingBar;  // range 0 … 1
  float progress = 0;                      // unused

  void Start() override;
  // The bar's value for a load progress.
  static float BarValue(float loadProgress);

 private:
  engine::Routine LoadMainMenu();
};

}  // namespace game
