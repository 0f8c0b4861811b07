#include "engine/Engine.h"

#include <algorithm>
#include <chrono>
#include <functional>

#include "engine/Platform.h"
#include "engine/audio/AudioBackend.h"
#include "engine/base/Assert.h"
#include "engine/base/Log.h"
#include "engine/content/Resources.h"
#include "engine/input/Input.h"
#include "engine/object/Scene.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
Engine* g_engine = nullptr;
}

Engine::Engine(EngineConfig cfg) : config(cfg) {
  MF_ASSERT(!g_engine, "only one Engine at a time");
  g_engine = this;
  Random::Seed(cfg.seed ? cfg.seed
                        : static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  prefs_ = std::make_unique<InMemoryPreferenceStore>();
  audio_ = std::make_unique<SilentAudioBackend>();
  platform_ = std::make_unique<HeadlessPlatform>();
}

Engine::~Engine() {
  if (!shutDown_) {
    // Without a quit notification: objects still go through OnDisable and OnDestroy.
    scenes.UnloadAll();
  }
  timers.Clear();
  routines.Clear();
  modules_.clear();
  // No file is read ahead past the engine: the reading uses the component registry's scratch
  // objects, which may go before the content cache when the program ends.
  Resources::FinishPreloads();
  g_engine = nullptr;
}

Engine& Engine::Get() {
  MF_ASSERT(g_engine, "no Engine (create one first)");
  return *g_engine;
}
bool Engine::Exists() { return g_engine != nullptr; }

PreferenceStore& Engine::prefs() { return *prefs_; }
AudioBackend& Engine::audio() { return *audio_; }
Platform& Engine::platform() { return *platform_; }
void Engine::SetPrefs(std::unique_ptr<PreferenceStore> p) { prefs_ = std::move(p); }
void Engine::SetAudio(std::unique_ptr<AudioBackend> a) { audio_ = std::move(a); }
void Engine::SetPlatform(std::unique_ptr<Platform> p) { platform_ = std::move(p); }

void Engine::InsertModule(std::unique_ptr<EngineModule> m) {
  int order = m->order();
  auto it = std::find_if(modules_.begin(), modules_.end(), [&](const auto& x) { return x->order() > order; });
  modules_.insert(it, std::move(m));
}

namespace {

void Add(std::vector<Component*>& list, Component* c, size_t& slot) {
  slot = list.size();
  list.push_back(c);
}

void Remove(std::vector<Component*>& list, size_t& nulls, Component* c, size_t& slot) {
  if (slot < list.size() && list[slot] == c) {
    list[slot] = nullptr;
    ++nulls;
  }
  slot = static_cast<size_t>(-1);
}

// Closes the gaps once they are many and more than half of the list.
template <class SlotOf>
void Compact(std::vector<Component*>& list, size_t& nulls, SlotOf slotOf) {
  if (nulls <= 64 || nulls * 2 <= list.size()) return;
  std::vector<Component*> kept;
  kept.reserve(list.size() - nulls);
  for (Component* c : list)
    if (c) {
      slotOf(c) = kept.size();
      kept.push_back(c);
    }
  list.swap(kept);
  nulls = 0;
}

}  // namespace

void Engine::Track(Component* c) {
  Add(components_, c, c->slot_);
  if (c->frameHooks_) Add(ticking_, c, c->tickSlot_);
}

void Engine::Untrack(Component* c) {
  Remove(components_, nulls_, c, c->slot_);
  Remove(ticking_, tickingNulls_, c, c->tickSlot_);
}

void Engine::QueueDestroy(GameObject* obj) { destroyObjects_.push_back(obj); }
void Engine::QueueDestroy(Component* c) { destroyComponents_.push_back(c); }

void Engine::DestroyComponentNow(Component* c) {
  if (c->onEnableCalled_) {
    c->onEnableCalled_ = false;
    c->OnDisable();
  }
  if (c->awoken_) c->OnDestroy();
}

void Engine::DestroyImmediate(std::unique_ptr<GameObject> obj) {
  if (!obj) return;
  obj->MarkDestroyPending();
  // OnDisable for the whole tree first (this object first), then OnDestroy, children first.
  std::function<void(GameObject*)> disable = [&](GameObject* o) {
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      if (c->onEnableCalled_) {
        c->onEnableCalled_ = false;
        c->OnDisable();
      }
    }
    for (size_t i = 0; i < o->children_.size(); ++i) disable(o->children_[i].get());
  };
  std::function<void(GameObject*)> destroy = [&](GameObject* o) {
    for (size_t i = 0; i < o->children_.size(); ++i) destroy(o->children_[i].get());
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      if (c->awoken_) c->OnDestroy();
    }
  };
  disable(obj.get());
  destroy(obj.get());
  obj.reset();
}

