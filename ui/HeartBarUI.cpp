#include "ui/HeartBarUI.h"

#include "core/GameMaster.h"
#include "engine/base/Log.h"
#include "engine/content/Registry.h"

namespace game {

void HeartBarUI::Start() {
  heartBar = gameObject()->GetComponent<engine::Image>();
  if (heartsImage.size() <= 6) engine::log::Error("Not enought heart images ui");
  GameMaster* gm = GameMaster::Instance.get();
  UpdateHeartBarUI(gm ? gm->playerData.RemainHeart : 0);
}

void HeartBarUI::UpdateHeartBarUI(int totalHeart) {
  size_t index = totalHeart >= 0 && totalHeart <= 5 ? static_cast<size_t>(totalHeart) : 6;
  // Too short a list is reported at start; the bar then keeps its picture.
  if (!heartBar || index >= heartsImage.size()) return;
  heartBar->image = heartsImage[index];
}

MF_REGISTER(HeartBarUI) {
  r.field("heartsImage", &HeartBarUI::heartsImage);
  r.op("UpdateHeartBarUI", &HeartBarUI::UpdateHeartBarUI);
}

}  // namespace game
