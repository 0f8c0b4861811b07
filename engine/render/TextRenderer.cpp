/*
 * Turns a text object into one Text draw command, converting its world-unit sizes to pixels, and
 * registers its fields, alignment names and SetText operation by name. AddDrawInputs feeds the
 * fields that Draw reads into a change key, so the two have to be kept in step.
 */
#include "engine/render/TextRenderer.h"

#include <cmath>

#include "engine/content/Registry.h"
#include "engine/input/Input.h"
#include "engine/object/Transform.h"

namespace engine {

void TextRenderer::Draw(DrawList& list, const CameraView& view) const {
  if (text.empty() || color.a <= 0) return;
  DrawCommand c = PlacedCommand(DrawKind::Text, size, view);
  Vec2 scale = transform().lossyScale();
  // Only the vertical scale sizes the font; abs keeps the size positive for an object flipped
  // upside down.
  c.fontSize = fontSize * view.PixelsPerUnit() * std::abs(scale.y);
  if (bestFit && size.x > 0) c.minFontSize = minFontSize * view.PixelsPerUnit() * std::abs(scale.y);
  c.text = text;
  c.bold = bold;
  c.rich = rich;
  c.halign = alignment;
  c.valign = verticalAlignment;
  // Without a box width there is nothing to wrap at, so wrap alone has no effect.
  c.wrap = wrap && size.x > 0;
  // On a screen 960 pixels high this is 0.5, so a size=40 tag gives 20 pixels.
  c.markupScale = static_cast<float>(Screen().height) / 1920.f;
  list.commands.push_back(std::move(c));
}

void TextRenderer::AddDrawInputs(ChangeKey& key) const {
  key.Add(color), key.Add(text), key.Add(fontSize), key.Add(size), key.Add(alignment), key.Add(verticalAlignment);
  key.Add(wrap), key.Add(bold), key.Add(rich), key.Add(bestFit), key.Add(minFontSize);
}

MF_REGISTER_ENUM(HAlign, {{"Left", HAlign::Left}, {"Center", HAlign::Center}, {"Right", HAlign::Right}});
MF_REGISTER_ENUM(VAlign, {{"Top", VAlign::Top}, {"Middle", VAlign::Middle}, {"Bottom", VAlign::Bottom}});

MF_REGISTER(TextRenderer) {
  r.base("Renderer2D");
  r.field("text", &TextRenderer::text);
  r.field("fontSize", &TextRenderer::fontSize);
  r.field("size", &TextRenderer::size);
  r.field("alignment", &TextRenderer::alignment);
  r.field("verticalAlignment", &TextRenderer::verticalAlignment);
  r.field("wrap", &TextRenderer::wrap);
  r.field("bold", &TextRenderer::bold);
  r.field("rich", &TextRenderer::rich);
  r.field("bestFit", &TextRenderer::bestFit);
  r.field("minFontSize", &TextRenderer::minFontSize);
  r.op("SetText", &TextRenderer::SetText);
}

}  // namespace engine
