#pragma once
// Text layout shared by the drawing backend and text measurement: the rich-text subset (<b>,
// <color=#rrggbb>, <size=N>) is parsed into styled spans, the spans are broken into lines (at blanks,
// between CJK characters, or inside a word that alone is wider than the box) and each line is a row
// of styled pieces with their x positions. Measuring a piece is left to the caller, so the same code
// runs with real fonts and with the approximate metrics of headless tests.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

struct TextStyle {
  float size = 40;  // pixels (em height)
  bool bold = false;
  bool hasColor = false;  // a <color> tag overrides the command's colour (its alpha is kept)
  Color color;
};

struct TextSpan {
  std::string text;
  TextStyle style;
};

// Splits marked-up text into spans; <size=N> gives N × sizeUnit pixels. Unknown or malformed tags are
// kept as literal text; a closing tag without its opening one is ignored.
std::vector<TextSpan> ParseRichText(std::string_view text, const TextStyle& base, float sizeUnit = 1);

struct TextPiece {
  std::string text;
  TextStyle style;
  float x = 0;  // from the line's left edge, pixels
  float width = 0;
};

struct TextLine {
  std::vector<TextPiece> pieces;
  float width = 0;
  float height = 0;  // line advance
  float ascent = 0;  // baseline below the line's top
};

struct TextBlock {
  std::vector<TextLine> lines;
  Vec2 size;               // widest line, sum of line heights
  bool brokeWord = false;  // a word wider than the box was cut between its characters
};

// What the layout needs from a font backend.
struct TextMetrics {
  std::function<float(std::string_view text, const TextStyle&)> width;
  std::function<float(const TextStyle&)> lineHeight;
  std::function<float(const TextStyle&)> ascent;
};

// wrapWidth <= 0: lines break only at '\n'.
TextBlock LayoutText(const std::vector<TextSpan>& spans, float wrapWidth, const TextMetrics& metrics);

// UTF-8 helpers. Decoding never reads past the end; a malformed byte decodes as U+FFFD.
uint32_t DecodeUtf8(std::string_view s, size_t& i);
void AppendUtf8(std::string& out, uint32_t cp);
// Han, kana, hangul and their punctuation: a line may break between two of them.
bool IsCjk(uint32_t cp);
// Marks that belong to the character before them (combining accents, joiners, variation selectors,
// skin-tone modifiers, tag characters).
bool IsJoining(uint32_t cp);

}  // namespace engine
