/*
 * Plays the game with random input drawn from a seed and stops at the first fault: a frame that
 * takes too long after a level change, a failed save, or a stored record that does not read back.
 * Run plays two phases, each on a temporary store of its own, and calls RunGame again whenever the
 * game quits early. RunGame builds an engine and loops over frames: when one action is over
 * NextAction scripts another, the script is fed to the input, and level changes are watched. Each
 * action is also written to a global log, which is printed on a crash or a fault.
 */
#include "app/Monkey.h"

#include <fmt/format.h>
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "app/Autoplay.h"
#include "app/AutoplaySolution.h"
#include "app/GameStart.h"
#include "core/GameMaster.h"
#include "core/LevelManager.h"
#include "engine/Engine.h"
#include "engine/Platform.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/input/ScriptedInput.h"
#include "engine/net/Http.h"
#include "engine/object/Scene.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"
#include "engine/sdl/SdlFrontend.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "persistence/Helper.h"
#include "persistence/SaverLoader.h"
#include "settings/LocalizationHelper.h"

// The sanitizers' runtimes call this back before they end the process with a report.
extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

namespace game::monkey {

namespace {

namespace fs = std::filesystem;
using engine::Vec2;
using engine::Vec3;

constexpr int kLastActions = 50;
constexpr double kAnswerSeconds = 1.0;    // a frame after a level change must end within this
constexpr float kFrameTime = 1.f / 30.f;  // headless

// ---- the last actions, kept where a crash handler can print them ----------------------------------

struct EventLog {
  // A ring of fixed buffers: a crash handler can read it without allocating memory.
  char lines[kLastActions][192] = {};
  long count = 0;  // actions logged so far

  void Add(const std::string& line) {
    char* slot = lines[count % kLastActions];
    std::snprintf(slot, sizeof lines[0], "%s\n", line.c_str());
    ++count;
  }
  // Only write(2): it may run in a signal handler.
  void Dump(int fd) const {
    // Prints from oldest to newest. After 120 actions it covers 70 to 119 and starts at slot 70 %
    // 50 = 20; with fewer than 50 it starts at 0.
    long first = std::max(0L, count - kLastActions);
    for (long i = first; i < count; ++i) {
      const char* l = lines[i % kLastActions];
      [[maybe_unused]] auto w = write(fd, l, std::strlen(l));
    }
  }
};
// Global because a signal handler is given only the signal's number and has no other way to reach
// them.
EventLog g_events;
char g_header[128] = {};

void DumpLastEvents() {
  [[maybe_unused]] auto w = write(2, g_header, std::strlen(g_header));
  g_events.Dump(2);
}

// The default action is put back before the signal is raised again, so the process still ends by
// that signal and its parent sees the real cause.
void OnFatalSignal(int sig) {
  DumpLastEvents();
  signal(sig, SIG_DFL);
  raise(sig);
}

void InstallCrashReport(uint32_t seed) {
  // The header is formatted now, because formatting is not something to do inside a signal
  // handler.
  std::snprintf(g_header, sizeof g_header, "monkey: seed %u: the game died; the last %d actions:\n", seed,
                kLastActions);
  for (int sig : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL}) signal(sig, OnFatalSignal);
  // The symbol is weak: its address is null when no sanitizer runtime is linked in, so it is
  // tested before the call.
  if (__sanitizer_set_death_callback) __sanitizer_set_death_callback(DumpLastEvents);
}

// ---- what the monkey does -----------------------------------------------------------------------

struct Dir {
  fs::path path;
  Dir() {
    std::string pattern = (fs::temp_directory_path() / "mindfold2-monkey-XXXXXX").string();
    // mkdtemp writes the final name into the string itself. If it fails the path stays empty,
    // which Run tests for and the destructor skips.
    if (mkdtemp(pattern.data())) path = pattern;
  }
  ~Dir() {
    // With an error code the removal reports failure instead of throwing, which a destructor must
    // not do.
    std::error_code ec;
    if (!path.empty()) fs::remove_all(path, ec);
  }
};

// One object serves all the runs of the game, so the random sequence, the event count, the place
// in the level list and the levels covered carry on when the game is started again.
class Monkey {
 public:
  // Every `levelChangeEvery` events the next level is opened.
  Monkey(uint32_t seed, std::vector<int> levels, long levelChangeEvery)
      : rng_(seed), levels_(std::move(levels)), levelChangeEvery_(levelChangeEvery) {}

