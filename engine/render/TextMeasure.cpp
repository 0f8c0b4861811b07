/*
 * Measures text by laying it out: the markup parser or a single plain span feeds LayoutText, with
 * widths and heights taken from the virtual metrics(). Measure and Fit both go through the virtual
 * Layout, so a subclass that overrides it affects them too. Get hands out the installed measurer
 * or a built-in approximation that needs no font.
 */
#include "engine/render/TextMeasure.h"

#include <cmath>

namespace engine {

namespace {
TextMeasure* g_installed = nullptr;
}

TextBlock TextMeasure::Layout(std::string_view text, const TextStyle& base, bool rich, float wrapWidth,
                              float markupScale) {
  std::vector<TextSpan> spans =
      rich ? ParseRichText(text, base, markupScale) : std::vector<TextSpan>{{std::string(text), base}};
  return LayoutText(spans, wrapWidth, metrics());
}

Vec2 TextMeasure::Measure(std::string_view text, float fontSize, bool bold, bool rich, float wrapWidth,
                          float markupScale) {
  TextStyle style;
  style.size = fontSize;
  style.bold = bold;
  return Layout(text, style, rich, wrapWidth, markupScale).size;
}

bool TextMeasure::Fits(const TextBlock& block, Vec2 box) {
  constexpr float kSlack = 0.5f;  // rounding of glyph advances
  return !block.brokeWord && (box.x <= 0 || block.size.x <= box.x + kSlack) &&
         (box.y <= 0 || block.size.y <= box.y + kSlack);
}

TextMeasure::Fitted TextMeasure::Fit(std::string_view text, const TextStyle& base, bool rich, Vec2 box, bool wrap,
                                     float minSize, float markupScale) {
  // Tags scale with the size tried: with markupScale 1, base size 40 and a try at 20, a size=60
  // tag comes out at 30 pixels.
  auto at = [&](float size) {
    TextStyle s = base;
    s.size = size;
    return Layout(text, s, rich, wrap ? box.x : 0, markupScale * size / base.size);
  };
  Fitted best{at(base.size), base.size};
  if (minSize <= 0 || minSize >= base.size || Fits(best.block, box)) return best;
  // Fonts are drawn at whole pixel sizes: the largest of those between the bounds that fits, or the
  // smallest when none does.
  int lo = static_cast<int>(std::ceil(minSize)), hi = static_cast<int>(std::floor(base.size)) - 1;
  // The search relies on smaller sizes fitting whenever a larger one does. From lo 20 and hi 39
  // the first try is 30. Rounding mid up matters at lo 20, hi 21: rounded down, a fitting 20 would
  // be tried forever.
  while (lo < hi) {
    int mid = (lo + hi + 1) / 2;
    if (Fits(at(static_cast<float>(mid)), box))
      lo = mid;
    else
      hi = mid - 1;
  }
  best = {at(static_cast<float>(lo)), static_cast<float>(lo)};
  return best;
}

TextMeasure& TextMeasure::Get() {
  static ApproximateTextMeasure approximate;
  return g_installed ? *g_installed : approximate;
}

void TextMeasure::Install(TextMeasure* measure) { g_installed = measure; }

ApproximateTextMeasure::ApproximateTextMeasure() {
  metrics_.width = [](std::string_view text, const TextStyle& style) {
    float em = 0;
    for (size_t i = 0; i < text.size();) {
      uint32_t cp = DecodeUtf8(text, i);
      if (IsJoining(cp)) continue;
      // "A b" in bold at size 40 is 0.55 + 0.26 + 0.55 = 1.36 em, so 1.36 × 40 × 1.05 = 57.12
      // pixels.
      em += IsCjk(cp) || cp >= 0x1F000 ? 1.f : cp == ' ' ? 0.26f : 0.55f;
    }
    return em * style.size * (style.bold ? 1.05f : 1.f);
  };
  metrics_.lineHeight = [](const TextStyle& style) { return style.size * 1.36f; };
  metrics_.ascent = [](const TextStyle& style) { return style.size * 1.07f; };
}

}  // namespace engine