void Engine::RunDestroyQueue() {
  // Destroying may queue more (OnDestroy of one object destroying another): loop until quiet.
  for (int round = 0; round < 16 && (!destroyObjects_.empty() || !destroyComponents_.empty()); ++round) {
    auto comps = std::move(destroyComponents_);
    destroyComponents_.clear();
    for (auto& ref : comps) {
      Component* c = ref.get();
      if (!c) continue;
      GameObject* o = c->gameObject();
      DestroyComponentNow(c);
      for (auto it = o->components_.begin(); it != o->components_.end(); ++it)
        if (it->get() == c) {
          Untrack(c);
          o->components_.erase(it);
          break;
        }
    }
    auto objs = std::move(destroyObjects_);
    destroyObjects_.clear();
    for (auto& ref : objs) {
      GameObject* o = ref.get();
      if (!o) continue;
      std::unique_ptr<GameObject> owned;
      if (GameObject* p = o->parent_) {
        for (auto it = p->children_.begin(); it != p->children_.end(); ++it)
          if (it->get() == o) {
            owned = std::move(*it);
            p->children_.erase(it);
            break;
          }
      } else if (o->scene_) {
        owned = o->scene_->RemoveRoot(o);
      }
      DestroyImmediate(std::move(owned));
    }
  }
}

void Engine::Frame(float realDelta) {
  TimeState& time = Time();
  float raw = config.fixedFrameTime > 0 ? config.fixedFrameTime : realDelta;
  raw = std::clamp(raw, 0.f, time.maximumDeltaTime);
  time.unscaledDeltaTime = raw;
  time.deltaTime = raw * time.timeScale;
  time.unscaledTime += raw;
  time.time += time.deltaTime;
  ++time.frameCount;

  Input().BeginFrame();
  dispatcher.Drain();
  EachModule([](EngineModule& m) { m.PreUpdate(); });

  // Fixed steps at 0.02 s of game time.
  accumulator_ += time.deltaTime;
  float frameDelta = time.deltaTime;
  while (accumulator_ >= time.fixedDeltaTime - 1e-6f) {
    accumulator_ -= time.fixedDeltaTime;
    time.deltaTime = time.fixedDeltaTime;
    time.inFixedStep = true;
    size_t n = ticking_.size();
    for (size_t i = 0; i < n; ++i)
      if (Component* c = ticking_[i];
          c && (c->frameHooks_ & kFixedUpdateHook) && c->started_ && c->isActiveAndEnabled())
        c->FixedUpdate();
    EachModule([&time](EngineModule& m) { m.FixedStep(time.fixedDeltaTime); });
    time.inFixedStep = false;
  }
  time.deltaTime = frameDelta;

  // Start comes before the first Update; components added during this pass wait for the next frame.
  size_t n = ticking_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = ticking_[i];
    if (c && !c->started_ && c->isActiveAndEnabled()) {
      c->started_ = true;
      c->Start();
    }
  }
  for (size_t i = 0; i < n; ++i) {
    Component* c = ticking_[i];
    if (c && (c->frameHooks_ & kUpdateHook) && c->started_ && c->isActiveAndEnabled()) c->Update();
  }
  timers.Step(time.time);
  routines.Step(time.time);
  EachModule([](EngineModule& m) { m.PostUpdate(); });
  n = ticking_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = ticking_[i];
    if (c && (c->frameHooks_ & kLateUpdateHook) && c->started_ && c->isActiveAndEnabled()) c->LateUpdate();
  }
  EachModule([](EngineModule& m) { m.LateFrame(); });

  RunDestroyQueue();
  if (scenes.ProcessPendingLoad()) RunDestroyQueue();
  EachModule([](EngineModule& m) { m.EndFrame(); });

  Compact(components_, nulls_, [](Component* c) -> size_t& { return c->slot_; });
  Compact(ticking_, tickingNulls_, [](Component* c) -> size_t& { return c->tickSlot_; });
}

void Engine::Pause(bool paused) {
  paused_ = paused;
  audio_->SetPaused(paused);  // sound holds while the app is in the background
  std::vector<Ref<Component>> all;
  ForEachComponent([&](Component* c) { all.emplace_back(c); });
  for (auto& r : all)
    if (Component* c = r.get(); c && c->awoken_) c->OnApplicationPause(paused);
}

void Engine::NotifySceneUnloading() {
  EachModule([](EngineModule& m) { m.OnSceneUnloading(); });
}

void Engine::Shutdown() {
  if (shutDown_) return;
  std::vector<Ref<Component>> all;
  ForEachComponent([&](Component* c) { all.emplace_back(c); });
  for (auto& r : all)
    if (Component* c = r.get(); c && c->awoken_) c->OnApplicationQuit();
  RunDestroyQueue();
  scenes.UnloadAll();
  shutDown_ = true;
}

}  // namespace engine
