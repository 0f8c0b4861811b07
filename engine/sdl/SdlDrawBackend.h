#pragma once
// Draws a DrawList with an SDL_Renderer (a window's, or a software renderer on a surface for
// headless pictures): emoji from Noto Color Emoji, upright rounded boxes as rectangles and cached
// corner pictures, other vector shapes as triangles, PNG images and text through SDL2_ttf. Emoji pictures are rasterised once per glyph at the font's bitmap size, with
// halved copies for small sizes, and drawn with linear filtering; text pieces are cached as white
// textures and tinted. While alive it is the installed TextMeasure, so layout code measures with
// the fonts that draw. On the software renderer, what lies behind an open panel's dim is kept as one
// picture while it stays the same, so that a frame with a panel costs little more than the panel.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/RoundedBox.h"
#include "engine/render/ShapeMesh.h"
#include "engine/render/TextMeasure.h"
#include "engine/sdl/FontLibrary.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
struct SDL_Rect;
struct SDL_FRect;
struct SDL_Color;
struct SDL_Window;

namespace engine {

class SdlDrawBackend : public TextMeasure {
 public:
  // `target`: the surface a software renderer draws on (a headless picture); a window's software
  // renderer draws on the window's surface, which the backend finds itself. Fills, shapes' triangles
  // and pictures copied at their own size are drawn into those pixels directly, as SDL would draw them.
  explicit SdlDrawBackend(SDL_Renderer* renderer, SDL_Surface* target = nullptr);
  ~SdlDrawBackend() override;
  SdlDrawBackend(const SdlDrawBackend&) = delete;
  SdlDrawBackend& operator=(const SdlDrawBackend&) = delete;

  // Draws the list into the renderer's current viewport, which shows the game view of
  // viewWidth × viewHeight pixels (the list's coordinates), clearing it to the list's background.
  // A frame drawn quickly also makes one emoji picture of the content the list names as coming, or
  // makes what one of the texts or sprites it lists as coming will be drawn from.
  void Draw(const DrawList& list, int viewWidth, int viewHeight);
  // Draws one command (the list's coordinates).
  void DrawCommand(const engine::DrawCommand& c);

  // The emoji's full-size picture (owned by the backend), or null when it has none.
  SDL_Surface* EmojiPicture(const std::string& text);

  const TextMetrics& metrics() override { return metrics_; }
  TextBlock Layout(std::string_view text, const TextStyle& base, bool rich, float wrapWidth,
                   float markupScale = 1) override;

  // Pictures held for texts, emoji, fills and box corners, and their pixels' bytes. Bounded: ones not
  // drawn for a while are released, and past the budget the least recently drawn go first (a level's
  // pictures when the next level comes), so memory stays what one level needs however many are
  // played. The budget is the bytes of one frame of the view unless set (0: that again).
  size_t cachedTextures() const { return text_.size() + sized_.size() + tiles_.size() + corners_.size(); }
  size_t cachedTextureBytes() const { return textureBytes_; }
  size_t cachedEmoji() const { return emoji_.size(); }
  size_t cachedWidths() const { return widths_.size(); }
  void SetTextureBudget(size_t bytes) { textureBudget_ = bytes; }
  size_t textureBudget() const;
  // Upright rounded boxes as triangles, as rotated ones are: to compare the two ways.
  void SetBoxesAsTriangles(bool on) { boxesAsTriangles_ = on; }

