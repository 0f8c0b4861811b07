/*
 * Turns a laid-out node into the shared part of a draw command, splitting its matrix into centre,
 * size and rotation, and applying tint and group alpha to the colour.
 */
#include "engine/ui/Graphic.h"

#include "engine/content/Registry.h"
#include "engine/ui/UiModule.h"

namespace engine {

Color Graphic::DrawColor(const UiNode& node) const {
  return {color.r * stateTint.r, color.g * stateTint.g, color.b * stateTint.b, color.a * stateTint.a * node.alpha};
}

DrawCommand Graphic::BaseCommand(DrawKind kind, const UiNode& node) const {
  DrawCommand cmd;
  cmd.kind = kind;
  const UiMatrix& m = node.toScreen;
  cmd.center = m.Apply(node.rect.Center());
  // The lengths of the matrix's two axes are the scales; a = 0, b = 2, c = -2, d = 0 gives 2, 2
  // and 90 degrees.
  float sx = std::sqrt(m.a * m.a + m.b * m.b), sy = std::sqrt(m.c * m.c + m.d * m.d);
  // A mirrored node has a negative determinant, which is carried as a negative width.
  cmd.size = {node.rect.w * sx * (m.Determinant() < 0 ? -1.f : 1.f), node.rect.h * sy};
  cmd.rotation = std::atan2(m.b, m.a) * math::kRad2Deg;
  cmd.color = DrawColor(node);
  cmd.clipped = node.clipped;
  cmd.clip = node.clip;
  return cmd;
}

MF_REGISTER(Graphic) {
  r.field("color", &Graphic::color);
  r.field("raycastTarget", &Graphic::raycastTarget);
  r.op("SetAlpha", &Graphic::SetAlpha);
}

}  // namespace engine
