#include "app/GameApp.h"

#include "engine/ads/MobileAds.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/Autoplay.h"
#include "app/ContentCheck.h"
#include "app/GameStart.h"
#include "app/GameTypes.h"
#include "app/LayoutCheck.h"
#include "app/Monkey.h"
#include "app/StartOptions.h"
#include "engine/Engine.h"
#include "engine/audio/AudioBackend.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/content/Registry.h"
#include "engine/content/Resources.h"
#include "engine/loc/Localization.h"
#include "engine/platform/DesktopControls.h"
#include "engine/platform/FrameLoop.h"
#include "engine/platform/SavedDataSync.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "engine/render/RenderModule.h"
#include "engine/sdl/SdlFrontend.h"
#include "engine/sdl/SdlMixerAudioBackend.h"
#include "engine/sdl/SdlServices.h"

namespace game {

namespace {

namespace fs = std::filesystem;

constexpr const char* kStartScene = "Loading";

int CheckContent() {
  engine::Engine engine(engine::EngineConfig{1, 1.f / 60.f, true});
  std::vector<engine::ContentError> errors;
  int files = CheckAllContent(errors);
  for (auto& e : errors) std::printf("%s\n", e.ToString().c_str());
  std::printf("checked %d content files: %zu problem%s\n", files, errors.size(), errors.size() == 1 ? "" : "s");
  return errors.empty() ? 0 : 1;
}

// The device services of a real run: the preference store in the platform's data folder, sound
// (silent for pictures) and the platform. (--reset erases the saved records in the game's start.)
void InstallServices(engine::Engine& engine, const StartOptions& o, bool picture,
                     std::unique_ptr<engine::SdlPlatform> platform) {
  engine.SetPrefs(engine::OpenPreferenceStore(platform->dataPath(), engine::SavedDataChanged));
  engine.SetAudio(engine::CreateAudioBackend(picture));
  // A scripted play opens no browser or store page: it logs the address.
  if (o.autoplay)
    engine.SetPlatform(std::make_unique<engine::ScriptedPlayPlatform>(std::move(platform)));
  else
    engine.SetPlatform(std::move(platform));
}

// The normal start: the first scene (the loading scene, which brings up the game master and the main
// menu; or the scene a picture asks for), with the level, language and reset of the command line.
// The game scene needs the game master and the level manager that the main menu brings, so it is
// reached through the normal start, with --level or as Play opens it. A picture that runs calls
// starts past the first start (whose language panel would cover it) unless --first-start says so.
bool StartGame(engine::Engine& engine, const StartOptions& o) {
  std::string scene = o.scene.empty() ? kStartScene : o.scene;
  bool throughMenu = scene == "GameScene";
  std::string err;
  auto file = engine::Resources::ResolvePath("Scenes/" + scene, ".json", err);
  if (std::error_code ec; !file || !fs::exists(*file, ec)) {
    std::fprintf(stderr, "mindfold2: the scene \"%s\" does not exist (no content/Scenes/%s.json)\n", scene.c_str(),
                 scene.c_str());
    return false;
  }
  if (!o.adsFill.empty()) {
    engine::ads::ParseFillSetting(o.adsFill, engine::ads::Settings());  // checked when parsed
    engine::ads::Settings().fromCommandLine = true;
  }
  GameStart::Options start{o.reset, o.lang, o.level, throughMenu ? kStartScene : scene};
  start.pastFirstStart = !o.screenshot.empty() && !o.calls.empty() && !o.firstStart;
  start.play = throughMenu && o.level == 0;
  GameStart::Begin(start);
  return true;
}

// Runs "Type.Op" on the first active component of the type, as a content binding without a target
// would: a picture can show a panel opened.
bool RunCall(const std::string& call) {
  size_t dot = call.find('.');
  const engine::TypeEntry* type = engine::ComponentRegistry::Get().Find(call.substr(0, dot));
  const engine::OpEntry* op = type ? type->FindOp(call.substr(dot + 1)) : nullptr;
  if (!op || op->arg != engine::ArgKind::None) {
    std::fprintf(stderr, "mindfold2: --call %s: no such operation without arguments\n", call.c_str());
    return false;
  }
  if (!engine::FindFirstActiveComponent(type->is)) {
    std::fprintf(stderr, "mindfold2: --call %s: no active %s in the scene\n", call.c_str(), type->name.c_str());
    return false;
  }
  engine::Binding b;
  b.type = type;
  b.op = op;
  b.Invoke();
  return true;
}

// Where a picture's calls are run: the scene asked for, the game scene with its level placed (with
// --level, or --scene GameScene), or else the main menu of the normal start. Scenes load in the
// background, so that may take longer than the frames asked for.
std::string CallScene(const StartOptions& o) {
  if (o.level > 0 || o.scene == "GameScene") return "GameScene";
  return o.scene.empty() ? "MainMenuScene" : o.scene;
}
bool ReadyForCalls(const StartOptions& o) {
  engine::Scene* active = engine::Engine::Get().scenes.GetActiveScene();
  std::string want = CallScene(o);
  return active && active->name == want && (want != "GameScene" || autoplay::PlacedLevel());
}

// The window, or (with --screenshot) a picture of it; with --autoplay the level solutions play in it.
// Everything its frames need lives here, since in a browser the frames run after Run has returned.
class WindowRun {
 public:
  explicit WindowRun(const StartOptions& o) : o_(o), engine_(Config(o)) {}
  // Quit notifications (and the saves they make), then every scene is taken down.
  ~WindowRun() {
    if (started_) engine_.Shutdown();
  }

