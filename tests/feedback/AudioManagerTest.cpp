// Music and sounds: the music's fades (and a restart during a fade-out), the switches read at the
// moment of use, the temporary sound objects, the clip tables, and the sound files themselves.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "core/GameMaster.h"
#include "engine/audio/AudioBackend.h"
#include "engine/content/Resources.h"
#include "engine/platform/HeadlessRunner.h"
#include "engine/sdl/SdlMixerAudioBackend.h"
#include "feedback/AudioAsset.h"
#include "feedback/AudioManager.h"
#include "feedback/SfxPlayer.h"
#include "support/LogCapture.h"

using namespace engine;
using namespace game;
using Name = AudioAsset::AudioName;

namespace {

// Keeps every voice with its clip, volume and state.
class RecordingAudio : public AudioBackend {
 public:
  // One entry per Play call, never erased: the vector's size counts the plays so far, and back()
  // is the latest one even after it has stopped.
  struct Voice {
    std::string clip;
    float volume;
    bool loop;
    bool playing = true;
  };
  const char* name() const override { return "recording"; }
  // Ids are the position in `clips` plus one, so the first path loaded gets 1 and 0 stays free to
  // mean "no clip", the answer for an empty path. Loading a path twice gives two ids.
  ClipId LoadClip(const std::string& path) override {
    if (path.empty()) return 0;
    clips.push_back(path);
    return static_cast<ClipId>(clips.size());
  }
  // Voice ids are one-based as well. Clip 0 has no entry, so at() throws if a caller tries to play
  // it; `playing` keeps its default of true.
  VoiceId Play(ClipId clip, float volume, bool loop) override {
    voices.push_back({clips.at(static_cast<size_t>(clip - 1)), volume, loop});
    return static_cast<VoiceId>(voices.size());
  }
  void SetVolume(VoiceId v, float volume) override { voices.at(static_cast<size_t>(v - 1)).volume = volume; }
  // The entry stays in place, so ids handed out earlier remain valid and a test can still look at
  // a stopped voice.
  void Stop(VoiceId v) override { voices.at(static_cast<size_t>(v - 1)).playing = false; }
  // A voice counts as playing until Stop is called, since no clip runs out by itself here. Nothing
  // in these tests can therefore depend on a sound reaching its end.
  bool IsPlaying(VoiceId v) override { return voices.at(static_cast<size_t>(v - 1)).playing; }

  std::vector<std::string> clips;
  std::vector<Voice> voices;
};

class AudioTest : public ::testing::Test {
 protected:
  AudioTest() {
    auto backend = std::make_unique<RecordingAudio>();
    // Taken before the move below, which hands ownership to the engine; the raw pointer is for
    // looking only.
    audio = backend.get();
    run.engine().SetAudio(std::move(backend));
    run.engine().scenes.CreateEmptyScene("Test");
  }
  // Shutting down in the destructor's body happens while the members still exist. `log` is
  // declared after `run`, so it would already be gone by the time `run` itself is destroyed.
  ~AudioTest() override { run.engine().Shutdown(); }

  // The audio manager of the real prefab, and a game master, which starts the music.
  void StartGame() {
    // The ASSERTs need a void function and leave only this helper when they fail, not the test
    // that called it.
    auto tpl = Resources::Load("Prefabs/AudioManager");
    ASSERT_TRUE(tpl);
    manager = Resources::Instantiate(*tpl)->GetComponent<AudioManager>();
    ASSERT_TRUE(manager && manager->musicSource && manager->audioAsset);
    gm = GameObject::Create("GameMaster")->AddComponent<GameMaster>();
    // One frame is enough for the manager to register as the instance and for the music to begin
    // its fade.
    run.Step(1);
    ASSERT_EQ(AudioManager::Instance(), manager);
  }
  AudioSource& music() { return *manager->musicSource; }
  bool MusicSounding() {
    // A restart leaves the old music voice in the list as stopped, so all voices are searched for
    // one still playing.
    for (auto& v : audio->voices)
      if (v.clip == "Sounds/music" && v.playing) return true;
    return false;
  }
  // Steps frame by frame while the volume moves, collecting it; stops after `maxFrames`.
  std::vector<float> VolumesUntil(float end, int maxFrames) {
    // The volume before the first step is included, so there are at most maxFrames + 1 values. The
    // loop compares exactly: a fade has to land on `end` itself, or it runs to the limit.
    std::vector<float> out{music().volume};
    for (int i = 0; i < maxFrames && music().volume != end; ++i) {
      run.Step(1);
      out.push_back(music().volume);
    }
    return out;
  }

