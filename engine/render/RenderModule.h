#pragma once
// The render module: after LateUpdate it builds the frame's draw list. World renderers come first,
// seen through the main camera, ordered by sortingOrder and then by tree order (the active scene's
// objects before the ones that survive scene changes, depth first, parents before children); then
// every module that is a DrawSource adds its commands (UI canvases, overlays), in module order.
// A backend (the SDL renderer, on a window or a software surface) draws the list.
//
// The world's commands are built again only when something they are built from changed: the screen,
// the cameras, which renderers are shown, their places and their draw inputs (see ChangeKey). Otherwise
// the last frame's world commands are used as they are.
#include <cstdint>
#include <vector>

#include "engine/object/EngineModule.h"
#include "engine/object/TypeMemo.h"
#include "engine/render/ChangeKey.h"
#include "engine/render/ComingTemplates.h"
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
  // How many times the world's commands were built (not taken over from the frame before).
  uint64_t worldBuilds() const { return worldBuilds_; }
  // The next Build builds the world's commands afresh.
  void Invalidate() { worldKey_.Invalidate(); }
  // Names the content later frames are likely to show, in place of what was named before; the draw
  // list carries it to the backend.
  void DrawSoon(std::vector<std::string> templatePaths) { list_.soon = std::move(templatePaths); }

 private:
  enum Kind : uint8_t { kOther, kRenderer, kCamera };
  Kind KindOf(const Component* c);
  // Adds the world's draw inputs under `obj` to the key and gathers its renderers.
  void KeyObject(GameObject* obj);
  // Lists the emoji of the content the list names as coming, at the main camera's scale.
  void NoteComingSprites();

  DrawList list_;
  std::vector<DrawCommand> world_;  // the world's commands, from the last build
  ChangeKey worldKey_;              // what they were built from
  uint64_t worldBuilds_ = 0;
  std::vector<Renderer2D*> renderers_;  // reused between builds
  TypeMemo<Kind> kinds_;
  ComingTemplates coming_;
};

}  // namespace engine