  // The window (or picture) and the data folder; false with the reason printed. The game itself
  // begins once the saved data is there (at once on the desktop).
  bool Start() {
    engine::FrontendOptions fo;
    fo.offscreen = !o_.screenshot.empty();
    fo.width = o_.width;
    fo.height = o_.height;
    fo.engine = &engine_;
    std::string err;
    frontend_ = engine::SdlFrontend::Create(fo, err);
    if (!frontend_) {
      std::fprintf(stderr, "mindfold2: %s\n", err.c_str());
      return false;
    }
    std::optional<fs::path> dataDir;
    if (!o_.dataDir.empty()) dataDir = fs::path(o_.dataDir);
    platform_ = engine::CreateSdlPlatform(dataDir);
    devices_ = platform_.get();
    return !engine::SavedDataReady() || Begin();
  }

  // One pass of the frame loop; false when the run is over.
  bool Frame() {
    if (!started_) {
      if (!engine::SavedDataReady()) return true;
      if (!Begin()) {
        result = 1;
        return false;
      }
    }
    if (engine_.quitRequested()) return false;
    bool picture = !o_.screenshot.empty();
    frontend_->PumpEvents();
    if (frontend_->paused()) {
      frontend_->Idle();  // minimised or in the background: no frames until it comes back
      last_ = std::chrono::steady_clock::now();
      ++frame_;
      return true;
    }
    auto now = std::chrono::steady_clock::now();
    float dt = std::chrono::duration<float>(now - last_).count();
    last_ = now;
    if (driver_) {
      float t = engine::Time().unscaledTime;
      driver_->BeforeFrame(t, t + std::min(dt, engine::Time().maximumDeltaTime));
    }
    if (picture && !o_.calls.empty() && callFrame_ < 0 && frame_ >= o_.frames - kCallFrames) {
      if (ReadyForCalls(o_)) {
        callFrame_ = frame_;
        for (const std::string& call : o_.calls)
          if (!RunCall(call)) result = 1;
      } else if (std::chrono::steady_clock::now() > callDeadline_) {
        std::fprintf(stderr, "mindfold2: --call: %s did not come up within %d s; no picture taken\n",
                     CallScene(o_).c_str(), kCallWaitSeconds);
        result = 1;
      }
    }
    if (result) return false;
    engine_.Frame(dt);
    frontend_->Present(render_->drawList());
    // Work that the first frame need not wait for (a picture has no use for it).
    if (frame_ == 0 && devices_ && !picture) devices_->StartDevices();
    if (driver_ && driver_->done()) {
      result = driver_->exitCode();
      return false;
    }
    // With calls, the picture shows what they did kCallFrames frames later.
    bool pictureDue = o_.calls.empty()
                          ? frame_ + 1 >= o_.frames
                          : callFrame_ >= 0 && frame_ + 1 >= std::max(o_.frames, callFrame_ + kCallFrames);
    if (picture && pictureDue) {
      std::string err;
      if (!frontend_->SavePng(o_.screenshot, err)) {
        std::fprintf(stderr, "mindfold2: %s\n", err.c_str());
        result = 1;
      }
      return false;
    }
    ++frame_;
    return true;
  }

