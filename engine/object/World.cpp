/*
 * Holds the scenes and the component lists of a world and carries out destruction. Queued objects
 * and components wait as weak handles until RunDestroyQueue, which unlinks them from their owners
 * and runs their hooks before the memory goes. The component lists are walked by index while they
 * change, so removal leaves a null and Compact closes the gaps later; each component stores its
 * own slot in both lists.
 */
#include "engine/object/World.h"

#include <functional>

#include "engine/object/GameObject.h"

namespace engine {

WorldState::WorldState()
    : active_(std::make_unique<Scene>("")), keep_(std::make_unique<Scene>("DontDestroyOnLoad")) {}

// While the old objects' hooks run, the old scene is still the active one. Pointers to it are
// invalid once the new scene has been assigned.
Scene& WorldState::ReplaceActiveScene(std::string name) {
  // Every root of the old scene goes now (OnDisable, OnDestroy), before the new one wakes.
  while (!active_->roots().empty()) DestroyImmediate(active_->RemoveRoot(active_->roots().back().get()));
  active_ = std::make_unique<Scene>(std::move(name));
  return *active_;
}

void WorldState::DestroyAll() {
  for (Scene* s : loadedScenes())
    while (!s->roots().empty()) DestroyImmediate(s->RemoveRoot(s->roots().back().get()));
}

namespace {

void Add(std::vector<Component*>& list, Component* c, size_t& slot) {
  slot = list.size();
  list.push_back(c);
}

void Remove(std::vector<Component*>& list, size_t& nulls, Component* c, size_t& slot) {
  // The slot check makes a second removal, or one of a component that is not in this list, do
  // nothing.
  if (slot < list.size() && list[slot] == c) {
    list[slot] = nullptr;
    ++nulls;
  }
  slot = static_cast<size_t>(-1);
}

// Closes the gaps once they are many and more than half of the list.
template <class SlotOf>
void CloseGaps(std::vector<Component*>& list, size_t& nulls, SlotOf slotOf) {
  // A list of 200 entries with 100 nulls stays as it is; with 101 it shrinks to 99. Order is kept
  // and slots are rewritten, so no loop may be walking the list by index meanwhile.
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

void WorldState::Track(Component* c) {
  Add(components, c, c->slot_);
  if (c->frameHooks_) Add(ticking, c, c->tickSlot_);
}

void WorldState::Untrack(Component* c) {
  Remove(components, nulls_, c, c->slot_);
  Remove(ticking, tickingNulls_, c, c->tickSlot_);
}

void WorldState::Compact() {
  CloseGaps(components, nulls_, [](Component* c) -> size_t& { return c->slot_; });
  CloseGaps(ticking, tickingNulls_, [](Component* c) -> size_t& { return c->tickSlot_; });
}

void WorldState::DestroyComponentNow(Component* c) {
  if (c->onEnableCalled_) {
    // Cleared before the hook, so that OnDisable is not called a second time for the same enable.
    c->onEnableCalled_ = false;
    c->OnDisable();
  }
  if (c->awoken_) c->OnDestroy();
}

void WorldState::DestroyImmediate(std::unique_ptr<GameObject> obj) {
  if (!obj) return;
  obj->MarkDestroyPending();
  // OnDisable for the whole tree first (this object first), then OnDestroy, children first.
  std::function<void(GameObject*)> disable = [&](GameObject* o) {
    // Loops go by index because a hook may add components or children and make the vector
    // reallocate.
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
  // Memory is freed after all hooks of the tree, so they can still reach one another's objects.
  obj.reset();
}

void WorldState::RunDestroyQueue() {
  // Destroying may queue more (OnDestroy of one object destroying another): loop until quiet.
  for (int round = 0; round < 16 && (!destroyObjects_.empty() || !destroyComponents_.empty()); ++round) {
    // Taken out first, so whatever the hooks queue lands in the emptied member and waits for the
    // next round. After 16 rounds the rest stays queued for the next call.
    auto comps = std::move(destroyComponents_);
    destroyComponents_.clear();
    for (auto& ref : comps) {
      Component* c = ref.get();
      // Queued twice, or already destroyed along with something else.
      if (!c) continue;
      GameObject* o = c->gameObject();
      DestroyComponentNow(c);
      // Searched for after the hooks, which may have changed the component list.
      for (auto it = o->components_.begin(); it != o->components_.end(); ++it)
        if (it->get() == c) {
          // Must come before the erase, which frees the component.
          Untrack(c);
          if (c->worldDrawn_) o->CountWorldDrawn(-1);
          o->components_.erase(it);
          ++o->componentChanges_;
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
            p->CountWorldDrawn(-o->worldDrawnBelow_);
            break;
          }
      } else if (o->scene_) {
        owned = o->scene_->RemoveRoot(o);
      }
      DestroyImmediate(std::move(owned));
    }
  }
}

}  // namespace engine