  // The picture behind a dim: its bytes (0 when none is held; counted in the cached bytes too), how
  // many times it was drawn from the start, and a switch to draw everything every frame instead (to compare the two ways).
  size_t backdropBytes() const {
    return static_cast<size_t>(backdrop_.textureW) * static_cast<size_t>(backdrop_.textureH) * 4;
  }
  uint64_t backdropRedraws() const { return backdrop_.redraws; }
  void SetBackdropCache(bool on) { backdropOn_ = on; }
  // A frame drawn in less than this has time for one emoji of coming content to be made ahead.
  void SetSpareBelow(double ms) { spareBelowMs_ = ms; }
  // Leaves the target surface's pixels to SDL even where the backend could use them directly (fills,
  // triangles and pictures copied at their size drawn by SDL, the picture behind a panel drawn on its
  // own), to compare.
  void SetDirectPixels(bool on) { directPixels_ = on; }
  // Triangles and pictures drawn straight into the target surface's pixels, from the start.
  uint64_t directTriangles() const { return directTriangles_; }
  uint64_t directCopies() const { return directCopies_; }

 private:
  struct Emoji {
    std::vector<SDL_Surface*> levels;  // full size, then halved copies, made when first needed
    std::vector<SDL_Texture*> textures;
    bool missing = false;
    uint64_t lastUsed = 0;
  };
  // A texture made for one use (a text in one colour, an emoji at one size, a colour's fill tile),
  // counted in the budget and released when not drawn for a while.
  struct CachedTexture {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    uint64_t lastUsed = 0;
    bool baked = false;  // a sized emoji with its tint in its pixels
  };
  // A sized emoji without its copy yet, drawn in every frame since `since`.
  struct Run {
    uint64_t since = 0, lastUsed = 0;
  };
  // Frames in a row a size (or a size and a tint) is drawn before it gets its copy.
  static constexpr uint64_t kSteadyFrames = 3;
  struct Image {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
  };
  // The emoji that coming content names, made ahead one a frame and kept while it stays named, so
  // that the frame that first shows the content (a level's first) does not make them all at once.
  struct Soon {
    std::vector<std::string> paths;  // the content, as the list names it
    std::vector<bool> gathered;      // whose emoji are listed (a template still being read is not)
    std::vector<std::string> emoji;  // each once, in the content's order
    size_t made = 0;                 // the first `made` are made
  };
  // The coming texts laid out and rasterised ahead and the coming sprites' emoji sized ahead, one a
  // frame, and the cache entries they made and found, kept fresh while they stay listed.
  struct SoonDraws {
    std::vector<engine::DrawCommand> texts, sprites;
    size_t made = 0;  // of the texts, then of the sprites
    std::vector<uint64_t*> uses;
  };
  // What lies behind a large translucent fill (the dim under a panel): the commands up to it that are
  // the same as in the frame before are drawn into a texture and copied while they stay the same.
  struct Backdrop {
    SDL_Texture* texture = nullptr;
    int textureW = 0, textureH = 0;
    int w = 0, h = 0;  // the view and the background of the commands seen
    Color background;
    // The last frame's commands up to and with its dim; all of them in a frame without one, which a
    // dim may come over in the next.
    std::vector<engine::DrawCommand> seen;
    bool dimmed = false;  // the last frame had a dim
    size_t held = 0;      // how many of the commands seen the texture shows
    // The cache entries those were drawn with, marked used whenever the picture is copied.
    std::vector<uint64_t*> uses;
    uint64_t copiedIn = 0;  // the frame that last copied it
    uint64_t lastUsed = 0;  // the last frame with a dim
    uint64_t redraws = 0;
  };

