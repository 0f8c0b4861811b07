/*
 * Hands out clip and voice numbers without making sound; both count from 1, since 0 means none.
 */
#include "engine/audio/AudioBackend.h"

namespace engine {

ClipId SilentAudioBackend::LoadClip(const std::string& resourcePath) {
  // A known path keeps its number; the first new one gets 0 + 1 = 1.
  auto [it, added] = clips_.try_emplace(resourcePath, static_cast<ClipId>(clips_.size() + 1));
  return it->second;
}

VoiceId SilentAudioBackend::Play(ClipId clip, float, bool loop) {
  if (clip == 0) return 0;
  ++playCount;
  VoiceId v = ++lastVoice_;
  if (loop) looping_.insert(v);
  return v;
}

void SilentAudioBackend::Stop(VoiceId voice) { looping_.erase(voice); }
bool SilentAudioBackend::IsPlaying(VoiceId voice) { return looping_.count(voice) > 0; }

}  // namespace engine
