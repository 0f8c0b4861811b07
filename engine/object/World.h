#pragma once
// WorldState: what the objects of one engine's world share. The scenes they live in, every live
// component in creation order (the frame's passes walk it), what waits to be destroyed at the end of
// the frame, and the timers that components' Invoke calls run on. An Engine makes it in its context
// when it starts; objects, components and the parts that walk the scenes reach it through World().
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Assert.h"
#include "engine/base/EngineContext.h"
#include "engine/object/Object.h"
#include "engine/object/Scene.h"
#include "engine/object/TimerUtility.h"

namespace engine {

class WorldState {
 public:
  WorldState();
  WorldState(const WorldState&) = delete;
  WorldState& operator=(const WorldState&) = delete;

  // The active scene, and the scene of the objects that survive scene changes (DontDestroyOnLoad).
  Scene* activeScene() const { return active_.get(); }
  Scene& keepScene() { return *keep_; }
  // The active scene first, then the kept one.
  std::array<Scene*, 2> loadedScenes() const { return {active_.get(), keep_.get()}; }
  // Destroys the active scene's objects now and puts an empty scene of that name in its place.
  Scene& ReplaceActiveScene(std::string name);
  // Destroys every scene's objects now (the scenes stay, empty).
  void DestroyAll();

  // Every live component, in creation order; destroyed ones leave a null until Compact.
  std::vector<Component*> components;
  // The components whose type has a frame hook of its own, in the same order: what the frame's
  // loops visit.
  std::vector<Component*> ticking;
  void Track(Component* c);
  void Untrack(Component* c);
  // Closes the gaps of both lists once they are many and more than half of a list.
  void Compact();

  // Destruction at the end of the frame (GameObject::Destroy queues it).
  void QueueDestroy(GameObject* obj) { destroyObjects_.push_back(obj); }
  void QueueDestroy(Component* c) { destroyComponents_.push_back(c); }
  void RunDestroyQueue();
  // Destroys an object tree now: OnDisable for the whole tree, then OnDestroy, children first.
  void DestroyImmediate(std::unique_ptr<GameObject> obj);

  TimerUtility timers;

 private:
  void DestroyComponentNow(Component* c);

  std::unique_ptr<Scene> active_;
  std::unique_ptr<Scene> keep_;
  size_t nulls_ = 0;
  size_t tickingNulls_ = 0;
  std::vector<Ref<GameObject>> destroyObjects_;
  std::vector<Ref<Component>> destroyComponents_;
};

// Null when no engine runs (start-up, plain tests, static destructors).
inline WorldState* FindWorld() { return Context().find<WorldState>(); }
// The running engine's world; stops when no engine runs.
inline WorldState& World() {
  WorldState* world = FindWorld();
  MF_ASSERT(world, "no Engine (create one first)");
  return *world;
}

}  // namespace engine