  Emoji& EmojiFor(const std::string& text);
  // The index of the picture an emoji drawn pixelHeight tall is scaled from, making the halved
  // copies on the way; and its texture.
  size_t EmojiLevel(Emoji& e, float pixelHeight);
  SDL_Texture* EmojiTexture(Emoji& e, float pixelHeight);
  // angleTenths: clockwise on screen, in tenths of a degree.
  // The software renderer scales pictures slowly on every draw: it keeps copies at the exact pixel
  // sizes that hold still from frame to frame instead (null: none yet, or none can be made).
  // A tint other than opaque white that holds still too is baked into the copy: copying a picture
  // under a colour or alpha modulation takes the software renderer's slow path.
  CachedTexture* SizedEmoji(const std::string& text, Emoji& e, int pixelWidth, int pixelHeight, int flip,
                            int angleTenths, SDL_Color tint);
  CachedTexture* MakeSizedEmoji(const std::string& key, Emoji& e, int pixelWidth, int pixelHeight, int flip,
                                int angleTenths, SDL_Color tint);
  SDL_Surface* SizedPicture(Emoji& e, int pixelWidth, int pixelHeight, int flip, int angleTenths, SDL_Color tint);
  // Whether a sized emoji without a copy has been drawn in enough frames in a row, this one included.
  bool HeldStill(const std::string& key);
  void Clear(Color background);
  // Whether it made a picture.
  bool MakeSoon(const std::vector<std::string>& paths, bool timeToSpare);
  void MakeSoonDraws(const DrawList& list, bool timeToSpare);
  // Copies the backdrop when it shows the list's first commands, drawing into it first what held still;
  // returns how many commands it showed (0: none, the frame is drawn from the start).
  size_t DrawBackdrop(const DrawList& list);
  // Adds the list's commands up to `to` to the picture; `shown`: the frame shows them already.
  bool ExtendBackdrop(const DrawList& list, size_t to, bool& shown);
  // Makes the picture's texture for the view, once (false when it cannot be made).
  bool MakeBackdropTexture();
  void CopyBackdrop();
  // Draws the commands from those the picture holds up to `to` (from a cleared view when it holds none).
  void DrawHeldStill(const DrawList& list, size_t to);
  // The target surface's pixels where the view starts, when a picture like `like` can be copied
  // straight out of them (null: they cannot be read, or are not in its format).
  uint8_t* ViewPixels(SDL_Texture* like);
  void ForgetBackdrop();
  void ReleaseBackdrop();
  // Marks a cache entry used in this frame (and by the backdrop, while drawing into it, or by the
  // coming texts, while making them).
  void Use(uint64_t& lastUsed) {
    lastUsed = frame_;
    if (drawingBackdrop_) backdrop_.uses.push_back(&lastUsed);
    if (ahead_) soonDraws_.uses.push_back(&lastUsed);
  }
  void DrawEmoji(const std::string& text, Vec2 center, Vec2 size, float rotation, Color tint);
  void DrawShape(const engine::DrawCommand& c);
  void DrawText(const engine::DrawCommand& c);
  // Laid out at the command's size and drawn scaled by `scale` about its centre.
  void DrawText(const engine::DrawCommand& c, float scale);
  // Whether a text (as at its own size) was drawn in the frame before at another scale, or was not
  // drawn in the frame before.
  bool ScaleChanging(const engine::DrawCommand& rest, float scale);
  void DrawImage(const engine::DrawCommand& c);
  void SubmitMesh(Vec2 center, float rotation);
  // An upright rounded rectangle as rectangles along its straight edges and inside, and a picture
  // for each corner: far fewer and smaller pieces than its triangles.
  void DrawBox(const engine::DrawCommand& c, float radius, float fillFeather);
  // One corner block of the box at (x, y), w × h pixels, fill and outline in one picture.
  void DrawCorner(const RoundedBox& box, const engine::DrawCommand& c, int x, int y, int w, int h, bool nearLeft,
                  bool nearTop, bool middleX, bool middleY);
  // Fills whole pixels, blending a translucent colour over what is below.
  void FillRect(const SDL_Rect& px, SDL_Color color);
  // Blends a large translucent fill, or writes an opaque one, straight into the target surface; false
  // where it cannot (another target is set, or the pixels are not in a format it knows).
  bool BlendIntoTarget(const SDL_Rect& px, SDL_Color color);
  // Copies a texture at its own size (or stretched, where `at` differs from it), as SDL_RenderCopyF.
  void Copy(SDL_Texture* texture, const SDL_FRect& at);
  // A tile of one opaque colour that translucent fills are copied from.
  CachedTexture* FillTile(SDL_Color color);
  // Cached textures not drawn for a while are released (texts that change every frame).
  void Evict();
  // Over the budget, the least recently drawn textures not drawn this frame are released.
  void KeepInBudget();
  // Puts a texture made for a cache entry in it, counting its bytes in the budget (none if null).
  void Hold(CachedTexture& entry, SDL_Texture* texture, int w, int h);
  void Release(SDL_Texture* texture, int w, int h);
  // Takes released bytes out of the count.
  void Forget(size_t bytes);
  // Frees an emoji's pictures and their textures.
  void ReleaseEmoji(Emoji& e);
  FontFace TextFace(bool bold) const;
  // White pieces tinted when drawn; the software renderer's tinted copies are slow, so there each
  // colour gets its own.
  CachedTexture* TextTexture(FontFace face, int pixels, const std::string& text, Color color);
  float RunWidth(std::string_view text, const TextStyle& style);
  float FaceWidth(FontFace face, int pixels, const std::string& text);
  // Game-view pixels (y up) to renderer coordinates (y down).
  float SdlY(float y) const { return static_cast<float>(viewHeight_) - y; }

