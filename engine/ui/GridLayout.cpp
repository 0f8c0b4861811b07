/*
 * Computes the height a grid needs for a number of children and the rect of a single cell,
 * treating a column count below 1 as 1 in both.
 */
#include "engine/ui/GridLayout.h"

#include "engine/content/Registry.h"

namespace engine {

float GridLayout::PreferredHeight(int count) const {
  int cols = std::max(1, columns);
  // Rounds up: 7 children in 3 columns make (7 + 2) / 3 = 3 rows, or 3 × 200 + 2 × 20 = 640 high
  // without padding.
  int rows = (std::max(0, count) + cols - 1) / cols;
  float cells = rows > 0 ? static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * spacing.y : 0;
  return cells + 2 * padding.y;
}

Rect GridLayout::CellRect(int index, const Rect& rect) const {
  int cols = std::max(1, columns);
  int row = index / cols, col = index % cols;
  float width = static_cast<float>(cols) * cellSize.x + static_cast<float>(cols - 1) * spacing.x;
  float left = rect.x + padding.x + (rect.w - 2 * padding.x - width) / 2;
  float top = rect.y + rect.h - padding.y;
  float x = left + static_cast<float>(col) * (cellSize.x + spacing.x);
  // Rows go down from the top while y grows upwards; the last subtraction moves from the cell's
  // top edge to its bottom.
  float y = top - static_cast<float>(row) * (cellSize.y + spacing.y) - cellSize.y;
  return {x, y, cellSize.x, cellSize.y};
}

MF_REGISTER(GridLayout) {
  r.field("cellSize", &GridLayout::cellSize);
  r.field("spacing", &GridLayout::spacing);
  r.field("padding", &GridLayout::padding);
  r.field("columns", &GridLayout::columns);
  r.field("fitHeight", &GridLayout::fitHeight);
}

}  // namespace engine
