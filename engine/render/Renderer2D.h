#pragma once
// Base of the world's drawable components (emoji sprites, shapes, world text, images). The render
// module collects every active and enabled one each frame and draws them by sortingOrder, then tree
// order (later in the tree draws on top). The colour's alpha is what fades drive.
#include "engine/anim/AlphaTarget.h"
#include "engine/object/Component.h"
#include "engine/render/Camera.h"
#include "engine/render/ChangeKey.h"
#include "engine/render/DrawList.h"

namespace engine {

class Renderer2D : public Component, public AlphaTarget {
 public:
  Renderer2D() { MarkWorldDrawn(); }

  int sortingOrder = 0;
  Color color = Color::White();

  // Adds this renderer's commands, in pixels, for the given camera view.
  virtual void Draw(DrawList& list, const CameraView& view) const = 0;
  // Adds to `key` every value Draw reads besides the object's place, the view and sortingOrder (the
  // render module keys those), so that an unchanged world is not drawn again. A renderer that does
  // not say what it reads is taken as changed in every frame.
  virtual void AddDrawInputs(ChangeKey& key) const { key.AddUnknown(); }

  float GetAlpha() const override { return color.a; }
  void SetAlpha(float alpha) override { color.a = math::Clamp01(alpha); }
  void SetColor(Color c) { color = c; }
  void SetSortingOrder(int order) { sortingOrder = order; }

 protected:
  // A command at this object's place: centre, rotation and the pixel size of `worldSize` scaled by
  // the object's world scale (a negative scale gives a negative size: the picture is mirrored).
  DrawCommand PlacedCommand(DrawKind kind, Vec2 worldSize, const CameraView& view) const;
};

}  // namespace engine
