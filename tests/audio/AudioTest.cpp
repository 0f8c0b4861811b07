// Sound: the SDL_mixer backend plays real clips from content/Sounds (on SDL's disk driver, into a pipe
// the test reads, or on its dummy device), the silent backend takes over when there is no device,
// and AudioSource drives whichever is installed.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <set>
#include <thread>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/platform/HeadlessRunner.h"
#include "engine/sdl/SdlMixerAudioBackend.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using namespace engine;
using testing_support::LogCapture;

namespace {

// Sets an environment variable for the life of the object.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = getenv(name)) old_ = old;
    setenv(name, value, 1);
  }
  ~ScopedEnv() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// The SDL_mixer backend on SDL's disk audio driver, which writes the mixed sound into a named pipe
// that only this object reads. The mixer makes sound only as fast as it is read, so sound time passes
// when a test says so, never by the wall clock, however loaded the machine.
class PipedMixer {
 public:
  PipedMixer() {
    fifo_ = dir_.path / "sound";
    if (mkfifo(fifo_.c_str(), 0600) != 0) return;
    // Open for reading first (without waiting for a writer), so the driver's open does not block.
    fd_ = open(fifo_.c_str(), O_RDONLY | O_NONBLOCK);
    if (fd_ < 0) return;
    fcntl(fd_, F_SETFL, 0);
    ScopedEnv driver("SDL_AUDIODRIVER", "disk");
    ScopedEnv file("SDL_DISKAUDIOFILE", fifo_.c_str());
    ScopedEnv delay("SDL_DISKAUDIODELAY", "0");  // each buffer as soon as the last one is read
    audio = CreateAudioBackend(false);
  }
  ~PipedMixer() {
    // The device closes once its thread has written its last buffer: read on until it is gone.
    std::thread drain([fd = fd_] {
      char buf[4096];
      while (fd >= 0 && read(fd, buf, sizeof buf) > 0) {
      }
    });
    audio.reset();
    drain.join();
    if (fd_ >= 0) close(fd_);
  }

  // Lets the mixer make `seconds` more of sound (the backend opens 44.1 kHz, 16-bit stereo).
  void Play(double seconds) {
    std::vector<char> buf(static_cast<size_t>(seconds * 44100) * 4);
    for (size_t got = 0; got < buf.size();) {
      ssize_t n = read(fd_, buf.data() + got, buf.size() - got);
      ASSERT_GT(n, 0) << "the audio device stopped writing";
      got += static_cast<size_t>(n);
    }
  }
  // Sound time until the voice stops playing, in steps of 10 ms, or -1 when it plays on past `limit`.
  double SecondsUntilSilent(VoiceId v, double limit) {
    for (double t = 0; t <= limit; t += 0.01) {
      if (!audio->IsPlaying(v)) return t;
      Play(0.01);
    }
    return -1;
  }

  std::unique_ptr<AudioBackend> audio;

 private:
  testing_support::TempDir dir_;
  std::filesystem::path fifo_;
  int fd_ = -1;
};

TEST(Audio, MixerPlaysClipsFromContent) {
  LogCapture log;
  PipedMixer mixer;
  ASSERT_TRUE(mixer.audio) << "no named pipe for the sound";
  AudioBackend* audio = mixer.audio.get();
  ASSERT_STREQ(audio->name(), "sdl_mixer") << log.All();
  EXPECT_EQ(log.lines.size(), 0u) << log.All();

  ClipId click = audio->LoadClip("Sounds/click");
  ASSERT_NE(click, 0) << log.All();
  EXPECT_EQ(audio->LoadClip("Sounds/click"), click);

  VoiceId once = audio->Play(click, 0.5f, false);
  VoiceId looped = audio->Play(click, 0.5f, true);
  ASSERT_NE(once, 0);
  ASSERT_NE(looped, 0);
  EXPECT_TRUE(audio->IsPlaying(once));
  double length = mixer.SecondsUntilSilent(once, 5);
  ASSERT_GT(length, 0) << "a one-shot click should end by itself";

  // Paused, a one-shot holds where it is for far longer than it lasts; resumed, it ends.
  VoiceId held = audio->Play(click, 0.5f, false);
  audio->SetPaused(true);
  mixer.Play(4 * length + 1);
  EXPECT_TRUE(audio->IsPlaying(held));
  audio->SetPaused(false);
  EXPECT_GT(mixer.SecondsUntilSilent(held, 5), 0) << "resumed, the click should end";
  EXPECT_TRUE(audio->IsPlaying(looped));
  audio->SetVolume(looped, 0.2f);
  audio->Stop(looped);
  EXPECT_FALSE(audio->IsPlaying(looped));
  audio->Stop(looped);  // stopping twice, or a voice long gone, is harmless
  EXPECT_FALSE(audio->IsPlaying(0));

  // More sounds at once than the mixer starts with: each gets its own voice.
  std::set<VoiceId> voices;
  for (int i = 0; i < 40; ++i) voices.insert(audio->Play(click, 0.1f, true));
  EXPECT_EQ(voices.size(), 40u);
  EXPECT_EQ(voices.count(0), 0u);
  for (VoiceId v : voices) EXPECT_TRUE(audio->IsPlaying(v));
}

