#include "engine/render/RenderModule.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/object/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer2D.h"

namespace engine {

RenderModule& RenderModule::Get() {
  return Engine::Get().GetOrAddModule<RenderModule>();
}

void RenderModule::LateFrame() {
  Build();
}

void RenderModule::Collect(GameObject* obj) {
  if (!obj->activeSelf() || obj->destroyPending()) return;
  for (auto& c : obj->components())
    if (auto* r = dynamic_cast<Renderer2D*>(c.get()); r && r->enabled() && r->alive())
      renderers_.push_back(r);
  for (auto& child : obj->children()) Collect(child.get());
}

void RenderModule::Build() {
  list_.Clear();
  Camera* camera = Camera::main();
  CameraView view = camera ? camera->view() : CameraView{};
  list_.background = camera ? camera->backgroundColor : DrawList{}.background;

  renderers_.clear();
  Engine& e = Engine::Get();
  for (Scene* s : e.scenes.loadedScenes())
    for (auto& root : s->roots()) Collect(root.get());
  std::stable_sort(renderers_.begin(), renderers_.end(), [](const Renderer2D* a, const Renderer2D* b) {
    return a->sortingOrder < b->sortingOrder;
  });
  for (Renderer2D* r : renderers_) r->Draw(list_, view);

  e.ForEachModule<DrawSource>([&](DrawSource& source) { source.CollectDraws(list_); });
}

}  // namespace engine
