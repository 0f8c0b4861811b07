#pragma once
// ShapeRenderer: a vector shape at the object's place, in world units before the object's scale:
// a rectangle, a rounded rectangle or an ellipse of `size`, or a polygon or a line through `points`
// (relative to the object). Filled with the colour and/or outlined; a line is drawn `lineWidth` wide
// in the colour.
#include <vector>

#include "engine/render/Renderer2D.h"

namespace engine {

class ShapeRenderer : public Renderer2D {
 public:
  ShapeKind shape = ShapeKind::Rect;
  Vec2 size{1, 1};
  float cornerRadius = 0.1f;  // rounded rectangles
  std::vector<Vec2> points;   // polygon corners or line points
  bool fill = true;
  float outlineWidth = 0;  // 0: no outline
  Color outlineColor = Color::Black();
  float lineWidth = 0.05f;  // lines
  bool closed = false;      // a line that returns to its first point

  void Draw(DrawList& list, const CameraView& view) const override;
  void AddDrawInputs(ChangeKey& key) const override;
};

}  // namespace engine
