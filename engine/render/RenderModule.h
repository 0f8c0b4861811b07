#pragma once
// The render module: after LateUpdate it builds the frame's draw list. World renderers come first,
// seen through the main camera, ordered by sortingOrder and then by tree order (the active scene's
// objects before the ones that survive scene changes, depth first, parents before children); then
// every module that is a DrawSource adds its commands (UI canvases, overlays), in module order.
// A backend (the SDL renderer, on a window or a software surface) draws the list.
#include <vector>

#include "engine/object/EngineModule.h"
#include "engine/render/DrawList.h"

namespace engine {

class GameObject;
class Renderer2D;

class RenderModule : public EngineModule {
 public:
  // The engine's render module, created on first use.
  static RenderModule& Get();

  int order() const override { return 100; }
  void LateFrame() override;

  // Builds the list now (LateFrame does it every frame).
  void Build();
  const DrawList& drawList() const { return list_; }

 private:
  void Collect(GameObject* obj);

  DrawList list_;
  std::vector<Renderer2D*> renderers_;  // reused between frames
};

}  // namespace engine