  int result = 0;

 private:
  // The services and the first scene; false when the start scene does not exist.
  bool Begin() {
    InstallServices(engine_, o_, !o_.screenshot.empty(), std::move(platform_));
    if (auto* controls = engine_.module<engine::DesktopControls>())
      controls->helpText = [] {
        return engine::Localization::Has("controls.help") ? engine::Localization::Get("controls.help") : "";
      };
    render_ = &engine_.GetOrAddModule<engine::RenderModule>();
    StartOptions start = o_;
    if (o_.autoplay) {
      // A demonstration leaves the player's saved progress alone.
      engine_.SetPrefs(std::make_unique<engine::InMemoryPreferenceStore>());
      engine::log::SetMinLevel(engine::log::Level::Warning);
      driver_ = std::make_unique<autoplay::AutoplayDriver>(stdout);
      start.level = 1;
    }
    last_ = std::chrono::steady_clock::now();
    callDeadline_ = last_ + std::chrono::seconds(kCallWaitSeconds);
    started_ = StartGame(engine_, start);
    return started_;
  }

  static engine::EngineConfig Config(const StartOptions& o) {
    engine::EngineConfig config;
    config.headless = !o.screenshot.empty();
    if (config.headless) {
      // A picture is the same every time: fixed frame time and seed.
      config.fixedFrameTime = 1.f / 60.f;
      config.seed = 1;
    }
    return config;
  }

  StartOptions o_;
  engine::Engine engine_;
  std::unique_ptr<engine::SdlFrontend> frontend_;
  std::unique_ptr<engine::SdlPlatform> platform_;  // until Begin hands it to the engine
  engine::SdlPlatform* devices_ = nullptr;         // the same, then owned by the engine
  engine::RenderModule* render_ = nullptr;
  std::unique_ptr<autoplay::AutoplayDriver> driver_;
  std::chrono::steady_clock::time_point last_;
  int frame_ = 0;
  bool started_ = false;
  // A picture's calls run kCallFrames frames before it, once their scene is up (ReadyForCalls).
  static constexpr int kCallFrames = 40, kCallWaitSeconds = 20;
  int callFrame_ = -1;  // the frame they ran in
  std::chrono::steady_clock::time_point callDeadline_;
};

int Run(const StartOptions& o) {
  auto run = std::make_shared<WindowRun>(o);
  if (!run->Start()) return 1;
  engine::RunFrameLoop([run] { return run->Frame(); });
  return run->result;
}

}  // namespace

int RunGame(int argc, char** argv) {
  engine::ComponentRegistry::AddTypeList(&RegisterGameTypes);
  StartOptions& o = startOptions();
  std::string err;
  if (!ParseStartOptions(argc, argv, o, err)) {
    std::fprintf(stderr, "mindfold2: %s\n%s", err.c_str(), kUsage);
    return 2;
  }
  if (o.help) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (o.checkContent) return CheckContent();
  if (o.checkLayout) return RunLayoutCheck();
  if (o.autoplay && o.headless && o.profile) {
    autoplay::ProfileSize size{o.width, o.height};
    return autoplay::RunAutoplayHeadless(stdout, nullptr, &size);
  }
  if (o.autoplay && o.headless) return autoplay::RunAutoplayHeadless();
  if (o.monkey && o.headless) return monkey::Run({o.monkeySeed, o.monkeyEvents, true});
  if (o.screenshot.empty()) {
    std::string reason;
    if (!engine::DisplayAvailable(reason)) {
      std::fprintf(stderr,
                   "mindfold2: no display to open the game's window on (%s); use --screenshot FILE.png to render "
                   "without one\n",
                   reason.c_str());
      return 1;
    }
  }
  if (o.monkey) return monkey::Run({o.monkeySeed, o.monkeyEvents, false});
  return Run(o);
}

}  // namespace game
