/*
 * PlaySfx turns a name into a clip path through GetSfx, plays it from a newly made object and
 * leaves AutoDestroy to remove that object. Nothing is kept here between calls.
 */
#include "feedback/SfxPlayer.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/content/Registry.h"
#include "engine/object/GameObject.h"
#include "feedback/AudioManager.h"
#include "feedback/AutoDestroy.h"

namespace game {

using Sfx = SfxPlayer::Sfx;

MF_REGISTER(Sfx) {
  r.field("name", &Sfx::name, true);
  r.field("clip", &Sfx::clip);
}

MF_REGISTER(SfxPlayer) {
  r.field("sfxs", &SfxPlayer::sfxs);
  r.op("PlaySfx", &SfxPlayer::PlaySfx);
}

void SfxPlayer::PlaySfx(const std::string& sfxName) {
  if (!AudioManager::SoundEnabled()) return;
  auto* obj = engine::GameObject::Create("SoundEffect");
  auto* source = obj->AddComponent<engine::AudioSource>();
  // An unknown name still gets this far, with an empty path and the error already logged.
  source->PlayOneShot(GetSfx(sfxName));
  // Set right after adding, before AutoDestroy's Start reads it.
  obj->AddComponent<AutoDestroy>()->lifeTime = kLifeTime;
}

std::string SfxPlayer::GetSfx(const std::string& name) const {
  for (auto& s : sfxs)
    if (s.name == name) return s.clip;
  engine::log::Error("Clip {} not found!", name);
  return {};
}

}  // namespace game
