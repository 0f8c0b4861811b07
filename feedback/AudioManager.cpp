/*
 * Plays one looping music track with fades and spawns a short-lived object for each interface
 * sound. Awake settles which manager survives and finds the source and the table that the other
 * methods use. PlayMusic and StopMusic start routines that move the source's volume frame by
 * frame, and fadeOuts_ lets a new start cancel earlier stops.
 */
#include "feedback/AudioManager.h"

#include <algorithm>

#include "core/GameMaster.h"
#include "engine/Engine.h"
#include "engine/base/Time.h"
#include "engine/content/Registry.h"
#include "feedback/AutoDestroy.h"

namespace game {

MF_REGISTER(AudioManager) {
  r.op("PlayMusic", &AudioManager::PlayMusic);
  r.op("StopMusic", &AudioManager::StopMusic);
}

namespace {

const GameSetting& Setting() {
  // Static, because the function returns a reference that must stay valid after the call.
  static const GameSetting defaults;
  GameMaster* gm = GameMaster::Instance.get();
  return gm ? gm->gameSetting : defaults;
}

// The share of a fade done after this frame; a zero duration is done at once.
float Advance(float percent, float duration) {
  // With a duration of 1 and frames of 0.25 s, the share goes 0.25, 0.5, 0.75, 1. It can pass 1 on
  // a long last frame, so callers clamp the volume.
  return duration > 0 ? percent + engine::Time().deltaTime / duration : 1;
}

}  // namespace

bool AudioManager::MusicEnabled() { return Setting().enableMusic; }
bool AudioManager::SoundEnabled() { return Setting().enableSound; }

void AudioManager::Awake() {
  // The music plays on across scenes: the first manager at the root of a scene survives them, and
  // the copy that the next scene brings removes itself.
  if (!gameObject()->parentObject()) {
    for (auto& root : engine::Engine::Get().scenes.dontDestroyScene().roots()) {
      auto* other = root->GetComponent<AudioManager>();
      // A root already waiting to be destroyed does not count, so it cannot make this manager
      // remove itself too.
      if (other && other != this && !root->destroyPending()) {
        engine::GameObject::Destroy(gameObject());
        return;
      }
    }
    engine::GameObject::DontDestroyOnLoad(gameObject());
  }
  musicSource = gameObject()->GetComponent<engine::AudioSource>();
  audioAsset = gameObject()->GetComponent<AudioAsset>();
  if (!musicSource) engine::log::Warning("AudioManager on {} has no AudioSource: no music", gameObject()->name);
}

void AudioManager::PlayMusic() {
  if (!MusicEnabled()) return;
  engine::AudioSource* source = musicSource.get();
  if (!source) return;
  // StopMusic may have been called several times, so there can be more than one fade-out to
  // cancel.
  for (auto id : fadeOuts_) engine::StopRoutine(id);
  fadeOuts_.clear();
  source->clip = audioAsset ? audioAsset->GetAudioClip(AudioAsset::AudioName::Music) : std::string();
  source->loop = true;
  source->volume = 0;
  source->Play();
  engine::StartRoutine(this, VolumeFadeIn(source, kFadeSeconds));
}

void AudioManager::StopMusic() {
  if (!musicSource) return;
  fadeOuts_.push_back(engine::StartRoutine(this, VolumeFadeOut(musicSource.get(), kFadeSeconds)));
}

void AudioManager::LowerMusic(bool lowered) {
  // The fades write volume and this writes ducking, so neither overwrites the other.
  if (musicSource) musicSource->ducking = lowered ? kLoweredMusic : 1;
}

void AudioManager::PlaySound(AudioAsset::AudioName clip) {
  if (!SoundEnabled()) return;
  auto* obj = engine::GameObject::Create("Sound");
  auto* source = obj->AddComponent<engine::AudioSource>();
  if (audioAsset) source->PlayOneShot(audioAsset->GetAudioClip(clip));
  obj->AddComponent<AutoDestroy>()->lifeTime = kSoundLifeTime;
}

engine::Routine AudioManager::VolumeFadeIn(engine::AudioSource* source, float duration) {
  // The source can be destroyed between frames; the Ref then turns null and the routine ends
  // instead of writing through a dangling pointer.
  engine::Ref<engine::AudioSource> src(source);
  float percent = 0;
  while (percent < 1) {
    percent = Advance(percent, duration);
    if (!src) co_return;
    src->volume = std::clamp(percent, 0.f, 1.f);
    co_await engine::NextFrame{};
  }
}

engine::Routine AudioManager::VolumeFadeOut(engine::AudioSource* source, float duration) {
  engine::Ref<engine::AudioSource> src(source);
  float percent = 0;
  while (percent < 1) {
    percent = Advance(percent, duration);
    if (!src) co_return;
    // If percent overshoots to 1.1, 1 - percent is -0.1 and the clamp makes it 0.
    src->volume = std::clamp(1 - percent, 0.f, 1.f);
    co_await engine::NextFrame{};
  }
  // Reached one frame after the volume hit 0, so the stop itself is not heard as a cut.
  if (engine::AudioSource* music = musicSource.get()) {
    music->Stop();
    music->clip.clear();
  }
}

}  // namespace game