  // One run of the game on `store`: events until `events` have been given or the game quits.
  // False on a fault (reported).
  bool RunGame(const fs::path& store, long events, bool headless, uint32_t seed);

  long eventsGiven() const { return given_; }
  const std::string& fault() const { return fault_; }
  int levelsOpened() const { return levelsOpened_; }
  // How many of the levels present were placed at least once.
  size_t levelsCovered() const {
    // Counts over the list and not the set, as the set may also hold a level index that is not in
    // the list.
    return static_cast<size_t>(
        std::count_if(levels_.begin(), levels_.end(), [&](int l) { return covered_.count(l); }));
  }

 private:
  float Uniform(float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng_); }
  int Int(int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng_); }
  Vec2 RandomPoint() {
    return {Uniform(0, static_cast<float>(engine::Screen().width)),
            Uniform(0, static_cast<float>(engine::Screen().height))};
  }
  Vec2 Near(Vec2 p, float radius) {
    // The point is kept on the screen, so something that lies outside is pressed at the nearest
    // edge.
    return {std::clamp(p.x + Uniform(-radius, radius), 0.f, static_cast<float>(engine::Screen().width)),
            std::clamp(p.y + Uniform(-radius, radius), 0.f, static_cast<float>(engine::Screen().height))};
  }
  // A point on something that can be pressed: a control, or an object of the placed level.
  Vec2 SomethingToPress(std::string& what);
  void NextAction(float t);
  void ForceLevelChange();
  bool CheckAfterLevelChange(double frameSeconds);
  bool CheckRecords();
  bool Fault(const std::string& why) {
    // Returns false so that a check can note the reason and fail in one statement.
    fault_ = why;
    return false;
  }
  std::string Where() const;

  std::mt19937 rng_;
  std::vector<int> levels_;
  engine::ScriptedInput script_;  // the current event's input, times from scriptStart_
  float scriptStart_ = 0;
  // The unscaled time from which the next action may begin.
  float eventEnd_ = 0;
  long given_ = 0;
  // The event count at which the next level change is due, not a time.
  long nextLevelChange_ = 0;
  long levelChangeEvery_;
  size_t nextLevel_ = 0;
  int levelsOpened_ = 0;
  std::set<int> covered_;
  bool paused_ = false;
  // The last level object and scene name that RunGame noted; a difference from them marks a
  // change.
  engine::Ref<engine::GameObject> lastLevel_;
  std::string lastScene_;
  // Raised by the log sink in RunGame and not reset, so one failed save makes the next
  // CheckRecords fail.
  int saveErrors_ = 0;
  std::string fault_;
};

std::string Monkey::Where() const {
  engine::Scene* s = engine::Engine::Get().scenes.GetActiveScene();
  auto* lm = engine::FindObjectOfType<LevelManager>();
  return fmt::format("{} level {}", s ? s->name : "?", lm ? lm->CurrentLevelIndex : 0);
}

