/*
 * Turns a source's settings into backend voices. Play starts the main voice and PlayOneShot adds
 * further ones; LateUpdate then drops ended one-shots and passes on volume changes, and Stop, also
 * reached through OnDisable, silences them all. A voice number of 0 means nothing is held.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/content/Registry.h"

namespace engine {

MF_REGISTER(AudioSource) {
  r.field("clip", &AudioSource::clip);
  r.field("loop", &AudioSource::loop);
  r.field("volume", &AudioSource::volume);
  r.field("playOnAwake", &AudioSource::playOnAwake);
  r.op("Play", &AudioSource::Play);
  r.op("Stop", &AudioSource::Stop);
}

void AudioSource::Play() {
  AudioBackend& audio = Audio();
  if (voice_) audio.Stop(voice_);
  // Cleared before the early return, so an empty or unloadable clip leaves no stale voice behind.
  voice_ = 0;
  appliedVolume_ = Effective();
  if (clip.empty()) return;
  if (ClipId id = audio.LoadClip(clip)) voice_ = audio.Play(id, appliedVolume_, loop);
}

void AudioSource::PlayOneShot(const std::string& clipPath, float volumeScale) {
  AudioBackend& audio = Audio();
  if (clipPath.empty()) return;
  if (ClipId id = audio.LoadClip(clipPath))
    if (VoiceId v = audio.Play(id, Effective() * volumeScale, false)) oneShots_.emplace_back(v, volumeScale);
}

void AudioSource::Stop() {
  AudioBackend& audio = Audio();
  if (voice_) audio.Stop(voice_);
  voice_ = 0;
  for (auto& [v, scale] : oneShots_) audio.Stop(v);
  oneShots_.clear();
}

bool AudioSource::isPlaying() const {
  AudioBackend& audio = Audio();
  if (voice_ && audio.IsPlaying(voice_)) return true;
  return std::any_of(oneShots_.begin(), oneShots_.end(), [&](auto& s) { return audio.IsPlaying(s.first); });
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::LateUpdate() {
  AudioBackend& audio = Audio();
  std::erase_if(oneShots_, [&](auto& s) { return !audio.IsPlaying(s.first); });
  if (Effective() == appliedVolume_) return;
  appliedVolume_ = Effective();
  if (voice_) audio.SetVolume(voice_, appliedVolume_);
  // Each one-shot keeps its own scale: volume 0.8 × ducking 0.5 gives 0.4, and a scale of 0.5
  // makes it 0.2.
  for (auto& [v, scale] : oneShots_) audio.SetVolume(v, appliedVolume_ * scale);
}

}  // namespace engine
