#pragma once
// TextRenderer: text in the world, at the object's place. Sizes are world units before the object's
// scale. With a box (size.x > 0) the text is aligned inside it and, with wrap, broken into lines at
// its width; without one it is aligned about the object's position (Left: starts there). `rich`
// enables the markup subset <b>, <color=#rrggbb>, <size=N> (N in pixels of the 1080 × 1920 view).
// The localization layer writes phrases into it through TextTarget.
#include <string>

#include "engine/loc/TextTarget.h"
#include "engine/render/Renderer2D.h"

namespace engine {

class TextRenderer : public Renderer2D, public TextTarget {
 public:
  TextRenderer() { color = Color::Black(); }

  std::string text;
  float fontSize = 0.5f;  // world units (em height)
  Vec2 size{0, 0};        // the box; 0: none
  HAlign alignment = HAlign::Center;
  VAlign verticalAlignment = VAlign::Middle;
  bool wrap = true;
  bool bold = false;
  bool rich = false;
  // Best fit: the font shrinks (down to minFontSize) until the text fits its box without a word cut.
  bool bestFit = false;
  float minFontSize = 0.2f;  // world units

  void SetText(const std::string& t) override { text = t; }
  const std::string& GetText() const override { return text; }
  void Draw(DrawList& list, const CameraView& view) const override;
  void AddDrawInputs(ChangeKey& key) const override;
};

}  // namespace engine