  SDL_Renderer* renderer_;
  SDL_Surface* target_;
  SDL_Window* window_ = nullptr;  // a window whose surface the software renderer draws on
  bool directPixels_ = true;
  uint64_t directTriangles_ = 0, directCopies_ = 0;
  FontLibrary fonts_;
  TextMetrics metrics_;
  bool cjk_ = false;                    // the text being laid out starts from the CJK face
  ApproximateTextMeasure approximate_;  // when no text face can be opened
  std::unordered_map<std::string, Emoji> emoji_;
  std::unordered_map<std::string, CachedTexture> text_;
  std::unordered_map<std::string, CachedTexture> sized_;
  std::unordered_map<std::string, Run> pending_;       // by the key its copy would have
  std::unordered_map<uint32_t, CachedTexture> tiles_;  // by 0xRRGGBB
  std::unordered_map<std::string, CachedTexture> corners_;
  std::vector<CoverageRun> runs_;
  bool boxesAsTriangles_ = false;
  Backdrop backdrop_;
  // From this command on, the frame leaves out what is drawn faintly: those of a panel in the first
  // frame of its dim, as it begins to fade in.
  size_t faintFrom_ = SIZE_MAX;
  Soon soon_;
  SoonDraws soonDraws_;
  bool ahead_ = false;  // making a text or sprite ahead: its pictures are made, nothing is drawn
  // An emoji picture takes about a millisecond to make: a frame drawn in under 6 ms still ends
  // within a 120 Hz frame with one more.
  double spareBelowMs_ = 6.0;
  bool backdropOn_ = true;
  bool drawingBackdrop_ = false;
  std::vector<uint32_t> cornerPixels_;
  // Shaping text is the slow part of drawing it: laid-out blocks and run widths are kept.
  struct CachedBlock {
    TextBlock block;
    bool cjk = false;
    uint64_t lastUsed = 0;
  };
  std::unordered_map<std::string, CachedBlock> blocks_;
  struct ScaledText {
    float scale = 1;
    uint64_t frame = 0;
    bool changing = false;
  };
  std::unordered_map<std::string, ScaledText> scaling_;
  struct CachedWidth {
    float width = 0;
    uint64_t lastUsed = 0;
  };
  std::unordered_map<std::string, CachedWidth> widths_;
  bool software_ = false;
  std::unordered_map<std::string, Image> images_;
  std::set<std::string> reported_;
  Mesh mesh_;
  std::vector<Vec2> path_;
  int viewWidth_ = 0, viewHeight_ = 0;
  uint64_t frame_ = 0;
  size_t textureBytes_ = 0;  // of text_, sized_, tiles_, corners_ and emoji_
  size_t textureBudget_ = 0;
  size_t releasedBytes_ = 0;  // since the allocator was last asked to give memory back
};

}  // namespace engine