TEST(Audio, MissingOrEscapingClipsPlayNothing) {
  ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  auto audio = CreateAudioBackend(false);
  ASSERT_STREQ(audio->name(), "sdl_mixer");
  const std::pair<const char*, const char*> cases[] = {
      {"Sounds/no_such_sound", "Sounds/no_such_sound"},
      {"../CMakeLists", "leaves content/"},
      {"/etc/passwd", "is absolute"},
      {"Phrases", "Phrases"},  // a folder, not a sound
  };
  for (auto& [path, problem] : cases) {
    LogCapture log;
    EXPECT_EQ(audio->LoadClip(path), 0) << path;
    EXPECT_EQ(log.Count(log::Level::Error), 1) << path << "\n" << log.All();
    EXPECT_TRUE(log.Contains(problem)) << log.All();
    EXPECT_EQ(audio->LoadClip(path), 0);
    EXPECT_EQ(log.Count(log::Level::Error), 1) << "reported again: " << log.All();
    EXPECT_EQ(audio->Play(0, 1, false), 0);
  }
}

TEST(Audio, SilentBackendWithoutADevice) {
  ScopedEnv driver("SDL_AUDIODRIVER", "no-such-audio-driver");
  LogCapture log;
  auto audio = CreateAudioBackend(false);
  EXPECT_STREQ(audio->name(), "silent");
  EXPECT_EQ(log.Count(log::Level::Warning), 1) << log.All();
  EXPECT_TRUE(log.Contains("no audio device")) << log.All();

  LogCapture quiet;
  EXPECT_STREQ(CreateAudioBackend(true)->name(), "silent");
  EXPECT_TRUE(quiet.lines.empty()) << quiet.All();
}

// Records what a source asks of the backend.
class RecordingAudio : public AudioBackend {
 public:
  const char* name() const override { return "recording"; }
  ClipId LoadClip(const std::string& path) override {
    for (size_t i = 0; i < paths.size(); ++i)
      if (paths[i] == path) return static_cast<ClipId>(i + 1);
    paths.push_back(path);
    return static_cast<ClipId>(paths.size());
  }
  VoiceId Play(ClipId clip, float volume, bool loop) override {
    voices.push_back({paths[static_cast<size_t>(clip) - 1], volume, loop, true});
    return static_cast<VoiceId>(voices.size());
  }
  void SetVolume(VoiceId v, float volume) override { voices[static_cast<size_t>(v) - 1].volume = volume; }
  void Stop(VoiceId v) override { voices[static_cast<size_t>(v) - 1].playing = false; }
  bool IsPlaying(VoiceId v) override { return voices[static_cast<size_t>(v) - 1].playing; }
  void SetPaused(bool p) override { paused = p; }

  struct Voice {
    std::string clip;
    float volume;
    bool loop;
    bool playing;
  };
  std::vector<std::string> paths;
  std::vector<Voice> voices;
  bool paused = false;
};

TEST(AudioSource, PlaysStopsAndFollowsItsVolume) {
  HeadlessRunner run;
  auto recording = std::make_unique<RecordingAudio>();
  RecordingAudio& audio = *recording;
  run.engine().SetAudio(std::move(recording));
  run.engine().scenes.CreateEmptyScene("Test");

  GameObject* music = GameObject::Create("Music");
  music->SetActive(false);
  auto* source = music->AddComponent<AudioSource>();
  source->clip = "Sounds/music";
  source->loop = true;
  source->volume = 0;
  source->playOnAwake = true;
  music->SetActive(true);
  ASSERT_EQ(audio.voices.size(), 1u) << "playOnAwake plays when the source is enabled";
  EXPECT_EQ(audio.voices[0].clip, "Sounds/music");
  EXPECT_TRUE(audio.voices[0].loop);
  EXPECT_EQ(audio.voices[0].volume, 0);
  EXPECT_TRUE(source->isPlaying());

  source->PlayOneShot("Sounds/click", 0.5f);
  run.Step(1);
  source->volume = 0.8f;  // as a fade does, between frames
  run.Step(1);
  EXPECT_FLOAT_EQ(audio.voices[0].volume, 0.8f);
  EXPECT_FLOAT_EQ(audio.voices[1].volume, 0.4f);
  EXPECT_FALSE(audio.voices[1].loop);

  source->Play();  // starts the clip over
  EXPECT_FALSE(audio.voices[0].playing);
  EXPECT_TRUE(audio.voices[2].playing);
  EXPECT_TRUE(audio.voices[1].playing) << "a one-shot is not cut by Play";

  source->Stop();
  EXPECT_FALSE(audio.voices[1].playing);
  EXPECT_FALSE(audio.voices[2].playing);
  EXPECT_FALSE(source->isPlaying());

  run.engine().Pause(true);
  EXPECT_TRUE(audio.paused) << "sound holds while the app is in the background";
  run.engine().Pause(false);
  EXPECT_FALSE(audio.paused);

  source->Play();
  source->PlayOneShot("Sounds/drop");
  GameObject::Destroy(music);
  run.Step(1);
  for (auto& v : audio.voices) EXPECT_FALSE(v.playing) << v.clip << " plays on after its source is gone";
}

}  // namespace
