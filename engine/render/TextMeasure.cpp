#include "engine/render/TextMeasure.h"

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

TextMeasure& TextMeasure::Get() {
  static ApproximateTextMeasure approximate;
  return g_installed ? *g_installed : approximate;
}

void TextMeasure::Install(TextMeasure* measure) {
  g_installed = measure;
}

ApproximateTextMeasure::ApproximateTextMeasure() {
  metrics_.width = [](std::string_view text, const TextStyle& style) {
    float em = 0;
    for (size_t i = 0; i < text.size();) {
      uint32_t cp = DecodeUtf8(text, i);
      if (IsJoining(cp)) continue;
      em += IsCjk(cp) || cp >= 0x1F000 ? 1.f : cp == ' ' ? 0.26f : 0.55f;
    }
    return em * style.size * (style.bold ? 1.05f : 1.f);
  };
  metrics_.lineHeight = [](const TextStyle& style) { return style.size * 1.36f; };
  metrics_.ascent = [](const TextStyle& style) { return style.size * 1.07f; };
}

}  // namespace engine
