#pragma once
// The game scene's feedback: the wrong notification (with the wrong-answer sound and a vibration),
// the correct notification, a touch effect under every new first touch, and the vibration that obeys
// the setting. Notifications appear at the world position the level reported.
#include <string>

#include "core/Singleton.h"
#include "engine/base/Math.h"

namespace game {

class Effectmanager : public Singleton<Effectmanager> {
 public:
  std::string wrongNotifyPrefab;  // resource paths of the templates
  std::string correctlyNotifyPrefab;
  std::string touchEffectPrefab;

  void CreateWrongNotify(engine::Vec3 position);
  void CreateCorrectlyNotify(engine::Vec3 position);
  void Vibrate();

  void Update() override;
};

}  // namespace game
