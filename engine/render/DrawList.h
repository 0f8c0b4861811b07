#pragma once
// What a frame draws: a list of commands in game-view pixels (origin bottom left, y up), built after
// LateUpdate by the render module and drawn by a backend (the SDL renderer, on a window or a
// software surface). World renderers come first, by sorting order then tree order; then every
// module that is a DrawSource (UI canvases, overlays), in module order.
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

enum class DrawKind { Emoji, Shape, Text, Image };
enum class ShapeKind { Rect, RoundedRect, Ellipse, Polygon, Line };
enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct DrawCommand {
  DrawKind kind = DrawKind::Shape;
  Vec2 center;         // pixels
  Vec2 size;           // pixels before rotation; a negative component flips the picture. Emoji and
                       // images are stretched over it.
  float rotation = 0;  // degrees, counter-clockwise
  Color color;         // tint for emoji and images, fill or text colour otherwise

  // Shapes
  ShapeKind shape = ShapeKind::Rect;
  bool filled = true;
  float cornerRadius = 0;  // pixels, rounded rectangles
  float outlineWidth = 0;  // pixels; 0: none. A line is drawn this wide in `color`.
  Color outlineColor = Color::Black();
  std::vector<Vec2> points;  // polygon and line points, pixels relative to center (before rotation)

  // Emoji and text
  std::string text;       // the emoji, or the text (a small rich-text subset: <b>, <color=#rrggbb>, <size=N>)
  float fontSize = 40;    // pixels
  float minFontSize = 0;  // text, pixels: > 0 shrinks the font down to this size until it fits the box
  bool bold = false;
  bool rich = false;
  HAlign halign = HAlign::Center;
  VAlign valign = VAlign::Middle;
  bool wrap = false;      // wrap inside size.x
  float markupScale = 1;  // pixels per unit of a <size=N> tag (the canvas scale for UI text)
  // Text: how much the objects above it scale it (fontSize, minFontSize and size include it). While
  // that changes from frame to frame (a panel growing in), a backend may draw the text laid out at
  // fontSize / textScale and scale the picture.
  float textScale = 1;

  // Images
  std::string image;  // resource path of a PNG under content/

  // Clipping (scroll views): draw only inside this rectangle, in pixels.
  bool clipped = false;
  Rect clip;

  bool operator==(const DrawCommand&) const = default;
};

struct DrawList {
  std::vector<DrawCommand> commands;
  Color background{0.96f, 0.93f, 0.86f, 1};
  // Content that later frames are likely to show (resource paths of templates, such as the next
  // level's): a backend may make its pictures ahead, in frames with time to spare.
  std::vector<std::string> soon;
  // The texts that content is known to draw, as commands (centred on the origin), worked out by the UI
  // module: a backend may lay them out and rasterise them ahead too.
  std::vector<DrawCommand> soonTexts;
  // And the emoji its sprites draw at their sizes, worked out by the render module.
  std::vector<DrawCommand> soonSprites;
  void Clear() { commands.clear(); }
};

// A module that adds commands after the world's (UI canvases, overlays).
class DrawSource {
 public:
  virtual ~DrawSource() = default;
  virtual void CollectDraws(DrawList& list) = 0;
};

}  // namespace engine
