#pragma once
// The texts a template's canvases will draw once it is placed, worked out from the template alone, so
// that a backend can lay them out and rasterise them in frames with time to spare before it comes (the
// next level's riddle, while the player reads the congratulations). Only texts whose place needs no
// layout to know their size are listed: a fixed-size rect (both anchors at one point) on a screen
// canvas, neither turned nor hidden, down a tree of plain scales. A backend keys what it makes by the
// command's text, size, style and colour, so a text listed wrongly is never drawn, only made in vain.
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

struct Template;

// Appends the commands those texts would draw at the current screen size and in the current language
// (centred on the origin: where they go is for the layout to say).
void TextsAhead(const Template& tpl, std::vector<DrawCommand>& out);

}  // namespace engine
