#pragma once
// --check-layout: lays out every scene, panel and level template (with its hint and congratulations
// content) in every offered language, at the 1080 × 1920 reference and in a short wide window, with
// the fonts that draw, and reports each text that overflows its box, is cut by the screen's or a
// scroll view's edge, runs into a picture beside it, breaks inside a word, or is drawn under a
// readable size. Panels and objects
// that start hidden are shown for the check, so their texts count too.
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/render/DrawList.h"

namespace game {

// Smallest font size a phone player reads comfortably, in pixels of the 1080 × 1920 reference.
constexpr float kMinReadableTextPx = 30;

// What is wrong with one text as it would be drawn (empty: nothing). `screen` is the game view in
// pixels; `clip`, when given, the scroll view the text is drawn in. `referenceScale` is pixels per
// reference pixel (the view's height / 1920), for the readable size. `besides`: where the pictures
// (emoji) beside the text are drawn, in pixels.
std::vector<std::string> LayoutProblems(const engine::DrawCommand& text, engine::Vec2 screen,
                                        const engine::Rect* clip, float referenceScale,
                                        const std::vector<engine::Rect>& besides = {});

// The whole check; prints one line per problem and a summary. The exit code: 0 when clean.
int RunLayoutCheck();

}  // namespace game
