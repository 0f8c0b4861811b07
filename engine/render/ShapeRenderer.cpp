/*
 * Turns a shape component's fields into one draw command in pixels, or into none when nothing
 * would show. Draw takes the placed command from PlacedCommand and adds the shape's own data,
 * scaling points along each axis but widths and the corner radius by a single factor.
 * AddDrawInputs feeds the fields Draw reads into a change key, so a field newly used in Draw
 * belongs there too.
 */
#include "engine/render/ShapeRenderer.h"

#include <cmath>

#include "engine/content/Registry.h"
#include "engine/object/Transform.h"

namespace engine {

void ShapeRenderer::Draw(DrawList& list, const CameraView& view) const {
  bool outlined = outlineWidth > 0 && outlineColor.a > 0;
  if (shape != ShapeKind::Line && !outlined && (!fill || color.a <= 0)) return;
  if ((shape == ShapeKind::Polygon && points.size() < 3) || (shape == ShapeKind::Line && points.size() < 2))
    return;
  DrawCommand c = PlacedCommand(DrawKind::Shape, size, view);
  Vec2 scale = transform().lossyScale();
  float ppu = view.PixelsPerUnit();
  // The geometric mean of both axes, so a stretched shape keeps one even width: scale (4, 1) at
  // 100 pixels per unit gives 200. The absolute value keeps a mirrored scale out of the square
  // root.
  float linear = ppu * std::sqrt(std::abs(scale.x * scale.y));  // pixels per local unit, for widths
  c.shape = shape;
  c.filled = fill;
  c.cornerRadius = cornerRadius * linear;
  c.outlineWidth = outlined ? outlineWidth * linear : 0;
  c.outlineColor = outlineColor;
  if (shape == ShapeKind::Polygon || shape == ShapeKind::Line) {
    c.points.reserve(points.size() + 1);
    for (Vec2 p : points) c.points.push_back({p.x * scale.x * ppu, p.y * scale.y * ppu});
    if (shape == ShapeKind::Line) {
      // Repeating the first point closes the line; the reserve above left room for it.
      if (closed) c.points.push_back(c.points.front());
      c.filled = false;
      // A line travels in the outline fields, in the main colour, replacing any outline set above.
      c.outlineWidth = lineWidth * linear;
      c.outlineColor = color;
    }
  }
  list.commands.push_back(std::move(c));
}

void ShapeRenderer::AddDrawInputs(ChangeKey& key) const {
  key.Add(color), key.Add(shape), key.Add(size), key.Add(cornerRadius), key.Add(points), key.Add(fill);
  key.Add(outlineWidth), key.Add(outlineColor), key.Add(lineWidth), key.Add(closed);
}

MF_REGISTER_ENUM(ShapeKind, {{"Rect", ShapeKind::Rect},
                             {"RoundedRect", ShapeKind::RoundedRect},
                             {"Ellipse", ShapeKind::Ellipse},
                             {"Polygon", ShapeKind::Polygon},
                             {"Line", ShapeKind::Line}});

MF_REGISTER(ShapeRenderer) {
  r.base("Renderer2D");
  r.field("shape", &ShapeRenderer::shape);
  r.field("size", &ShapeRenderer::size);
  r.field("cornerRadius", &ShapeRenderer::cornerRadius);
  r.field("points", &ShapeRenderer::points);
  r.field("fill", &ShapeRenderer::fill);
  r.field("outlineWidth", &ShapeRenderer::outlineWidth);
  r.field("outlineColor", &ShapeRenderer::outlineColor);
  r.field("lineWidth", &ShapeRenderer::lineWidth);
  r.field("closed", &ShapeRenderer::closed);
}

}  // namespace engine
