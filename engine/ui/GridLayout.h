#pragma once
// GridLayout: places the active children of its object in a grid of equal cells, row by row from
// the top, `columns` to a row, centred across the rect. With fitHeight the rect's height follows the
// rows, which is what a scroll view's content needs. The children's own anchors and size are
// ignored; their pivot, Transform offset, rotation and scale still apply inside the cell.
#include "engine/base/Math.h"
#include "engine/object/Component.h"

namespace engine {

class GridLayout : public Component {
 public:
  Vec2 cellSize{200, 200};  // reference units
  Vec2 spacing{20, 20};
  Vec2 padding{0, 0};  // x: left and right, y: top and bottom
  int columns = 3;
  bool fitHeight = true;

  float PreferredHeight(int count) const;
  // The cell of child `index` in the layout's own rect.
  Rect CellRect(int index, const Rect& rect) const;
};

}  // namespace engine