// Gathers the interactable controls of the loaded scenes and the other objects of the placed
// level, then picks one. An inactive object is skipped with everything under it, and a control
// inside the level counts as a control only.
Vec2 Monkey::SomethingToPress(std::string& what) {
  std::vector<engine::GameObject*> controls, things;
  auto* lm = engine::FindObjectOfType<LevelManager>();
  engine::GameObject* level = lm ? lm->currLevelObj.get() : nullptr;
  std::function<void(engine::GameObject*, bool)> walk = [&](engine::GameObject* o, bool inLevel) {
    if (!o->activeInHierarchy() || o->destroyPending()) return;
    inLevel = inLevel || o == level;
    if (auto* s = o->GetComponent<engine::Selectable>(); s && s->IsInteractable())
      controls.push_back(o);
    else if (inLevel)
      things.push_back(o);
    for (auto& c : o->children()) walk(c.get(), inLevel);
  };
  for (engine::Scene* s : engine::Engine::Get().scenes.loadedScenes())
    for (auto& root : s->roots()) walk(root.get(), false);
  // The kind is chosen first, evenly if both exist, so that many controls do not crowd out a few
  // level objects. With 40 controls and 2 objects, each object still has a chance of one in four.
  bool useControl = !controls.empty() && (things.empty() || Int(0, 1) == 0);
  auto& pool = useControl ? controls : things;
  if (pool.empty()) {
    what = "anywhere";
    return RandomPoint();
  }
  engine::GameObject* o = pool[static_cast<size_t>(Int(0, static_cast<int>(pool.size()) - 1))];
  what = o->name;
  // UI objects already have a place on the screen; others go from world to screen through the main
  // camera.
  if (auto* rect = o->GetComponent<engine::RectTransform>()) return Near(rect->ScreenCenter(), 10);
  return Near(engine::Camera::MainView().WorldToScreen(o->transform().position().xy()), 20);
}

void Monkey::ForceLevelChange() {
  GameMaster* gm = GameMaster::Instance.get();
  engine::Scene* s = engine::Engine::Get().scenes.GetActiveScene();
  // Outside these two scenes nothing is opened and nextLevelChange_ stays as it is, so the change
  // is still due and the next action tries again.
  if (!gm || !s || (s->name != "MainMenuScene" && s->name != "GameScene") || levels_.empty()) return;
  // The index only grows and wraps by the remainder, so the levels come in list order and begin
  // again after the last.
  int level = levels_[nextLevel_++ % levels_.size()];
  g_events.Add(fmt::format("#{} {}: open level {}", given_, Where(), level));
  gm->HandleSelectLevelFromMenu(level);
  nextLevelChange_ = given_ + levelChangeEvery_;
}

