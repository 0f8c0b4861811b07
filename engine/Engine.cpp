/*
 * Runs the world one frame at a time and takes it through creation, pause and teardown. The
 * constructor binds references to state held by the context, registers the single global instance
 * and installs default services. Frame then advances time and gives components, timers, routines
 * and modules their turns in a fixed order. Shutdown sends the quit notification and destroys the
 * objects; the destructor destroys them itself if Shutdown never ran.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <chrono>

#include "engine/Platform.h"
#include "engine/audio/AudioBackend.h"
#include "engine/base/Assert.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/content/Resources.h"
#include "engine/input/Input.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/time/Random.h"

namespace engine {

namespace {
Engine* g_engine = nullptr;
}

Engine::Engine(EngineConfig cfg)
    : world_(context_.context().state<WorldState>()),
      modules_(context_.context().state<ModuleList>()),
      audio_(context_.context().state<AudioOutput>()),
      scenes(world_, modules_, dispatcher),
      timers(world_.timers),
      routines(context_.context().state<RoutineScheduler>()),
      config(cfg) {
  MF_ASSERT(!g_engine, "only one Engine at a time");
  g_engine = this;
  Random::Seed(cfg.seed ? cfg.seed
                        : static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  prefs_ = std::make_unique<InMemoryPreferenceStore>();
  SetPlatform(std::make_unique<HeadlessPlatform>());
}

Engine::~Engine() {
  if (!shutDown_) {
    // Without a quit notification: objects still go through OnDisable and OnDestroy.
    world_.DestroyAll();
  }
  timers.Clear();
  routines.Clear();
  modules_.Clear();
  // No file is read ahead past the engine: the reading uses the component registry's scratch
  // objects, which may go before the content cache when the program ends.
  Resources::FinishPreloads();
  // Reset after the clearing above, so that code run by it can still call Engine::Get().
  g_engine = nullptr;
}

Engine& Engine::Get() {
  MF_ASSERT(g_engine, "no Engine (create one first)");
  return *g_engine;
}
bool Engine::Exists() { return g_engine != nullptr; }

PreferenceStore& Engine::prefs() { return *prefs_; }
AudioBackend& Engine::audio() { return *audio_.backend; }
Platform& Engine::platform() { return *platform_; }
void Engine::SetPrefs(std::unique_ptr<PreferenceStore> p) { prefs_ = std::move(p); }
void Engine::SetAudio(std::unique_ptr<AudioBackend> a) { audio_.backend = std::move(a); }
void Engine::SetPlatform(std::unique_ptr<Platform> p) {
  platform_ = std::move(p);
  // Every platform gets the quit hook as it is installed. It is dereferenced at once, so it must
  // not be null.
  platform_->requestQuit = [this] { RequestQuit(); };
}

std::vector<Ref<Component>> Engine::LiveComponents() const {
  std::vector<Ref<Component>> all;
  for (Component* c : world_.components)
    if (c) all.emplace_back(c);
  return all;
}

void Engine::Frame(float realDelta) {
  TimeState& time = Time();
  float raw = config.fixedFrameTime > 0 ? config.fixedFrameTime : realDelta;
  // A long stall is cut to maximumDeltaTime, which bounds the fixed steps run below, and a
  // negative delta becomes 0.
  raw = std::clamp(raw, 0.f, time.maximumDeltaTime);
  time.unscaledDeltaTime = raw;
  time.deltaTime = raw * time.timeScale;
  time.unscaledTime += raw;
  time.time += time.deltaTime;
  ++time.frameCount;

  Input().BeginFrame();
  dispatcher.Drain();
  modules_.Each([](EngineModule& m) { m.PreUpdate(); });

  // Fixed steps at 0.02 s of game time.
  std::vector<Component*>& ticking = world_.ticking;
  accumulator_ += time.deltaTime;
  float frameDelta = time.deltaTime;
  // The remainder carries over: with a step of 0.02, a frame of 0.05 s runs two steps and leaves
  // 0.01 for the next. The small tolerance keeps rounding from delaying a step that is due.
  while (accumulator_ >= time.fixedDeltaTime - 1e-6f) {
    accumulator_ -= time.fixedDeltaTime;
    // Code inside a step sees the step's length as deltaTime; the frame's value, saved above, is
    // put back after the loop.
    time.deltaTime = time.fixedDeltaTime;
    time.inFixedStep = true;
    // Indexing up to a count taken first keeps the loop valid if FixedUpdate adds components and
    // the vector grows.
    size_t n = ticking.size();
    for (size_t i = 0; i < n; ++i)
      if (Component* c = ticking[i];
          c && (c->frameHooks_ & kFixedUpdateHook) && c->started_ && c->isActiveAndEnabled())
        c->FixedUpdate();
    modules_.Each([&time](EngineModule& m) { m.FixedStep(time.fixedDeltaTime); });
    time.inFixedStep = false;
  }
  time.deltaTime = frameDelta;

  // Start comes before the first Update; components added during this pass wait for the next frame.
  size_t n = ticking.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = ticking[i];
    if (c && !c->started_ && c->isActiveAndEnabled()) {
      c->started_ = true;
      c->Start();
    }
  }
  for (size_t i = 0; i < n; ++i) {
    Component* c = ticking[i];
    if (c && (c->frameHooks_ & kUpdateHook) && c->started_ && c->isActiveAndEnabled()) c->Update();
  }
  timers.Step(time.time);
  routines.Step(time.time);
  modules_.Each([](EngineModule& m) { m.PostUpdate(); });
  // Counted again to take in components added since the Start pass; the started_ test still holds
  // back those not yet started.
  n = ticking.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = ticking[i];
    if (c && (c->frameHooks_ & kLateUpdateHook) && c->started_ && c->isActiveAndEnabled()) c->LateUpdate();
  }
  modules_.Each([](EngineModule& m) { m.LateFrame(); });

  world_.RunDestroyQueue();
  // A scene load can queue more destruction, so the queue runs again before the modules' EndFrame.
  if (scenes.ProcessPendingLoad()) world_.RunDestroyQueue();
  modules_.Each([](EngineModule& m) { m.EndFrame(); });
  world_.Compact();
}

void Engine::Pause(bool paused) {
  paused_ = paused;
  audio().SetPaused(paused);  // sound holds while the app is in the background
  for (auto& r : LiveComponents())
    if (Component* c = r.get(); c && c->awoken_) c->OnApplicationPause(paused);
}

void Engine::Shutdown() {
  if (shutDown_) return;
  for (auto& r : LiveComponents())
    if (Component* c = r.get(); c && c->awoken_) c->OnApplicationQuit();
  // Objects that the quit callbacks queued for destruction go first, then everything that is left.
  world_.RunDestroyQueue();
  world_.DestroyAll();
  // Also tells the destructor that the world has already been destroyed.
  shutDown_ = true;
}

}  // namespace engine
