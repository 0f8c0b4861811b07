#pragma once
// Text: a string drawn inside its rect (the frontend lays out the glyphs): font size in reference
// units, colour, one of nine alignments, wrapping at the rect's width, best fit (a font that shrinks to fit), bold, and with `rich` a small
// markup subset (<b>, <color=#rrggbb>, <size=N>). The localization layer writes phrases into it
// through TextTarget.
#include <string>

#include "engine/loc/TextTarget.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

class Text : public Graphic, public TextTarget {
 public:
  Text() { raycastTarget = false; }  // labels let presses through to the control they sit on

  std::string text;
  float fontSize = 60;  // reference units
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool wrap = true;
  bool bold = false;
  bool rich = false;
  // Best fit: the font shrinks (down to minFontSize) until the text fits its rect without a word cut.
  bool bestFit = false;
  float minFontSize = 36;  // reference units

  void SetText(const std::string& t) override { text = t; }
  const std::string& GetText() const override { return text; }

  void Draw(DrawList& list, const UiNode& node) const override;
  void AddDrawInputs(ChangeKey& key) const override;
};

}  // namespace engine