// Schedules the next action's input events, beginning at unscaled time `t`. Each finger going
// down, moving or lifting, key going down or up, change of the accelerometer, the app going to the
// background or coming back, and level chosen counts as one event.
void Monkey::NextAction(float t) {
  script_.Clear();
  scriptStart_ = t;
  // Coming back takes up a whole action. Nothing is scripted for it, so the event is counted by
  // hand, as it is for a level change and for going to the background.
  if (paused_) {
    paused_ = false;
    ++given_;
    engine::Engine::Get().Pause(false);
    g_events.Add(fmt::format("#{} {}: back from the background", given_, Where()));
    eventEnd_ = t + 0.1f;
    return;
  }
  if (given_ >= nextLevelChange_) {
    ++given_;
    ForceLevelChange();
    eventEnd_ = t + 0.2f;
    return;
  }
  std::string what;
  std::string line;
  float length = 0.05f;
  // The bounds below are running percentages: 38 in 100 are taps (30 on something, 8 anywhere), 15
  // drags, 5 holds, 6 pinches, 6 several fingers, 10 phone movements, 8 keys, 5 the back key, 2
  // the background and 5 waits.
  int kind = Int(0, 99);
  if (kind < 38) {  // a tap: on something or anywhere
    Vec2 p = kind < 30 ? SomethingToPress(what) : RandomPoint();
    if (what.empty()) what = "anywhere";
    float down = Uniform(0.03f, 0.12f);
    script_.Press(0, 0, p);
    script_.Release(down, 0, p);
    // The action lasts a little longer than its last input, which leaves a gap before the next one
    // begins.
    length = down + 0.02f;
    line = fmt::format("tap {} at ({:.0f}, {:.0f})", what, p.x, p.y);
  } else if (kind < 53) {  // a drag
    Vec2 from = Int(0, 2) ? SomethingToPress(what) : RandomPoint();
    Vec2 to = Int(0, 1) ? SomethingToPress(what) : RandomPoint();
    float seconds = Uniform(0.1f, 0.5f);
    script_.Press(0, 0, from);
    // Six even steps, so that the game sees a path and not a jump: step 3 is halfway in both time
    // and distance. The finger lifts 0.02 s after the last move.
    for (int i = 1; i <= 6; ++i) script_.Move(seconds * i / 6, 0, from + (to - from) * (i / 6.f));
    script_.Release(seconds + 0.02f, 0, to);
    length = seconds + 0.04f;
    line =
        fmt::format("drag ({:.0f}, {:.0f}) → ({:.0f}, {:.0f}) in {:.2f} s", from.x, from.y, to.x, to.y, seconds);
  } else if (kind < 58) {  // a hold
    Vec2 p = SomethingToPress(what);
    float seconds = Uniform(0.3f, 2.5f);
    script_.Press(0, 0, p);
    script_.Release(seconds, 0, p);
    length = seconds + 0.02f;
    line = fmt::format("hold {} at ({:.0f}, {:.0f}) for {:.2f} s", what, p.x, p.y, seconds);
  } else if (kind < 64) {  // a pinch
    Vec2 c = SomethingToPress(what);
    float scale = Uniform(0.4f, 2.5f), seconds = Uniform(0.15f, 0.4f), r = Uniform(40, 200);
    for (int f = 0; f < 2; ++f) {
      Vec2 dir{f ? r : -r, 0};
      script_.Press(0, f, c + dir);
      // The fingers start r to the left and right of the centre and their distance changes evenly.
      // With r 100 and scale 2 they are 120 px out after the first step and 200 after the fifth.
      // Only the centre is kept on the screen; the fingers may leave it.
      for (int i = 1; i <= 5; ++i) script_.Move(seconds * i / 5, f, c + dir * (1 + (scale - 1) * i / 5.f));
      script_.Release(seconds + 0.02f, f, c + dir * scale);
    }
    length = seconds + 0.04f;
    line = fmt::format("pinch ×{:.2f} about {} in {:.2f} s", scale, what, seconds);
  } else if (kind < 70) {  // several fingers at once
    int fingers = Int(2, 4);
    float seconds = Uniform(0.05f, 0.5f);
    line = fmt::format("{} fingers for {:.2f} s:", fingers, seconds);
    for (int f = 0; f < fingers; ++f) {
      Vec2 p = Int(0, 1) ? SomethingToPress(what) : RandomPoint();
      script_.Press(0, f, p);
      script_.Release(seconds, f, p);
      line += fmt::format(" ({:.0f}, {:.0f})", p.x, p.y);
    }
    length = seconds + 0.02f;
  } else if (kind < 80) {  // the phone moves: tilt, turn over, shake
    float seconds = Uniform(0.1f, 1.f);
    int how = Int(0, 2);
    if (how == 0) {
      Vec3 g{Uniform(-1, 1), Uniform(-1, 1), Uniform(-1, 1)};
      script_.RampAccel(0, seconds, {0, -1, 0}, g);
      line = fmt::format("tilt to ({:.2f}, {:.2f}, {:.2f}) in {:.2f} s", g.x, g.y, g.z, seconds);
    } else if (how == 1) {
      script_.Accel(0, {0, 1, 0});
      line = fmt::format("upside down for {:.2f} s", seconds);
    } else {
      for (int i = 0; i < 12; ++i) script_.Accel(seconds * i / 12, {i % 2 ? 2.5f : -2.5f, -1, 0});
      line = fmt::format("shake for {:.2f} s", seconds);
    }
    // Each movement ends with the upright reading (0, -1, 0), so a tilt does not carry over into
    // the following actions.
    script_.Accel(seconds, {0, -1, 0});
    length = seconds + 0.02f;
  } else if (kind < 88) {  // a key
    static const engine::KeyCode kKeys[] = {engine::KeyCode::Space,      engine::KeyCode::LeftArrow,
                                            engine::KeyCode::RightArrow, engine::KeyCode::UpArrow,
                                            engine::KeyCode::DownArrow,  engine::KeyCode::PageDown,
                                            engine::KeyCode::Return,     engine::KeyCode::F1,
                                            engine::KeyCode::Alpha1,     engine::KeyCode::A};
    engine::KeyCode k = kKeys[Int(0, static_cast<int>(std::size(kKeys)) - 1)];
    float seconds = Uniform(0.03f, 0.3f);
    script_.Key(0, k, true);
    script_.Key(seconds, k, false);
    length = seconds + 0.02f;
    line = fmt::format("key {} for {:.2f} s", static_cast<int>(k), seconds);
  } else if (kind < 93) {  // the back key
    script_.Key(0, engine::KeyCode::Escape, true);
    script_.Key(0.05f, engine::KeyCode::Escape, false);
    length = 0.07f;
    line = "back key";
  } else if (kind < 95) {  // the app goes to the background (and comes back with the next event)
    paused_ = true;
    ++given_;
    engine::Engine::Get().Pause(true);
    // With no length, the next frame can already bring the app back, whether or not the clock
    // moves while the game is paused.
    length = 0;
    line = "to the background";
  } else {
    length = Uniform(0.05f, 0.6f);
    line = fmt::format("wait {:.2f} s", length);
  }
  eventEnd_ = t + length;
  // Each scripted input is one event: a tap adds 2, a drag 8 (press, six moves, release), a pinch
  // 14 and a wait none.
  given_ += static_cast<long>(script_.size());
  g_events.Add(fmt::format("#{} {}: {}", given_, Where(), line));
}