  HeadlessRunner run;
  RecordingAudio* audio = nullptr;
  AudioManager* manager = nullptr;
  GameMaster* gm = nullptr;
  testing_support::LogCapture log;
};

TEST_F(AudioTest, MusicFadesInOverOneSecondAndOutToStopped) {
  StartGame();
  ASSERT_TRUE(MusicSounding()) << "the game master starts the music\n" << log.All();
  EXPECT_TRUE(music().loop);
  EXPECT_GT(music().volume, 0.f) << "the first frame already sets a volume";
  EXPECT_LT(music().volume, 0.05f);

  auto up = VolumesUntil(1, 80);
  EXPECT_EQ(up.back(), 1.f);
  // The first sample stands for the frame already stepped in StartGame, so samples times frame
  // time gives the length of the whole fade.
  EXPECT_NEAR(static_cast<float>(up.size()) * run.frameTime(), 1.f, 0.05f) << "about one second";
  for (size_t i = 1; i < up.size(); ++i) EXPECT_GT(up[i], up[i - 1]) << "frame " << i;
  EXPECT_EQ(audio->voices.back().volume, 1.f) << "the volume reaches the playing voice";

  manager->StopMusic();
  // No frame has passed since StopMusic: the call itself takes the first step down.
  EXPECT_LT(music().volume, 1.f);
  auto down = VolumesUntil(0, 80);
  EXPECT_EQ(down.back(), 0.f);
  EXPECT_NEAR(static_cast<float>(down.size()) * run.frameTime(), 1.f, 0.05f);
  // The volume reaches 0 first; the voice is looked at one frame later.
  run.Step(1);
  EXPECT_FALSE(MusicSounding());
  EXPECT_EQ(music().clip, "");
  EXPECT_EQ(music().volume, 0.f);
}

TEST_F(AudioTest, PlayMusicRestartsAndCancelsARunningFadeOut) {
  StartGame();
  run.StepSeconds(1.5f);
  // Also makes plays - 1 the index of the voice sounding now.
  size_t plays = audio->voices.size();

  // Playing music: the clip starts over, fading in from near 0.
  manager->PlayMusic();
  // Checked without a step: the new voice starts inside PlayMusic.
  EXPECT_EQ(audio->voices.size(), plays + 1);
  EXPECT_FALSE(audio->voices[plays - 1].playing) << "the old voice stopped";
  EXPECT_LT(music().volume, 0.05f);
  run.StepSeconds(1.2f);
  EXPECT_EQ(music().volume, 1.f);

  // Switched off and on again within the fade-out: the music plays on at full volume.
  manager->StopMusic();
  run.StepSeconds(0.5f);
  // Halfway through a one-second fade from 1.
  EXPECT_NEAR(music().volume, 0.5f, 0.05f);
  manager->PlayMusic();
  // Longer than the rest of the fade-out and a full fade-in together, so a fade-out still running
  // would have stopped the music by now.
  run.StepSeconds(2);
  EXPECT_TRUE(MusicSounding());
  EXPECT_EQ(music().clip, "Sounds/music");
  EXPECT_EQ(music().volume, 1.f);

  // A later fade-out still stops it.
  manager->StopMusic();
  run.StepSeconds(1.2f);
  EXPECT_FALSE(MusicSounding());
}

TEST_F(AudioTest, MusicPlaysOnAcrossScenes) {
  StartGame();
  run.StepSeconds(1.2f);
  size_t voices = audio->voices.size();
  run.LoadScene("Empty");
  run.StepSeconds(0.5f);
  ASSERT_EQ(AudioManager::Instance(), manager) << "the manager survives the scene change";
  EXPECT_TRUE(MusicSounding());

  // The next scene brings its own manager, which gives way to the one playing.
  Ref<GameObject> copy(Resources::Instantiate(*Resources::Load("Prefabs/AudioManager")));
  // The copy is gone within one frame. The Ref turns false with its object, where a raw pointer
  // would dangle.
  run.Step(1);
  EXPECT_FALSE(copy);
  EXPECT_EQ(AudioManager::Instance(), manager);
  // An equal count shows that neither the scene change nor the second manager started the music
  // again.
  EXPECT_EQ(audio->voices.size(), voices);
  EXPECT_EQ(music().volume, 1.f);
}

TEST_F(AudioTest, SwitchesAreReadWhenUsed) {
  StartGame();
  run.StepSeconds(1.2f);
  size_t voices = audio->voices.size();

  gm->gameSetting.enableMusic = false;
  manager->PlayMusic();
  EXPECT_EQ(audio->voices.size(), voices) << "music off: PlayMusic does nothing";
  manager->StopMusic();
  run.StepSeconds(1.2f);
  EXPECT_FALSE(MusicSounding()) << "StopMusic does not look at the switch";

  gm->gameSetting.enableSound = false;
  manager->PlaySound(Name::Click);
  // A bare player without a game object will do, as PlaySfx is called directly.
  SfxPlayer sfx;
  sfx.sfxs = {{"meow", "Sounds/meow"}};
  sfx.PlaySfx("meow");
  run.Step(1);
  EXPECT_EQ(GameObject::Find("Sound"), nullptr);
  EXPECT_EQ(GameObject::Find("SoundEffect"), nullptr);
  EXPECT_EQ(audio->voices.size(), voices) << "sound off: nothing made, nothing played";

  gm->gameSetting.enableSound = true;
  manager->PlaySound(Name::Click);
  EXPECT_EQ(audio->voices.back().clip, "Sounds/click");
}

TEST_F(AudioTest, TemporarySoundObjectsRemoveThemselves) {
  StartGame();
  struct Case {
    const char* object;
    float lifeTime;
    std::function<void()> play;
    const char* clip;
  };
  auto* sfx = GameObject::Create("Level")->AddComponent<SfxPlayer>();
  sfx->sfxs = {{"drop", "Sounds/drop"}};
  const Case cases[] = {
      {"Sound", 10, [&] { manager->PlaySound(Name::Clapping); }, "Sounds/clapping"},
      {"SoundEffect", 15, [&] { sfx->PlaySfx("drop"); }, "Sounds/drop"},
  };
  for (auto& c : cases) {
    c.play();
    // Looked up before any step, because the object is made during the call.
    GameObject* obj = GameObject::Find(c.object);
    ASSERT_NE(obj, nullptr) << c.object;
    EXPECT_EQ(audio->voices.back().clip, c.clip);
    EXPECT_FALSE(audio->voices.back().loop);
    Ref<GameObject> ref(obj);
    // Checks both sides of the limit: for "Sound", alive at 9.9 s and gone at 10.1 s. The recorded
    // voice never ends by itself, so it is time that removes the object.
    run.StepSeconds(c.lifeTime - 0.1f);
    EXPECT_TRUE(ref) << c.object << " lives " << c.lifeTime << " s";
    run.StepSeconds(0.2f);
    EXPECT_FALSE(ref) << c.object << " is gone after " << c.lifeTime << " s";
  }
}

// StartGame is not called, so no music plays and an empty voice list means that nothing was played
// at all.
TEST_F(AudioTest, FirstMatchingClipWinsAndMissingOnesPlayNothing) {
  AudioAsset asset;
  asset.clips = {
      {Name::Clapping, "Sounds/clapping"}, {Name::Clapping, "Sounds/wrong"}, {Name::Click, "Sounds/click"}};
  SfxPlayer sfx;
  sfx.sfxs = {{"meow", "Sounds/meow"}, {"meow", "Sounds/dog_cat"}, {"bounce", "Sounds/bounce"}};

  EXPECT_EQ(asset.GetAudioClip(Name::Clapping), "Sounds/clapping");
  EXPECT_EQ(asset.GetAudioClip(Name::Click), "Sounds/click");
  EXPECT_EQ(sfx.GetSfx("meow"), "Sounds/meow");
  EXPECT_EQ(sfx.GetSfx("bounce"), "Sounds/bounce");
  // Two entries share a name in each table, and picking the first one logs nothing.
  EXPECT_TRUE(log.lines.empty()) << log.All();

  EXPECT_EQ(asset.GetAudioClip(Name::WrongAnswer), "");
  EXPECT_TRUE(log.Contains("Clip WrongAnswer not found!"));
  EXPECT_EQ(sfx.GetSfx("Meow"), "") << "names compare exactly";
  EXPECT_TRUE(log.Contains("Clip Meow not found!"));

  // A missing effect still makes its object, which plays nothing.
  sfx.PlaySfx("Meow");
  EXPECT_NE(GameObject::Find("SoundEffect"), nullptr);
  EXPECT_TRUE(audio->voices.empty());

  // An audio manager without its table makes the object and plays nothing.
  auto* bare = GameObject::Create("Bare");
  bare->AddComponent<AudioSource>();
  auto* m = bare->AddComponent<AudioManager>();
  m->PlaySound(Name::Click);
  EXPECT_NE(GameObject::Find("Sound"), nullptr);
  EXPECT_TRUE(audio->voices.empty());
}

TEST(SoundFiles, EverySoundTheGameNamesDecodes) {
  const char* names[] = {"music", "wrong", "clapping", "click", "laughing", "ah",
                         "drop",  "meow",  "bounce",   "punch", "race",     "dog_cat"};
  for (const char* n : names) {
    std::string err;
    auto path = Resources::ResolvePath(std::string("Sounds/") + n, ".ogg", err);
    ASSERT_TRUE(path) << err;
    std::ifstream in(*path, std::ios::binary);
    // Zeroed, so a file shorter than four bytes fails the comparison below instead of comparing
    // garbage. The length is passed there because the bytes have no terminator.
    char magic[4] = {};
    in.read(magic, 4);
    EXPECT_EQ(std::string(magic, 4), "OggS") << *path;
  }
  // Decoded by the real mixer, where it can open a device (the dummy driver counts).
  HeadlessRunner run;
  auto mixer = CreateAudioBackend(false);
  // Skipping ends the test here, after the check of paths and headers above has run for each name.
  if (std::string(mixer->name()) == "silent") GTEST_SKIP() << "no audio device for SDL_mixer";
  // EXPECT rather than ASSERT, so one run reports each clip that fails to load.
  for (const char* n : names) EXPECT_NE(mixer->LoadClip(std::string("Sounds/") + n), 0) << n;
}

}  // namespace
