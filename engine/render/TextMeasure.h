#pragma once
// Text measurement for layout code (UI widgets that size themselves to their text). The drawing
// backend installs itself when it starts, so measurements match what is drawn; without one (headless
// tests, content checks) an approximation with the same line breaking stands in.
#include <string_view>

#include "engine/base/Math.h"
#include "engine/render/TextLayout.h"

namespace engine {

class TextMeasure {
 public:
  virtual ~TextMeasure() = default;
  // The size in pixels of the text as drawn: fontSize is the em height in pixels; with rich the
  // markup subset is applied; wrapWidth > 0 wraps lines at that width.
  Vec2 Measure(std::string_view text, float fontSize, bool bold = false, bool rich = false, float wrapWidth = 0,
               float markupScale = 1);
  virtual TextBlock Layout(std::string_view text, const TextStyle& base, bool rich, float wrapWidth,
                           float markupScale = 1);
  virtual const TextMetrics& metrics() = 0;

  // Best fit: the text laid out at the largest font size between minSize and base.size at which it
  // fits the box (a zero side is unbounded) without cutting a word; at minSize when none fits. The
  // rich-text <size=N> tags shrink in proportion.
  struct Fitted {
    TextBlock block;
    float size = 0;  // the font size chosen
  };
  Fitted Fit(std::string_view text, const TextStyle& base, bool rich, Vec2 box, bool wrap, float minSize,
             float markupScale = 1);
  // Whether a laid-out block fits the box (a zero side is unbounded) without a word cut.
  static bool Fits(const TextBlock& block, Vec2 box);

  // The installed measurer, or the approximation.
  static TextMeasure& Get();
  // Installs a measurer (null: back to the approximation). The caller keeps ownership.
  static void Install(TextMeasure* measure);
};

// Approximate metrics: Latin letters about 0.55 em wide, CJK characters 1 em, lines 1.36 em apart.
class ApproximateTextMeasure : public TextMeasure {
 public:
  ApproximateTextMeasure();
  const TextMetrics& metrics() override { return metrics_; }

 private:
  TextMetrics metrics_;
};

}  // namespace engine
