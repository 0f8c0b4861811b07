/*
 * Builds the frame's draw list in one pass. Build walks the loaded scenes, writing what the
 * world's picture depends on into worldKey_ while gathering renderers_, and redraws world_ only
 * when the key changed. It then copies world_ into list_, lets the draw sources append theirs, and
 * moves the listing of coming sprites on by one step.
 */
#include "engine/render/RenderModule.h"

#include <algorithm>
#include <cstring>

#include "engine/input/Input.h"
#include "engine/object/Scene.h"
#include "engine/object/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/SpritesAhead.h"

namespace engine {

RenderModule& RenderModule::Get() { return Modules().GetOrAdd<RenderModule>(); }

void RenderModule::LateFrame() { Build(); }

RenderModule::Kind RenderModule::KindOf(const Component* c) {
  return kinds_.Get(c, [](const Component* comp) {
    return dynamic_cast<const Renderer2D*>(comp) ? kRenderer
           : dynamic_cast<const Camera*>(comp)   ? kCamera
                                                 : kOther;
  });
}

// An inactive object cuts off its whole subtree. Objects are visited before their children, so
// renderers_ comes out in tree order.
void RenderModule::KeyObject(GameObject* obj) {
  // Trees without a renderer or a camera (the UI's canvases) add nothing.
  if (!obj->activeSelf() || obj->destroyPending() || !obj->hasWorldDrawnBelow()) return;
  ChangeKey& key = worldKey_;
  for (auto& comp : obj->components()) {
    Component* c = comp.get();
    Kind kind = KindOf(c);
    if (kind == kOther || !c->enabled() || !c->alive()) continue;
    const Transform& t = obj->transform();
    key.Add(kind);
    if (kind == kCamera) {
      // Which camera is the main one, and what it sees.
      auto* cam = static_cast<const Camera*>(c);
      key.Add(c), key.Add(c->destroyPending()), key.Add(obj->name == "UICamera"), key.Add(t.position().xy());
      key.Add(cam->orthographicSize), key.Add(cam->backgroundColor);
      continue;
    }
    auto* r = static_cast<Renderer2D*>(c);
    key.Add(r->sortingOrder);
    // The world place, turn and scale follow from the local values up to the root (cheaper to write
    // down than to work out; the count ends the chain).
    size_t depth = 0;
    for (const Transform* up = &t; up; up = up->parent(), ++depth) {
      struct {
        Vec3 position;
        float rotation;
        Vec2 scale;
      } local{up->localPosition, up->localRotation, up->localScale};
      static_assert(sizeof(local) == 6 * 4);
      key.AddPlain(local);
    }
    // Without the count, chains of different lengths could run into the values after them and read
    // alike. A renderer two levels below its root writes 18 words, then 3.
    key.Add(depth);
    r->AddDrawInputs(key);
    renderers_.push_back(r);
  }
  for (auto& child : obj->children()) KeyObject(child.get());
}

void RenderModule::Build() {
  auto keyWorld = [&] {
    worldKey_.Add(Screen().width), worldKey_.Add(Screen().height);
    for (Scene* s : World().loadedScenes())
      for (auto& root : s->roots()) KeyObject(root.get());
  };
  // These are raw pointers, used only within the Build that gathered them. They are gathered even
  // when nothing changed, since that is known only at End.
  renderers_.clear();
  worldKey_.Begin();
  keyWorld();
  if (worldKey_.End()) {
    ++worldBuilds_;
    // Stability keeps tree order among equals: A, B, C with orders 1, 0, 1 are drawn as B, A, C.
    std::stable_sort(renderers_.begin(), renderers_.end(),
                     [](const Renderer2D* a, const Renderer2D* b) { return a->sortingOrder < b->sortingOrder; });
    Camera* camera = Camera::main();
    CameraView view = camera ? camera->view() : CameraView{};
    DrawList world;
    // Lends world_'s storage to the temporary list and takes it back after drawing, so its
    // capacity is reused.
    world.commands.swap(world_);
    world.Clear();
    world.background = camera ? camera->backgroundColor : DrawList{}.background;
    for (Renderer2D* r : renderers_) r->Draw(world, view);
    world_.swap(world.commands);
    list_.background = world.background;
  }

  // Empties the commands only: the background from the last world build and the coming content
  // stay.
  list_.Clear();
  list_.commands.insert(list_.commands.end(), world_.begin(), world_.end());
  Modules().ForEach<DrawSource>([&](DrawSource& source) { source.CollectDraws(list_); });
  NoteComingSprites();
}

void RenderModule::NoteComingSprites() {
  Camera* camera = Camera::main();
  float ppu = camera ? camera->view().PixelsPerUnit() : 0;
  uint32_t bits = 0;
  // The scale's bits stand in for the inputs, so a change of zoom or screen height starts the walk
  // again.
  std::memcpy(&bits, &ppu, sizeof bits);
  bool restart = false;
  std::shared_ptr<const Template> tpl = coming_.Next(list_.soon, bits, restart);
  if (restart) list_.soonSprites.clear();
  // On a restart tpl is null, so filling begins in a later frame. A template walked at scale 0 is
  // walked again once a camera gives another scale.
  if (tpl && ppu > 0) SpritesAhead(*tpl, ppu, list_.soonSprites);
}

}  // namespace engine