// Reads the stored texts themselves and not the game's copies in memory. A record that is not
// there yet is no fault, and the first problem found is the one reported.
bool Monkey::CheckRecords() {
  engine::PreferenceStore& store = engine::Engine::Get().prefs();
  std::vector<std::string> problems;
  if (auto text = store.Get(SaverLoader::PLAYER_DATA)) Helper::Deserialize<PlayerData>(*text, problems);
  for (auto& p : problems) return Fault("the stored player record does not read back: " + p);
  if (auto text = store.Get(SaverLoader::SETTING_KEY)) Helper::Deserialize<GameSetting>(*text, problems);
  for (auto& p : problems) return Fault("the stored settings record does not read back: " + p);
  if (saveErrors_ > 0) return Fault("a save failed (see the log above)");
  return true;
}

bool Monkey::CheckAfterLevelChange(double frameSeconds) {
  if (frameSeconds > kAnswerSeconds)
    return Fault(
        fmt::format("the game did not answer: the frame after a level change took {:.2f} s", frameSeconds));
  return CheckRecords();
}

bool Monkey::RunGame(const fs::path& storeDir, long events, bool headless, uint32_t seed) {
  engine::EngineConfig config;
  config.seed = seed;
  config.headless = headless;
  // Headless frames of 1/30 s: twice the events in the same work, the physics still in 0.02 s steps.
  if (headless) config.fixedFrameTime = kFrameTime;
  // The engine is declared before the frontend, which is given a pointer to it, so the frontend is
  // destroyed first.
  engine::Engine engine(config);
  std::unique_ptr<engine::SdlFrontend> frontend;
  if (!headless) {
    std::string err;
    engine::FrontendOptions fo;
    fo.engine = &engine;
    frontend = engine::SdlFrontend::Create(fo, err);
    if (!frontend) return Fault(err);
    engine.GetOrAddModule<engine::RenderModule>();
  }
  engine.SetPrefs(engine::OpenPreferenceStore(storeDir));
  // Any other kind of store counts as a failure to open, since records would then not be tested on
  // the real database.
  if (!dynamic_cast<engine::SqlitePreferenceStore*>(&engine.prefs())) return Fault("the store did not open");
  // No web pages, no vibration: a platform that records what it is asked.
  auto platform = std::make_unique<engine::HeadlessPlatform>();
  platform->data = storeDir;
  engine.SetPlatform(std::move(platform));
  // SetSink hands back the sink it replaces, so it is cleared first to get hold of the old one,
  // which the new sink then calls.
  auto previousSink = engine::log::SetSink(nullptr);
  engine::log::SetSink([&](engine::log::Level level, const std::string& line) {
    if (level == engine::log::Level::Error &&
        (line.find("SAVE:") != std::string::npos || line.find("PREFS:") != std::string::npos))
      ++saveErrors_;
    if (previousSink)
      previousSink(level, line);
    else if (level != engine::log::Level::Info)
      std::fprintf(stderr, "%s: %s\n", engine::log::LevelName(level), line.c_str());
  });
  // The sink above refers to this call's locals, so each way out of the function has to put the
  // old one back.
  struct RestoreSink {
    engine::log::Sink sink;
    ~RestoreSink() { engine::log::SetSink(sink); }
  } restore{previousSink};

  GameStart::Begin({});
  // The count goes on from earlier runs, so the limit is relative to it.
  const long until = given_ + events;
  nextLevelChange_ = given_ + std::min<long>(levelChangeEvery_, 100);  // the first level soon after the start
  // The end time left by an earlier run belongs to that run's clock and would hold back the first
  // action.
  eventEnd_ = 0;
  bool checkNext = false;
  auto last = std::chrono::steady_clock::now();
  while (!engine.quitRequested()) {
    if (frontend) {
      frontend->PumpEvents();
      if (engine.quitRequested()) break;  // the window was closed
    }
    float t = engine::Time().unscaledTime;
    // Both must hold: the action's time is over and its inputs have been handed in. The limit is
    // tested only between actions, so a gesture is finished before the run ends and the count may
    // go slightly past it.
    if (t >= eventEnd_ && script_.finished()) {
      if (given_ >= until) break;
      NextAction(t);
    }
    auto start = std::chrono::steady_clock::now();
    float dt = headless ? kFrameTime : std::chrono::duration<float>(start - last).count();
    last = start;
    // Feeds the inputs due by the end of the coming frame, measured from the start of the script.
    // Headless, an action begun in this frame gets its inputs up to 0.033 s. The cap is the
    // engine's own limit on a frame's length, which keeps the script in step with its clock after
    // a slow frame.
    script_.Feed(t + std::min(dt, engine::Time().maximumDeltaTime) - scriptStart_, engine::Input());
    engine.Frame(dt);
    if (frontend) frontend->Present(engine.module<engine::RenderModule>()->drawList());
    double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The flag was set at the end of the previous frame, so the time tested is that of the frame
    // after the change was seen. The records are read back at the same moment.
    if (checkNext) {
      checkNext = false;
      if (!CheckAfterLevelChange(took)) return false;
    }
    auto* lm = engine::FindObjectOfType<LevelManager>();
    engine::GameObject* placed = lm ? lm->currLevelObj.get() : nullptr;
    std::string scene = engine.scenes.GetActiveScene() ? engine.scenes.GetActiveScene()->name : "";
    if ((placed && placed != lastLevel_.get()) || scene != lastScene_) {
      // A change of scene alone also asks for the check, but only a newly placed level object
      // counts as an opening.
      if (placed && placed != lastLevel_.get()) {
        ++levelsOpened_;
        covered_.insert(lm->CurrentLevelIndex);
      }
      lastLevel_ = placed;
      lastScene_ = scene;
      checkNext = true;
    }
    // The main menu loads on a worker in wall-clock time, which headless frames would outpace; waiting
    // for it keeps a run the same for the same seed.
    while (headless && engine.scenes.backgroundLoadReading())
      std::this_thread::sleep_for(std::chrono::microseconds(100));
  }
  if (engine.quitRequested()) g_events.Add(fmt::format("#{} the game quit", given_));
  // The engine is shut down before the last check, so that it also covers what is saved on
  // closing.
  engine.Shutdown();
  return CheckRecords();
}

