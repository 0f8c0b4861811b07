#pragma once
// The emoji a template's sprites will draw once it is placed at the origin, worked out from the
// template alone, so that a backend can make their pictures at the size they are drawn in frames with
// time to spare before it comes (the next level's, while the player reads the congratulations). Only
// sprites shown from the start and upright are listed, at the given view's scale. A
// backend keys what it makes by the emoji, its pixel size and its tint, so a sprite listed wrongly is
// never drawn, only made in vain.
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

struct Template;

// Appends their commands (centred on the origin), `pixelsPerUnit` being the main camera's.
void SpritesAhead(const Template& tpl, float pixelsPerUnit, std::vector<DrawCommand>& out);

}  // namespace engine
