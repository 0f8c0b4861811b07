#pragma once
// Shows the saved heart count as one of seven bar pictures (entry k for k hearts up to 5, entry 6 for
// 6 and any other count), as it was when the widget started.
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/ui/Image.h"

namespace game {

class HeartBarUI : public Singleton<HeartBarUI> {
 public:
  engine::Ref<engine::Image> heartBar;  // the image on its own object, taken at start
  std::vector<std::string> heartsImage = std::vector<std::string>(7);  // resource paths of PNGs

  void Start() override;
  void UpdateHeartBarUI(int totalHeart);
};

}  // namespace game
