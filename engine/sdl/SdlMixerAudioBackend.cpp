// The audio backend over SDL_mixer: clips are decoded once into memory and played on mixer
// channels; a voice is a channel for as long as it plays the sound it was started with.
#include "engine/sdl/SdlMixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

#include "engine/base/Log.h"
#include "engine/content/Resources.h"

namespace engine {
namespace {

constexpr int kFirstChannels = 32;
constexpr int kMaxChannels = 256;

int MixerVolume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

class SdlMixerAudioBackend : public AudioBackend {
 public:
  // Null, with `error` set, when there is no audio device.
  static std::unique_ptr<SdlMixerAudioBackend> Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      error = SDL_GetError();
      return nullptr;
    }
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0)
      log::Warning("AUDIO: no OGG decoder ({}); only WAV clips will play", Mix_GetError());
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
      error = Mix_GetError();
      Mix_Quit();
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return nullptr;
    }
    return std::unique_ptr<SdlMixerAudioBackend>(new SdlMixerAudioBackend());
  }

  ~SdlMixerAudioBackend() override {
    Mix_HaltChannel(-1);
    for (Mix_Chunk* c : chunks_) Mix_FreeChunk(c);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  const char* name() const override { return "sdl_mixer"; }

  ClipId LoadClip(const std::string& resourcePath) override {
    if (auto it = clips_.find(resourcePath); it != clips_.end()) return it->second;
    ClipId& id = clips_[resourcePath];  // a clip that fails is remembered as 0 and reported once
    std::string err;
    std::optional<std::filesystem::path> file;
    for (const char* ext : {".ogg", ".wav"}) {
      auto f = Resources::ResolvePath(resourcePath, ext, err);
      if (!f) break;
      if (std::error_code ec; std::filesystem::is_regular_file(*f, ec)) {
        file = f;
        break;
      }
    }
    if (!file) {
      if (err.empty()) err = "no sound file content/" + resourcePath + ".ogg or .wav";
      log::Error("AUDIO: [{}] {}", resourcePath, err);
      return id = 0;
    }
    Mix_Chunk* chunk = Mix_LoadWAV(file->c_str());
    if (!chunk) {
      log::Error("AUDIO: [{}] cannot be decoded: {}", file->string(), Mix_GetError());
      return id = 0;
    }
    chunks_.push_back(chunk);
    return id = static_cast<ClipId>(chunks_.size());
  }

  VoiceId Play(ClipId clip, float volume, bool loop) override {
    if (clip <= 0 || static_cast<size_t>(clip) > chunks_.size()) return 0;
    int channel = FreeChannel();
    if (channel < 0) {
      log::Warning("AUDIO: all {} channels are busy; a sound was dropped", kMaxChannels);
      return 0;
    }
    // The volume is set before the sound starts, so a fade-in never begins with a loud click.
    Mix_Volume(channel, MixerVolume(volume));
    if (Mix_PlayChannel(channel, chunks_[static_cast<size_t>(clip) - 1], loop ? -1 : 0) < 0) {
      log::Error("AUDIO: cannot play a clip: {}", Mix_GetError());
      return 0;
    }
    channelVoice_[static_cast<size_t>(channel)] = ++lastVoice_;
    return lastVoice_;
  }

  void SetVolume(VoiceId voice, float volume) override {
    if (int ch = ChannelOf(voice); ch >= 0) Mix_Volume(ch, MixerVolume(volume));
  }
  void Stop(VoiceId voice) override {
    if (int ch = ChannelOf(voice); ch >= 0) {
      Mix_HaltChannel(ch);
      channelVoice_[static_cast<size_t>(ch)] = 0;
    }
  }
  bool IsPlaying(VoiceId voice) override {
    int ch = ChannelOf(voice);
    return ch >= 0 && Mix_Playing(ch) != 0;
  }
  void SetPaused(bool paused) override {
    if (paused)
      Mix_Pause(-1);
    else
      Mix_Resume(-1);
  }

 private:
  SdlMixerAudioBackend() { channelVoice_.assign(static_cast<size_t>(Mix_AllocateChannels(kFirstChannels)), 0); }

  int ChannelOf(VoiceId voice) const {
    if (voice <= 0) return -1;
    auto it = std::find(channelVoice_.begin(), channelVoice_.end(), voice);
    return it == channelVoice_.end() ? -1 : static_cast<int>(it - channelVoice_.begin());
  }

  // A channel that plays nothing, adding channels (up to the limit) when every one is busy.
  int FreeChannel() {
    int channel = Mix_GroupAvailable(-1);
    if (channel < 0 && channelVoice_.size() < kMaxChannels) {
      int now = Mix_AllocateChannels(std::min(static_cast<int>(channelVoice_.size()) * 2, kMaxChannels));
      channelVoice_.resize(static_cast<size_t>(now), 0);
      channel = Mix_GroupAvailable(-1);
    }
    return channel;
  }

  std::map<std::string, ClipId> clips_;
  std::vector<Mix_Chunk*> chunks_;     // clip id - 1
  std::vector<VoiceId> channelVoice_;  // the voice each channel was last started for
  VoiceId lastVoice_ = 0;
};

}  // namespace

std::unique_ptr<AudioBackend> CreateAudioBackend(bool headless) {
  if (headless) return std::make_unique<SilentAudioBackend>();
  std::string error;
  if (auto backend = SdlMixerAudioBackend::Open(error)) return backend;
  log::Warning("AUDIO: no audio device ({}); the game goes on without sound", error);
  return std::make_unique<SilentAudioBackend>();
}

}  // namespace engine
