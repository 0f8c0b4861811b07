/*
 * Makes feedback objects from templates named by resource path. The two notify methods and the
 * touch poll in Update share one spawn helper, which returns null when nothing can be made. A
 * missing template therefore costs only the picture: the wrong-answer sound and the vibration
 * still follow.
 */
#include "feedback/Effectmanager.h"

#include "core/GameMaster.h"
#include "engine/Engine.h"
#include "engine/Platform.h"
#include "engine/content/Registry.h"
#include "engine/content/Resources.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "feedback/AudioManager.h"

namespace game {

namespace {
// A template by resource path at a world position; null (the loader logs why) when it is missing.
engine::GameObject* Spawn(const std::string& path, engine::Vec3 position) {
  // A path left empty in content skips the loader altogether.
  if (path.empty()) return nullptr;
  auto tpl = engine::Resources::Load(path);
  return tpl ? engine::Resources::Instantiate(*tpl, position, 0) : nullptr;
}
}  // namespace

void Effectmanager::CreateWrongNotify(engine::Vec3 position) {
  if (!Spawn(wrongNotifyPrefab, position)) engine::log::Info("Instantiate => wrongNotifyPrefab");
  if (auto* audio = AudioManager::Instance()) audio->PlaySound(AudioAsset::AudioName::WrongAnswer);
  Vibrate();
}

void Effectmanager::CreateCorrectlyNotify(engine::Vec3 position) {
  if (!Spawn(correctlyNotifyPrefab, position)) engine::log::Info("Instantiate => correctlyNotifyPrefab");
}

void Effectmanager::Vibrate() {
  // Without a GameMaster the setting cannot be read, so the phone stays still.
  GameMaster* gm = GameMaster::Instance.get();
  if (gm && gm->gameSetting.enableVibration) engine::Engine::Get().platform().Vibrate();
}

void Effectmanager::Update() {
  // The count is tested first because touches[0] means nothing with no finger down. Requiring
  // Began gives one effect per press instead of one per frame while the finger rests.
  if (engine::Input().touchCount() == 0 || engine::Input().touches[0].phase != engine::TouchPhase::Began) return;
  engine::Vec2 world = engine::Camera::MainView().ScreenToWorld(engine::Input().touches[0].position);
  Spawn(touchEffectPrefab, {world.x, world.y, 0});
}

MF_REGISTER(Effectmanager) {
  r.field("wrongNotifyPrefab", &Effectmanager::wrongNotifyPrefab);
  r.field("correctlyNotifyPrefab", &Effectmanager::correctlyNotifyPrefab);
  r.field("touchEffectPrefab", &Effectmanager::touchEffectPrefab);
  r.op("Vibrate", &Effectmanager::Vibrate);
}

}  // namespace game
