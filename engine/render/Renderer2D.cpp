/*
 * Places a renderer's draw command on the screen from its object's world transform and the camera
 * view.
 */
#include "engine/render/Renderer2D.h"

#include "engine/content/Registry.h"
#include "engine/object/Transform.h"

namespace engine {

DrawCommand Renderer2D::PlacedCommand(DrawKind kind, Vec2 worldSize, const CameraView& view) const {
  const Transform& t = transform();
  Vec2 scale = t.lossyScale();
  float ppu = view.PixelsPerUnit();
  DrawCommand c;
  c.kind = kind;
  c.center = view.WorldToScreen(t.position().xy());
  // A width of 2 at scale -1 and 192 pixels per unit gives -384, which mirrors the picture.
  c.size = {worldSize.x * scale.x * ppu, worldSize.y * scale.y * ppu};
  c.rotation = t.rotation();
  c.color = color;
  return c;
}

MF_REGISTER(Renderer2D) {
  r.field("sortingOrder", &Renderer2D::sortingOrder);
  r.field("color", &Renderer2D::color);
  r.op("SetSortingOrder", &Renderer2D::SetSortingOrder);
}

}  // namespace engine
