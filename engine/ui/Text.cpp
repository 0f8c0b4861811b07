/*
 * Turns a label into a draw command with its font sizes in screen pixels, and feeds a key with the
 * values that tell when the command must be made again. A further field read by Draw must also go
 * into AddDrawInputs, or the canvas keeps its old commands when that field changes.
 */
#include "engine/ui/Text.h"

#include "engine/content/Registry.h"
#include "engine/ui/UiModule.h"

namespace engine {

void Text::Draw(DrawList& list, const UiNode& node) const {
  if (text.empty()) return;
  DrawCommand cmd = BaseCommand(DrawKind::Text, node);
  if (cmd.color.a <= 0) return;
  cmd.text = text;
  cmd.fontSize = fontSize * node.PixelScale();
  cmd.textScale = node.scale;
  if (bestFit) cmd.minFontSize = minFontSize * node.PixelScale();
  cmd.bold = bold;
  cmd.rich = rich;
  cmd.wrap = wrap;
  // TextAnchor runs row by row, three to a row: MiddleRight is 5, so 5 % 3 = 2 gives the
  // horizontal part and 5 / 3 = 1 the vertical. Reordering the enum would break this.
  int a = static_cast<int>(alignment);
  cmd.halign = static_cast<HAlign>(a % 3);
  cmd.valign = static_cast<VAlign>(a / 3);
  list.commands.push_back(std::move(cmd));
}

void Text::AddDrawInputs(ChangeKey& key) const {
  // The flags word holds the four bools in bits 0 to 3 and the alignment from bit 4 up.
  struct {
    Color color, stateTint;
    float fontSize, minFontSize;
    uint32_t flags, textSize;
  } in{color,
       stateTint,
       fontSize,
       minFontSize,
       static_cast<uint32_t>(alignment) << 4 | uint32_t{wrap} | uint32_t{bold} << 1 | uint32_t{rich} << 2 |
           uint32_t{bestFit} << 3,
       static_cast<uint32_t>(text.size())};
  // Guards against padding, whose bytes would have no definite value.
  static_assert(sizeof(in) == 12 * 4);
  key.AddPlainAndBytes(in, text);
}

MF_REGISTER_ENUM(TextAnchor, {{"UpperLeft", TextAnchor::UpperLeft},
                              {"UpperCenter", TextAnchor::UpperCenter},
                              {"UpperRight", TextAnchor::UpperRight},
                              {"MiddleLeft", TextAnchor::MiddleLeft},
                              {"MiddleCenter", TextAnchor::MiddleCenter},
                              {"MiddleRight", TextAnchor::MiddleRight},
                              {"LowerLeft", TextAnchor::LowerLeft},
                              {"LowerCenter", TextAnchor::LowerCenter},
                              {"LowerRight", TextAnchor::LowerRight}});

MF_REGISTER(Text) {
  r.base("Graphic");
  r.field("text", &Text::text);
  r.field("fontSize", &Text::fontSize);
  r.field("alignment", &Text::alignment);
  r.field("wrap", &Text::wrap);
  r.field("bold", &Text::bold);
  r.field("rich", &Text::rich);
  r.field("bestFit", &Text::bestFit);
  r.field("minFontSize", &Text::minFontSize);
  r.op("SetText", &Text::SetText);
}

}  // namespace engine