// A returning player: progress, hints and settings already in the store, as an earlier run left them.
void SeedReturningPlayer(const fs::path& dir, std::mt19937& rng, const std::vector<int>& levels) {
  PlayerData player;
  // The last completed level stays below the highest one, so there is still a level to play: with
  // 100 levels it is 1 to 99. With one level or none it is 1.
  int most = levels.empty() ? 1 : levels.back();
  player.LastCompletedLevel = std::uniform_int_distribution<int>(1, std::max(1, most - 1))(rng);
  player.TotalHint = std::uniform_int_distribution<int>(0, 5)(rng);
  player.PlayGameCount = std::uniform_int_distribution<int>(1, 30)(rng);
  GameSetting setting;
  const auto& offered = LocalizationHelper::kDropdownLanguages;
  setting.currentLanguage = offered[std::uniform_int_distribution<size_t>(0, offered.size() - 1)(rng)];
  setting.enableMusic = rng() % 2;
  autoplay::OpenStoreWithRecords(dir, player, setting);
}

}  // namespace

int Run(const Options& o, std::FILE* out) {
  std::fprintf(out, "monkey: seed %u, %d events\n", o.seed, o.events);
  std::fflush(out);
  InstallCrashReport(o.seed);
  engine::log::SetMinLevel(engine::log::Level::Warning);
  // Offline: no request leaves the machine, and the game's paths without a connection are played.
  engine::Http::SetOffline(true);
  std::vector<int> levels = autoplay::ListLevelTemplates();
  // With 10000 events and 100 levels, each phase has 5000 events and opens a level every 50. The
  // interval is at least 10, so with few events a phase may not reach every level.
  long half = o.events / 2;
  // Each half visits every level, each for about the same number of events.
  Monkey monkey(o.seed, levels, std::max<long>(10, half / std::max<long>(1, static_cast<long>(levels.size()))));
  // A generator of its own, so that the number of values drawn for the records does not shift the
  // sequence of actions.
  std::mt19937 seeding(o.seed ^ 0x5eedu);
  bool ok = true;
  int runs = 0;
  // The first phase starts with the records of a returning player, the second with an empty store,
  // as a first start.
  for (int phase = 0; phase < 2 && ok; ++phase) {
    Dir dir;
    if (dir.path.empty()) {
      std::fprintf(out, "monkey: cannot make a temporary folder\n");
      return 1;
    }
    if (phase == 0) SeedReturningPlayer(dir.path, seeding, levels);
    // The ends are totals over both phases, so events beyond the first one's end are taken off the
    // second.
    long phaseEnd = phase == 0 ? half : o.events;
    // A quit from inside the game (the exit confirmation) starts it again on the same store.
    while (ok && monkey.eventsGiven() < phaseEnd) {
      // Each run's engine gets the next seed, so a restarted game differs from the one before and
      // yet repeats for the same starting seed.
      ok = monkey.RunGame(dir.path, phaseEnd - monkey.eventsGiven(), o.headless,
                          o.seed + static_cast<uint32_t>(runs));
      ++runs;
    }
  }
  if (!ok) {
    std::fprintf(out, "monkey: seed %u: FAULT after %ld events: %s\nthe last %d actions:\n", o.seed,
                 monkey.eventsGiven(), monkey.fault().c_str(), kLastActions);
    // Dump writes straight to the descriptor, past the stream's buffer; without the flush the
    // actions could come out before their heading.
    std::fflush(out);
    g_events.Dump(fileno(out));
    return 1;
  }
  std::fprintf(
      out,
      "monkey: seed %u: %ld events, %d runs of the game, %d level openings covering %zu of the %zu levels, no fault\n",
      o.seed, monkey.eventsGiven(), runs, monkey.levelsOpened(), monkey.levelsCovered(), levels.size());
  return 0;
}

}  // namespace game::monkey
