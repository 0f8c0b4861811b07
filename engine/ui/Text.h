#pragma once
// Text: a string drawn inside its rect (the frontend lays out the glyphs): font size in reference
// units, colour, one of nine alignments, wrapping at the rect's width, bold, and with `rich` a small
// markup subset (<b>, <color=#rrggbb>, <size=N>). The localization layer writes phrases into it
// through TextTarget.
#include <string>

#include "engine/loc/TextTarget.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight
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
  // Without wrapping: a text wider than its rect is drawn smaller until it fits, so a label that
  // grows ("LVL 9999") stays clear of its neighbours.
  bool bestFit = false;

  void SetText(const std::string& t) override { text = t; }
  const std::string& GetText() const override { return text; }

  void Draw(DrawList& list, const UiNode& node) const override;
};

}  // namespace engine
