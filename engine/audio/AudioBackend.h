#pragma once
// Where sound goes: SDL_mixer in the window (engine/sdl/SdlMixerAudioBackend.h), the silent backend
// in tests and without a device.
// Clips are loaded by resource path ("Sounds/click" → content/Sounds/click.ogg or .wav).
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/base/EngineContext.h"

namespace engine {

using ClipId = int;   // 0: no clip
using VoiceId = int;  // 0: not playing

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual const char* name() const = 0;
  virtual ClipId LoadClip(const std::string& resourcePath) = 0;
  virtual VoiceId Play(ClipId clip, float volume, bool loop) = 0;
  virtual void SetVolume(VoiceId voice, float volume) = 0;
  virtual void Stop(VoiceId voice) = 0;
  virtual bool IsPlaying(VoiceId voice) = 0;
  // Holds every voice where it is (the app went to the background) or lets them go on.
  virtual void SetPaused(bool paused) {}
};

// Plays nothing, but keeps the bookkeeping (clips known, voices "playing" until stopped or, for
// one-shots, immediately done) so game code behaves as with sound.
class SilentAudioBackend : public AudioBackend {
 public:
  const char* name() const override { return "silent"; }
  ClipId LoadClip(const std::string& resourcePath) override;
  VoiceId Play(ClipId clip, float volume, bool loop) override;
  void SetVolume(VoiceId, float) override {}
  void Stop(VoiceId voice) override;
  bool IsPlaying(VoiceId voice) override;

  int playCount = 0;  // every Play call, for tests

 private:
  std::map<std::string, ClipId> clips_;
  std::set<VoiceId> looping_;
  int lastVoice_ = 0;
};

// The world's sound: silent until the front end (or a test) installs a backend in the engine.
struct AudioOutput {
  std::unique_ptr<AudioBackend> backend = std::make_unique<SilentAudioBackend>();
};
inline AudioBackend& Audio() { return *Context().state<AudioOutput>().backend; }  // the current engine's

}  // namespace engine
