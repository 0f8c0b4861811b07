#include "engine/sdl/SdlDrawBackend.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <functional>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#if defined(__SSE2__) && defined(__MMX__)
#include <emmintrin.h>
#endif

#include "engine/base/Log.h"
#include "engine/content/Resources.h"
#include "engine/sdl/SdlPixels.h"
#include "engine/sdl/SdlTriangles.h"

// Sections: set-up · the frame · emoji · shapes · text · images.

namespace engine {

namespace {

Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(math::Clamp01(v) * 255.f)); }
SDL_Color ToSdl(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }
size_t PictureBytes(int w, int h) { return static_cast<size_t>(w) * static_cast<size_t>(h) * 4; }

void Tint(SDL_Texture* t, Color c) {
  SDL_SetTextureColorMod(t, Byte(c.r), Byte(c.g), Byte(c.b));
  SDL_SetTextureAlphaMod(t, Byte(c.a));
}

// `readable`: on the software renderer, a picture in SDL's own ARGB is made a streaming texture, whose
// pixels can be read back through a lock at no cost (the renderer keeps it as a plain surface).
SDL_Texture* MakeTexture(SDL_Renderer* r, SDL_Surface* s, bool readable) {
  SDL_Texture* t = nullptr;
  if (readable && s->format->format == SDL_PIXELFORMAT_ARGB8888) {
    t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, s->w, s->h);
    if (t && SDL_UpdateTexture(t, nullptr, s->pixels, s->pitch) != 0) {
      SDL_DestroyTexture(t);
      t = nullptr;
    }
  }
  if (!t) t = SDL_CreateTextureFromSurface(r, s);
  if (!t) return nullptr;
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  return t;
}

// A half-size copy (2 × 2 box filter), averaging colours weighted by alpha so that edges do not
// darken.
SDL_Surface* HalfSize(SDL_Surface* src) {
  int w = std::max(src->w / 2, 1), h = std::max(src->h / 2, 1);
  SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!dst) return nullptr;
  SDL_LockSurface(src);
  SDL_LockSurface(dst);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint32_t sum[4] = {0, 0, 0, 0};  // a, r·a, g·a, b·a
      for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx) {
          int sx = std::min(2 * x + dx, src->w - 1), sy = std::min(2 * y + dy, src->h - 1);
          uint32_t p = *reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(src->pixels) +
                                                          sy * src->pitch + sx * 4);
          uint32_t a = p >> 24;
          sum[0] += a;
          sum[1] += ((p >> 16) & 0xFF) * a;
          sum[2] += ((p >> 8) & 0xFF) * a;
          sum[3] += (p & 0xFF) * a;
        }
      uint32_t a = sum[0] / 4;
      uint32_t r = sum[0] ? sum[1] / sum[0] : 0, g = sum[0] ? sum[2] / sum[0] : 0,
               b = sum[0] ? sum[3] / sum[0] : 0;
      *reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(dst->pixels) + y * dst->pitch + x * 4) =
          (a << 24) | (r << 16) | (g << 8) | b;
    }
  SDL_UnlockSurface(dst);
  SDL_UnlockSurface(src);
  return dst;
}

// Colour glyphs come out of FreeType with premultiplied alpha; SDL blends straight alpha.
void Unpremultiply(SDL_Surface* s) {
  SDL_LockSurface(s);
  for (int y = 0; y < s->h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) {
      uint32_t p = row[x], a = p >> 24;
      if (a == 0 || a == 255) continue;
      auto un = [&](uint32_t c) { return std::min<uint32_t>(255, (c * 255 + a / 2) / a); };
      row[x] = (a << 24) | (un((p >> 16) & 0xFF) << 16) | (un((p >> 8) & 0xFF) << 8) | un(p & 0xFF);
    }
  }
  SDL_UnlockSurface(s);
}

void MirrorSurface(SDL_Surface* s, bool horizontal, bool vertical) {
  SDL_LockSurface(s);
  auto row = [&](int y) { return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch); };
  if (horizontal)
    for (int y = 0; y < s->h; ++y) std::reverse(row(y), row(y) + s->w);
  if (vertical)
    for (int y = 0; y < s->h / 2; ++y) std::swap_ranges(row(y), row(y) + s->w, row(s->h - 1 - y));
  SDL_UnlockSurface(s);
}

// A copy scaled to outW × outH, mirrored, then turned clockwise by `degrees` about its centre, on a
// canvas that holds all of it; one bilinear pass from the source.
SDL_Surface* TurnedCopy(SDL_Surface* src, int outW, int outH, bool mirrorX, bool mirrorY, float degrees) {
  float r = degrees * math::kDeg2Rad, cs = std::cos(r), sn = std::sin(r);
  int w = std::max(1, static_cast<int>(std::ceil(std::abs(outW * cs) + std::abs(outH * sn))));
  int h = std::max(1, static_cast<int>(std::ceil(std::abs(outW * sn) + std::abs(outH * cs))));
  float kx = static_cast<float>(src->w) / static_cast<float>(outW),
        ky = static_cast<float>(src->h) / static_cast<float>(outH);
  SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!dst) return nullptr;
  SDL_LockSurface(src);
  SDL_LockSurface(dst);
  auto texel = [&](int x, int y) -> uint32_t {
    if (x < 0 || y < 0 || x >= src->w || y >= src->h) return 0;
    return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(src->pixels) + y * src->pitch)[x];
  };
  float scx = src->w / 2.f, scy = src->h / 2.f, dcx = w / 2.f, dcy = h / 2.f;
  for (int y = 0; y < h; ++y) {
    auto* out = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(dst->pixels) + y * dst->pitch);
    for (int x = 0; x < w; ++x) {
      // Inverse map the pixel centre into the source.
      float dx = x + 0.5f - dcx, dy = y + 0.5f - dcy;
      float ux = (dx * cs + dy * sn) * kx, uy = (-dx * sn + dy * cs) * ky;
      if (mirrorX) ux = -ux;
      if (mirrorY) uy = -uy;
      float sx = ux + scx - 0.5f, sy = uy + scy - 0.5f;
      int x0 = static_cast<int>(std::floor(sx)), y0 = static_cast<int>(std::floor(sy));
      float fx = sx - x0, fy = sy - y0;
      uint32_t p[4] = {texel(x0, y0), texel(x0 + 1, y0), texel(x0, y0 + 1), texel(x0 + 1, y0 + 1)};
      float wt[4] = {(1 - fx) * (1 - fy), fx * (1 - fy), (1 - fx) * fy, fx * fy};
      float acc[4] = {0, 0, 0, 0};
      for (int k = 0; k < 4; ++k)
        for (int ch = 0; ch < 4; ++ch) acc[ch] += wt[k] * static_cast<float>((p[k] >> (8 * ch)) & 0xFF);
      uint32_t v = 0;
      for (int ch = 0; ch < 4; ++ch) v |= static_cast<uint32_t>(std::lround(acc[ch])) << (8 * ch);
      out[x] = v;
    }
  }
  SDL_UnlockSurface(dst);
  SDL_UnlockSurface(src);
  return dst;
}

// Gives fully transparent pixels next to the picture the colour of their visible neighbours. Linear
// filtering mixes neighbouring texels before blending, and transparent black would otherwise show
// as a dark seam around every scaled emoji.
void BleedEdges(SDL_Surface* s, int passes = 3) {
  SDL_LockSurface(s);
  const int w = s->w, h = s->h;
  auto row = [&](int y) { return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch); };
  const size_t n = static_cast<size_t>(w) * static_cast<size_t>(h);
  std::vector<uint8_t> known(n), across(n), queued(n);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) known[static_cast<size_t>(y) * w + x] = (row(y)[x] >> 24) != 0;
  // Each pass fills the transparent pixels next to a coloured one: first those by the picture (a 3 × 3
  // neighbourhood, found a row and then a column at a time), then those by what the pass before filled.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      size_t i = static_cast<size_t>(y) * w + x;
      across[i] = known[i] | (x > 0 && known[i - 1]) | (x + 1 < w && known[i + 1]);
    }
  std::vector<std::pair<int, int>> edge;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      size_t i = static_cast<size_t>(y) * w + x;
      if (!known[i] && (across[i] | (y > 0 && across[i - w]) | (y + 1 < h && across[i + w])))
        edge.push_back({x, y});
    }
  auto around = [&](int x, int y, auto&& visit) {
    for (int ny = std::max(y - 1, 0); ny <= std::min(y + 1, h - 1); ++ny)
      for (int nx = std::max(x - 1, 0); nx <= std::min(x + 1, w - 1); ++nx)
        visit(nx, ny, static_cast<size_t>(ny) * w + nx);
  };
  struct Fill {
    int x, y;
    uint32_t rgb;
  };
  std::vector<Fill> fills;
  for (int pass = 0; pass < passes && !edge.empty(); ++pass) {
    fills.clear();
    for (auto [x, y] : edge) {
      uint32_t r = 0, g = 0, b = 0, count = 0;
      around(x, y, [&](int nx, int ny, size_t j) {
        if (!known[j]) return;
        uint32_t p = row(ny)[nx];
        r += (p >> 16) & 0xFF;
        g += (p >> 8) & 0xFF;
        b += p & 0xFF;
        ++count;
      });
      if (count) fills.push_back({x, y, ((r / count) << 16) | ((g / count) << 8) | (b / count)});
    }
    for (const Fill& f : fills) {
      row(f.y)[f.x] = f.rgb;  // alpha stays 0
      known[static_cast<size_t>(f.y) * w + f.x] = 1;
    }
    edge.clear();
    for (const Fill& f : fills)
      around(f.x, f.y, [&](int nx, int ny, size_t j) {
        if (!known[j] && !queued[j]) {
          queued[j] = 1;
          edge.push_back({nx, ny});
        }
      });
  }
  SDL_UnlockSurface(s);
}

#if defined(__SSE2__) && defined(__MMX__)
// Blends one colour (0xRRGGBB) under a constant alpha over a row of 32-bit pixels with RGB in the low
// three bytes, bit for bit as SDL's MMX blitter copies a picture without alpha under an alpha
// modulation: each channel d + ((s − d)·a mod 2¹⁶ >> 8), alpha 128 as the mean rounded down plus the
// bit both share, the destination's alpha byte kept and OR-ed with its alpha mask. Four pixels a step.
void BlendRow(uint32_t* row, int n, uint32_t rgb, unsigned alpha, uint32_t amask) {
  int i = 0;
  if (alpha == 128) {
    auto one = [&](uint32_t d) {
      return ((((rgb & 0xFEFEFE) + (d & 0xFEFEFE)) >> 1) + (rgb & d & 0x010101)) | amask;
    };
    const __m128i s = _mm_set1_epi32(static_cast<int>(rgb)), half = _mm_set1_epi32(0xFEFEFE),
                  low = _mm_set1_epi32(0x010101), am = _mm_set1_epi32(static_cast<int>(amask));
    const __m128i sHalf = _mm_and_si128(s, half);
    for (; i + 4 <= n; i += 4) {
      __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i));
      __m128i mean = _mm_srli_epi32(_mm_add_epi32(sHalf, _mm_and_si128(d, half)), 1);
      __m128i r = _mm_or_si128(_mm_add_epi32(mean, _mm_and_si128(_mm_and_si128(s, d), low)), am);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(row + i), r);
    }
    for (; i < n; ++i) row[i] = one(row[i]);
    return;
  }
  auto a16 = static_cast<short>(alpha);
  const __m128i zero = _mm_setzero_si128();
  const __m128i s = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(rgb)), zero);
  const __m128i a = _mm_set_epi16(0, a16, a16, a16, 0, a16, a16, a16);  // not the alpha byte
  const __m128i am = _mm_set1_epi32(static_cast<int>(amask));
  auto blend = [&](__m128i d) {
    __m128i t = _mm_srli_epi16(_mm_mullo_epi16(_mm_sub_epi16(s, d), a), 8);
    return _mm_add_epi8(t, d);
  };
  for (; i + 4 <= n; i += 4) {
    __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i));
    __m128i lo = blend(_mm_unpacklo_epi8(d, zero)), hi = blend(_mm_unpackhi_epi8(d, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(row + i), _mm_or_si128(_mm_packus_epi16(lo, hi), am));
  }
  for (; i < n; ++i) {
    __m128i d = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(row[i])), zero);
    row[i] = static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(blend(d), zero))) | amask;
  }
}
#endif

// Axis-aligned bounds of a command, for skipping what lies outside the view.
bool OutsideView(const DrawCommand& c, float w, float h) {
  float r = 0.5f * Vec2{std::abs(c.size.x), std::abs(c.size.y)}.Length();
  if (c.kind == DrawKind::Text) {
    if (c.size.x == 0 || c.size.y == 0) return false;  // unbounded text: measured when drawn
    r += c.fontSize;
  }
  for (Vec2 p : c.points) r = std::max(r, p.Length() + c.outlineWidth);
  r += c.outlineWidth;
  return c.center.x + r < 0 || c.center.x - r > w || c.center.y + r < 0 || c.center.y - r > h;
}

// A translucent fill over a large part of the view, as a panel dims the screen below it (also while
// it grows in): what lies below shows through but seldom changes while it is up.
bool DimsView(const DrawCommand& c, float w, float h) {
  if (c.kind != DrawKind::Shape || c.shape != ShapeKind::Rect || !c.filled || c.rotation != 0 || c.clipped)
    return false;
  if (c.color.a <= 0 || c.color.a >= 1 || (c.outlineWidth > 0 && c.outlineColor.a > 0)) return false;
  float hx = std::abs(c.size.x) / 2, hy = std::abs(c.size.y) / 2;
  float seenW = std::min(c.center.x + hx, w) - std::max(c.center.x - hx, 0.f);
  float seenH = std::min(c.center.y + hy, h) - std::max(c.center.y - hy, 0.f);
  return seenW > 0 && seenH > 0 && seenW * seenH >= w * h / 3;
}

// Drawn at under 8/255 of its opacity: no pixel it covers would move by more than 8 levels.
bool DrawnFaintly(const DrawCommand& c) {
  constexpr float kFaint = 8.f / 255.f;
  if (c.kind != DrawKind::Shape) return c.color.a < kFaint;
  bool fill = c.shape != ShapeKind::Line && c.filled && c.color.a >= kFaint;
  bool line = (c.shape == ShapeKind::Line || c.outlineWidth > 0) &&
              (c.shape == ShapeKind::Line ? c.color.a : c.outlineColor.a) >= kFaint;
  return !fill && !line;
}

}  // namespace

// ---- set-up -------------------------------------------------------------------------------------

SdlDrawBackend::SdlDrawBackend(SDL_Renderer* renderer, SDL_Surface* target)
    : renderer_(renderer), target_(target) {
  static bool imageReady = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
  if (!imageReady) log::Warning("RENDER: SDL_image cannot read PNG: {}", IMG_GetError());
  metrics_.width = [this](std::string_view text, const TextStyle& style) { return RunWidth(text, style); };
  metrics_.lineHeight = [this](const TextStyle& style) {
    auto m = fonts_.Metrics(TextFace(style.bold), static_cast<int>(std::lround(style.size)));
    return m ? static_cast<float>(m->lineSkip) : approximate_.metrics().lineHeight(style);
  };
  metrics_.ascent = [this](const TextStyle& style) {
    auto m = fonts_.Metrics(TextFace(style.bold), static_cast<int>(std::lround(style.size)));
    return m ? static_cast<float>(m->ascent) : approximate_.metrics().ascent(style);
  };
  TextMeasure::Install(this);
  SDL_RendererInfo info;
  software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  if (software_ && !target_) window_ = SDL_RenderGetWindow(renderer_);
}

SdlDrawBackend::~SdlDrawBackend() {
  if (&TextMeasure::Get() == this) TextMeasure::Install(nullptr);
  for (auto& [k, e] : emoji_) {
    for (SDL_Surface* s : e.levels) SDL_FreeSurface(s);
    for (SDL_Texture* t : e.textures)
      if (t) SDL_DestroyTexture(t);
  }
  for (auto* cache : {&text_, &sized_, &corners_})
    for (auto& [k, t] : *cache)
      if (t.texture) SDL_DestroyTexture(t.texture);
  for (auto& [k, t] : tiles_)
    if (t.texture) SDL_DestroyTexture(t.texture);
  for (auto& [k, i] : images_)
    if (i.texture) SDL_DestroyTexture(i.texture);
  if (backdrop_.texture) SDL_DestroyTexture(backdrop_.texture);
}

FontFace SdlDrawBackend::TextFace(bool bold) const {
  if (cjk_) return bold ? FontFace::CjkBold : FontFace::Cjk;
  return bold ? FontFace::SansBold : FontFace::Sans;
}

// ---- the frame ----------------------------------------------------------------------------------

void SdlDrawBackend::Draw(const DrawList& list, int viewWidth, int viewHeight) {
  uint64_t start = SDL_GetPerformanceCounter();
  viewWidth_ = viewWidth;
  viewHeight_ = viewHeight;
  // The renderer takes the window's surface again after a resize; so does this.
  if (window_) target_ = SDL_GetWindowSurface(window_);
  size_t from = DrawBackdrop(list);
  if (from == 0) Clear(list.background);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  for (size_t i = from; i < list.commands.size(); ++i)
    if (i < faintFrom_ || !DrawnFaintly(list.commands[i])) DrawCommand(list.commands[i]);
  ++frame_;
  Evict();
  double ms = static_cast<double>(SDL_GetPerformanceCounter() - start) * 1000.0 /
              static_cast<double>(SDL_GetPerformanceFrequency());
  bool spare = ms < spareBelowMs_;
  if (MakeSoon(list.soon, spare)) spare = false;
  MakeSoonDraws(list, spare);
}

void SdlDrawBackend::Clear(Color background) {
  SDL_Color bg = ToSdl(background);
  bg.a = 255;
  FillRect({0, 0, viewWidth_, viewHeight_}, bg);
}

size_t SdlDrawBackend::DrawBackdrop(const DrawList& list) {
  Backdrop& b = backdrop_;
  faintFrom_ = SIZE_MAX;
  // The picture is kept only while every frame copies it: that keeps the entries it was drawn with
  // as fresh as if they were drawn, and tells that the frame before saw it too.
  if (b.held > 0 && b.copiedIn + 1 != frame_) ForgetBackdrop();
  // The picture ends at the last dim at the latest (other renderers draw fast enough without).
  if (!software_ || !backdropOn_) return 0;
  const std::vector<engine::DrawCommand>& cmds = list.commands;
  size_t cut = 0;
  for (size_t i = cmds.size(); i-- > 0;)
    if (DimsView(cmds[i], static_cast<float>(viewWidth_), static_cast<float>(viewHeight_))) {
      cut = i + 1;
      break;
    }
  // How many of the commands up to the last dim are the frame before's.
  size_t upTo = cut > 0 ? cut : cmds.size();
  size_t same = 0;
  if (b.w == viewWidth_ && b.h == viewHeight_ && b.background == list.background)
    for (size_t n = std::min(upTo, b.seen.size()); same < n && b.seen[same] == cmds[same];) ++same;
  b.seen.resize(same);
  b.seen.insert(b.seen.end(), cmds.begin() + static_cast<std::ptrdiff_t>(same),
                cmds.begin() + static_cast<std::ptrdiff_t>(upTo));
  b.w = viewWidth_;
  b.h = viewHeight_;
  b.background = list.background;
  bool arriving = !b.dimmed;
  b.dimmed = cut > 0;
  if (cut == 0) return 0;
  // A panel fading in shows at a few hundredths of its opacity in its first frame; what it would make
  // for that frame alone (its texts' rasters, its pictures) comes with the next, where it shows.
  if (arriving) faintFrom_ = cut - 1;
  b.lastUsed = frame_;
  if (b.held > same) ForgetBackdrop();  // it shows something that has changed
  // The picture holds what held still since the frame before: the level below a dim while the dim
  // fades in, then the dim too; or what lies below something that keeps moving behind a panel (a
  // button's pulse). Copying it costs what clearing the view would. A dim that comes over what held
  // still since the frame before (a panel opening over a level) keeps that from its first frame,
  // where the frame's pixels can be read: the frame draws it anyway, and the next one need not draw it
  // again.
  if (arriving && (same == 0 || !MakeBackdropTexture() || !ViewPixels(b.texture))) return 0;
  bool shown = false;
  if (same > b.held && !ExtendBackdrop(list, same, shown)) return 0;
  if (b.held == 0) return 0;
  for (uint64_t* used : b.uses) *used = frame_;
  if (!shown) CopyBackdrop();
  b.copiedIn = frame_;
  return b.held;
}

void SdlDrawBackend::CopyBackdrop() {
  SDL_Rect all{0, 0, viewWidth_, viewHeight_};
  SDL_RenderCopy(renderer_, backdrop_.texture, nullptr, &all);
}

uint8_t* SdlDrawBackend::ViewPixels(SDL_Texture* like) {
  if (!target_ || !directPixels_ || SDL_GetRenderTarget(renderer_)) return nullptr;
  Uint32 format = 0;
  float sx = 1, sy = 1;
  SDL_RenderGetScale(renderer_, &sx, &sy);
  if (SDL_QueryTexture(like, &format, nullptr, nullptr, nullptr) != 0 || format != target_->format->format ||
      sx != 1 || sy != 1)
    return nullptr;
  SDL_Rect view;
  SDL_RenderGetViewport(renderer_, &view);
  if (view.x < 0 || view.y < 0 || view.x + viewWidth_ > target_->w || view.y + viewHeight_ > target_->h)
    return nullptr;  // shaken partly out of the picture
  return static_cast<uint8_t*>(target_->pixels) + view.y * target_->pitch + view.x * 4;
}

bool SdlDrawBackend::MakeBackdropTexture() {
  Backdrop& b = backdrop_;
  if (b.texture && (b.textureW != viewWidth_ || b.textureH != viewHeight_)) {
    // Another view size: what was seen is of the old one too.
    std::vector<engine::DrawCommand> seen = std::move(b.seen);
    ReleaseBackdrop();
    b.seen = std::move(seen);
  }
  if (b.texture) return true;
  // The format of the picture it is copied into, so that both blend alike.
  SDL_Window* window = SDL_RenderGetWindow(renderer_);
  Uint32 format = window ? SDL_GetWindowPixelFormat(window) : Uint32{SDL_PIXELFORMAT_ARGB8888};
  b.texture = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, viewWidth_, viewHeight_);
  if (!b.texture) {
    log::Warning("RENDER: cannot keep the picture behind a panel ({}); drawing it every frame", SDL_GetError());
    backdropOn_ = false;
    return false;
  }
  SDL_SetTextureBlendMode(b.texture, SDL_BLENDMODE_NONE);
  b.textureW = viewWidth_;
  b.textureH = viewHeight_;
  // In the budget, though never released by it: what the level drew below the dim goes first.
  textureBytes_ += backdropBytes();
  return true;
}

bool SdlDrawBackend::ExtendBackdrop(const DrawList& list, size_t to, bool& shown) {
  Backdrop& b = backdrop_;
  if (!MakeBackdropTexture()) return false;
  if (uint8_t* pixels = ViewPixels(b.texture)) {
    // Where the frame's pixels can be read, what held still is drawn into the frame as usual and then
    // copied into the picture: drawing it into the picture and copying that into the frame would cost
    // the drawing and a copy more.
    if (b.held > 0) CopyBackdrop();
    DrawHeldStill(list, to);
    SDL_RenderFlush(renderer_);
    if (SDL_UpdateTexture(b.texture, nullptr, pixels, target_->pitch) != 0) {
      ForgetBackdrop();  // the frame is right; the picture is not
      shown = true;
      return false;
    }
    b.held = to;
    shown = true;
    return true;
  }
  SDL_Rect viewport;
  SDL_RenderGetViewport(renderer_, &viewport);
  if (SDL_SetRenderTarget(renderer_, b.texture) != 0) {
    log::Warning("RENDER: cannot draw into the picture behind a panel ({}); drawing it every frame",
                 SDL_GetError());
    backdropOn_ = false;
    return false;
  }
  DrawHeldStill(list, to);
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_RenderSetViewport(renderer_, &viewport);
  b.held = to;
  return true;
}

void SdlDrawBackend::DrawHeldStill(const DrawList& list, size_t to) {
  Backdrop& b = backdrop_;
  if (b.held == 0) {
    Clear(list.background);
    ++b.redraws;
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  drawingBackdrop_ = true;
  for (size_t i = b.held; i < to; ++i) DrawCommand(list.commands[i]);
  drawingBackdrop_ = false;
}

void SdlDrawBackend::ForgetBackdrop() {
  backdrop_.held = 0;
  backdrop_.uses.clear();
}

void SdlDrawBackend::ReleaseBackdrop() {
  Backdrop& b = backdrop_;
  if (b.texture) {
    SDL_DestroyTexture(b.texture);
    Forget(backdropBytes());
  }
  b.texture = nullptr;
  b.textureW = b.textureH = 0;
  ForgetBackdrop();
  std::vector<engine::DrawCommand>().swap(b.seen);
}

void SdlDrawBackend::DrawCommand(const engine::DrawCommand& c) {
  if (OutsideView(c, static_cast<float>(viewWidth_), static_cast<float>(viewHeight_))) return;
  if (c.clipped) {
    SDL_Rect clip{static_cast<int>(std::floor(c.clip.x)), static_cast<int>(std::floor(SdlY(c.clip.y + c.clip.h))),
                  static_cast<int>(std::ceil(c.clip.w)), static_cast<int>(std::ceil(c.clip.h))};
    if (clip.w <= 0 || clip.h <= 0) return;
    SDL_RenderSetClipRect(renderer_, &clip);
  }
  switch (c.kind) {
    case DrawKind::Emoji:
      DrawEmoji(c.text, c.center, c.size, c.rotation, c.color);
      break;
    case DrawKind::Shape:
      DrawShape(c);
      break;
    case DrawKind::Text:
      DrawText(c);
      break;
    case DrawKind::Image:
      DrawImage(c);
      break;
  }
  if (c.clipped) SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlDrawBackend::Release(SDL_Texture* texture, int w, int h) {
  if (!texture) return;
  SDL_DestroyTexture(texture);
  Forget(PictureBytes(w, h));
}

void SdlDrawBackend::Forget(size_t bytes) {
  textureBytes_ -= std::min(textureBytes_, bytes);
  releasedBytes_ += bytes;
}

void SdlDrawBackend::Hold(CachedTexture& entry, SDL_Texture* texture, int w, int h) {
  entry.texture = texture;
  entry.w = w;
  entry.h = h;
  if (texture) textureBytes_ += PictureBytes(w, h);
}

void SdlDrawBackend::ReleaseEmoji(Emoji& e) {
  for (size_t i = 0; i < e.levels.size(); ++i) {
    size_t bytes = PictureBytes(e.levels[i]->w, e.levels[i]->h);
    Forget(e.textures[i] ? 2 * bytes : bytes);
    SDL_FreeSurface(e.levels[i]);
    if (e.textures[i]) SDL_DestroyTexture(e.textures[i]);
  }
  e.levels.clear();
  e.textures.clear();
}

size_t SdlDrawBackend::textureBudget() const {
  // About one full view of pictures: what a frame shows, and what a level gone no longer needs.
  return textureBudget_ ? textureBudget_ : std::max(PictureBytes(viewWidth_, viewHeight_), size_t{2} << 20);
}

void SdlDrawBackend::KeepInBudget() {
  while (textureBytes_ > textureBudget()) {
    // The least recently drawn of all caches; what the frame just drawn used stays even over the
    // budget (frame_ has moved on to the next one).
    uint64_t oldest = UINT64_MAX;
    std::function<void()> release;
    auto consider = [&](auto& cache, auto drop) {
      for (auto it = cache.begin(); it != cache.end(); ++it)
        if (it->second.lastUsed + 1 < frame_ && it->second.lastUsed < oldest) {
          oldest = it->second.lastUsed;
          release = [&cache, it, drop] {
            drop(it->second);
            cache.erase(it);
          };
        }
    };
    auto dropTexture = [this](CachedTexture& t) { Release(t.texture, t.w, t.h); };
    consider(text_, dropTexture);
    consider(sized_, dropTexture);
    consider(tiles_, dropTexture);
    consider(corners_, dropTexture);
    // A missing emoji holds no picture and stays, so that it is reported once.
    for (auto it = emoji_.begin(); it != emoji_.end(); ++it)
      if (!it->second.missing && it->second.lastUsed + 1 < frame_ && it->second.lastUsed < oldest) {
        oldest = it->second.lastUsed;
        release = [this, it] {
          ReleaseEmoji(it->second);
          emoji_.erase(it);
        };
      }
    if (!release) break;
    release();
  }
}

void SdlDrawBackend::Evict() {
  KeepInBudget();
  // A size not drawn in the frame just ended has stopped holding still.
  if (!pending_.empty()) std::erase_if(pending_, [&](const auto& r) { return r.second.lastUsed + 1 < frame_; });
  if (frame_ % 60 != 0) return;
  if (backdrop_.texture && backdrop_.lastUsed + 120 < frame_) ReleaseBackdrop();
  auto sweep = [&](auto& cache, uint64_t keep) {
    for (auto it = cache.begin(); it != cache.end();) {
      if (it->second.lastUsed + keep < frame_) {
        Release(it->second.texture, it->second.w, it->second.h);
        it = cache.erase(it);
      } else {
        ++it;
      }
    }
  };
  sweep(text_, 300);
  sweep(sized_, 120);
  sweep(tiles_, 120);
  sweep(corners_, 120);
  // Emoji pictures of a level gone for a while: made again from the font if they come back.
  for (auto it = emoji_.begin(); it != emoji_.end();) {
    Emoji& e = it->second;
    if (e.missing || e.lastUsed + 600 >= frame_) {
      ++it;
      continue;
    }
    ReleaseEmoji(e);
    it = emoji_.erase(it);
  }
  for (auto it = blocks_.begin(); it != blocks_.end();)
    it = it->second.lastUsed + 300 < frame_ ? blocks_.erase(it) : std::next(it);
  for (auto it = scaling_.begin(); it != scaling_.end();)
    it = it->second.frame + 300 < frame_ ? scaling_.erase(it) : std::next(it);
  for (auto it = widths_.begin(); it != widths_.end();)
    it = it->second.lastUsed + 300 < frame_ ? widths_.erase(it) : std::next(it);
#ifdef __GLIBC__
  // Freed pictures stay in the allocator's heap, which only shrinks when asked.
  if (releasedBytes_ > (size_t{8} << 20)) {
    malloc_trim(0);
    releasedBytes_ = 0;
  }
#endif
}

// ---- emoji --------------------------------------------------------------------------------------

SdlDrawBackend::Emoji& SdlDrawBackend::EmojiFor(const std::string& text) {
  auto [it, fresh] = emoji_.try_emplace(text);
  Emoji& e = it->second;
  Use(e.lastUsed);
  if (!fresh) return e;
  TTF_Font* font = fonts_.Font(FontFace::Emoji, FontLibrary::kEmojiStrike);
  size_t i = 0;
  uint32_t first = DecodeUtf8(text, i);
  SDL_Surface* s = nullptr;
  if (font && fonts_.Covers(FontFace::Emoji, first)) {
    s = TTF_RenderUTF8_Blended(font, text.c_str(), {255, 255, 255, 255});
    // Colour glyphs are large, and the picture made here is kept instead.
    fonts_.ForgetGlyphs(FontFace::Emoji);
  }
  SDL_Surface* argb = s ? SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
  if (s) SDL_FreeSurface(s);
  if (!argb) {
    e.missing = true;
    if (font && reported_.insert("emoji:" + text).second)
      log::Warning("RENDER: no emoji picture for \"{}\"; it is not drawn", text);
    return e;
  }
  Unpremultiply(argb);
  BleedEdges(argb);
  e.levels.push_back(argb);
  e.textures.push_back(nullptr);
  textureBytes_ += PictureBytes(argb->w, argb->h);
  return e;
}

bool SdlDrawBackend::MakeSoon(const std::vector<std::string>& paths, bool timeToSpare) {
  Soon& s = soon_;
  if (paths != s.paths) s = Soon{paths, std::vector<bool>(paths.size()), {}, 0};
  std::vector<FaceRun> runs;
  for (size_t i = 0; i < s.paths.size(); ++i) {
    std::shared_ptr<const Template> tpl = s.gathered[i] ? nullptr : Resources::Cached(s.paths[i]);
    if (!tpl) continue;
    s.gathered[i] = true;
    // Emoji are named by the texts of sprites and of texts alike, and keyed by their text alone.
    Resources::ForEachText(*tpl, [&](const std::string& text) {
      fonts_.SplitRuns(text, FontFace::Sans, runs);
      for (const FaceRun& r : runs)
        if (r.face == FontFace::Emoji && std::find(s.emoji.begin(), s.emoji.end(), r.text) == s.emoji.end())
          s.emoji.push_back(r.text);
    });
  }
  bool making = timeToSpare && s.made < s.emoji.size();
  if (making) EmojiFor(s.emoji[s.made++]);
  // Kept however long the content takes to come (a player reading the congratulations).
  for (size_t i = 0; i < s.made; ++i)
    if (auto it = emoji_.find(s.emoji[i]); it != emoji_.end()) it->second.lastUsed = frame_;
  return making;
}

void SdlDrawBackend::MakeSoonDraws(const DrawList& list, bool timeToSpare) {
  SoonDraws& s = soonDraws_;
  if (list.soonTexts != s.texts || list.soonSprites != s.sprites) {
    s.texts = list.soonTexts;
    s.sprites = list.soonSprites;
    s.made = 0;
    s.uses.clear();
  }
  if (timeToSpare && s.made < s.texts.size() + s.sprites.size()) {
    // Through the drawing's own paths, so that they make and find exactly what drawing them will.
    ahead_ = true;
    if (s.made < s.texts.size()) {
      DrawText(s.texts[s.made++]);
    } else {
      const engine::DrawCommand& c = s.sprites[s.made - s.texts.size()];
      SDL_Color tint = ToSdl(c.color);
      auto it = emoji_.find(c.text);
      // Its picture is made ahead first (a sized copy of a picture made from the font would take two
      // frames' spare time in one). Only untinted ones: a tint baked into a copy is a shade off the tinted
      // draws of the frames before it holds still, which are the ones it would replace.
      bool plain = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
      if (it != emoji_.end() || soon_.made == soon_.emoji.size()) {
        if (it != emoji_.end() && !it->second.missing && plain) DrawEmoji(c.text, c.center, c.size, 0, c.color);
        ++s.made;
      }
    }
    ahead_ = false;
  }
  // Marked every frame, so none of them is released (which also keeps the pointers good).
  for (uint64_t* used : s.uses) *used = frame_;
}

size_t SdlDrawBackend::EmojiLevel(Emoji& e, float pixelHeight) {
  // The smallest copy still at least as tall as the target: linear filtering never shrinks by more
  // than half, which keeps small emoji from looking grainy.
  size_t level = 0;
  for (;;) {
    SDL_Surface* cur = e.levels[level];
    if (cur->h / 2 < std::max(pixelHeight, 8.f)) break;
    if (level + 1 == e.levels.size()) {
      SDL_Surface* half = HalfSize(cur);
      if (!half) break;
      BleedEdges(half);
      e.levels.push_back(half);
      e.textures.push_back(nullptr);
      textureBytes_ += PictureBytes(half->w, half->h);
    }
    ++level;
  }
  return level;
}

SDL_Texture* SdlDrawBackend::EmojiTexture(Emoji& e, float pixelHeight) {
  size_t level = EmojiLevel(e, pixelHeight);
  if (!e.textures[level] && (e.textures[level] = MakeTexture(renderer_, e.levels[level], software_)))
    textureBytes_ += PictureBytes(e.levels[level]->w, e.levels[level]->h);
  return e.textures[level];
}

SdlDrawBackend::CachedTexture* SdlDrawBackend::SizedEmoji(const std::string& text, Emoji& e, int pixelWidth,
                                                          int pixelHeight, int flip, int angleTenths,
                                                          SDL_Color tint) {
  std::string key = fmt::format("{}#{}x{}#{}#{}", text, pixelWidth, pixelHeight, flip, angleTenths);
  bool plain = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
  auto found = [&](const std::string& k) -> CachedTexture* {
    auto it = sized_.find(k);
    if (it == sized_.end()) return nullptr;
    Use(it->second.lastUsed);
    return &it->second;
  };
  // While a size changes from frame to frame (a zoom, a pop-in) no copy is made; a size held still
  // gets one, and a tint held still at that size a copy of its own. One whose tint changes every
  // frame (a fade) is drawn from the untinted copy.
  if (!plain) {
    std::string baked = fmt::format("{}#{:02x}{:02x}{:02x}{:02x}", key, tint.r, tint.g, tint.b, tint.a);
    if (CachedTexture* s = found(baked)) return s->texture ? s : nullptr;
    if (HeldStill(baked)) return MakeSizedEmoji(baked, e, pixelWidth, pixelHeight, flip, angleTenths, tint);
  }
  if (CachedTexture* s = found(key)) return s->texture ? s : nullptr;
  if (!HeldStill(key)) return nullptr;
  return MakeSizedEmoji(key, e, pixelWidth, pixelHeight, flip, angleTenths, {255, 255, 255, 255});
}

bool SdlDrawBackend::HeldStill(const std::string& key) {
  auto [it, fresh] = pending_.try_emplace(key);
  Run& r = it->second;
  if (fresh || r.lastUsed + 1 < frame_) r.since = frame_;
  r.lastUsed = frame_;
  // What goes into the picture behind a panel held still already, and may not be drawn again for a
  // long while; what is made ahead is for a sprite shown still from its first frame.
  return drawingBackdrop_ || ahead_ || frame_ + 1 >= r.since + kSteadyFrames;
}

SdlDrawBackend::CachedTexture* SdlDrawBackend::MakeSizedEmoji(const std::string& key, Emoji& e, int pixelWidth,
                                                              int pixelHeight, int flip, int angleTenths,
                                                              SDL_Color tint) {
  pending_.erase(key);
  CachedTexture& s = sized_[key];
  Use(s.lastUsed);
  s.baked = tint.r != 255 || tint.g != 255 || tint.b != 255 || tint.a != 255;
  if (SDL_Surface* dst = SizedPicture(e, pixelWidth, pixelHeight, flip, angleTenths, tint)) {
    Hold(s, MakeTexture(renderer_, dst, software_), dst->w, dst->h);
    SDL_FreeSurface(dst);
  }
  return s.texture ? &s : nullptr;
}

SDL_Surface* SdlDrawBackend::SizedPicture(Emoji& e, int pixelWidth, int pixelHeight, int flip, int angleTenths,
                                          SDL_Color tint) {
  SDL_Surface* src = e.levels[EmojiLevel(e, static_cast<float>(pixelHeight))];
  int w = std::max(1, pixelWidth);
  pixelHeight = std::max(1, pixelHeight);
  SDL_Surface* dst = nullptr;
  if (angleTenths != 0) {
    dst = TurnedCopy(src, w, pixelHeight, flip & SDL_FLIP_HORIZONTAL, flip & SDL_FLIP_VERTICAL,
                     static_cast<float>(angleTenths) / 10.f);
  } else if ((dst = SDL_CreateRGBSurfaceWithFormat(0, w, pixelHeight, 32, SDL_PIXELFORMAT_ARGB8888))) {
    SDL_SoftStretchLinear(src, nullptr, dst, nullptr);
    if (flip) MirrorSurface(dst, flip & SDL_FLIP_HORIZONTAL, flip & SDL_FLIP_VERTICAL);
  }
  if (!dst || (tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255)) return dst;
  // As SDL modulates a picture's pixels when it copies it.
  SDL_LockSurface(dst);
  for (int y = 0; y < dst->h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(dst->pixels) + y * dst->pitch);
    for (int x = 0; x < dst->w; ++x) {
      uint32_t p = row[x];
      auto mod = [&](int shift, uint32_t by) { return (((p >> shift) & 0xFF) * by / 255) << shift; };
      row[x] = mod(24, tint.a) | mod(16, tint.r) | mod(8, tint.g) | mod(0, tint.b);
    }
  }
  SDL_UnlockSurface(dst);
  return dst;
}

void SdlDrawBackend::DrawEmoji(const std::string& text, Vec2 center, Vec2 size, float rotation, Color tint) {
  if (text.empty() || tint.a <= 0) return;
  Emoji& e = EmojiFor(text);
  if (e.missing) return;
  // Stretched over the command's size, as images are; the callers keep the picture's proportions.
  float drawW = std::abs(size.x), drawH = std::abs(size.y);
  if (drawH < 0.5f || drawW < 0.5f) return;
  float referenceHeight = drawH * 1920.f / static_cast<float>(std::max(viewHeight_, 1));
  if (!ahead_ && referenceHeight > 3.3f * static_cast<float>(e.levels[0]->h) &&
      reported_.insert("big:" + text).second)
    log::Warning(
        "RENDER: \"{}\" is drawn {:.0f} px tall in the 1080x1920 view; beyond about 420 px an emoji looks "
        "soft",
        text, referenceHeight);
  int flip = (size.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (size.y < 0 ? SDL_FLIP_VERTICAL : 0);
  if (software_ && drawH <= 1024 && drawW <= 1024) {
    int tenths = static_cast<int>(std::lround(std::fmod(-rotation, 360.f) * 10.f));
    int w = static_cast<int>(std::lround(drawW)), h = static_cast<int>(std::lround(drawH));
    auto whole = [&](float cw, float ch) {
      return SDL_FRect{std::round(center.x - cw / 2), std::round(SdlY(center.y) - ch / 2), cw, ch};
    };
    CachedTexture* s = SizedEmoji(text, e, w, h, flip, tenths, ToSdl(tint));
    if (ahead_) return;
    if (s) {
      Tint(s->texture, s->baked ? Color::White() : tint);
      Copy(s->texture, whole(static_cast<float>(s->w), static_cast<float>(s->h)));
      return;
    }
    // A size not held still yet: the renderer scales the picture the copy would be made from, with
    // the same filter and to the same whole pixels, which draws what the copy would. A mirrored one
    // gets the copy for this draw alone (the renderer mirrors through its slow rotation).
    SDL_FRect at = whole(static_cast<float>(w), static_cast<float>(h));
    if (flip == 0 && tenths == 0) {
      if (SDL_Texture* t = EmojiTexture(e, static_cast<float>(h))) {
        Tint(t, tint);
        SDL_RenderCopyF(renderer_, t, nullptr, &at);
        return;
      }
    } else if (tenths == 0) {
      SDL_Surface* picture = SizedPicture(e, w, h, flip, 0, {255, 255, 255, 255});
      SDL_Texture* t = picture ? MakeTexture(renderer_, picture, software_) : nullptr;
      SDL_FreeSurface(picture);
      if (t) {
        Tint(t, tint);
        SDL_RenderCopyF(renderer_, t, nullptr, &at);
        SDL_DestroyTexture(t);
        return;
      }
    }
  }
  if (ahead_) return;  // the renderer scales the picture itself
  SDL_Texture* t = EmojiTexture(e, drawH);
  if (!t) return;
  Tint(t, tint);
  SDL_FRect dst{center.x - drawW / 2, SdlY(center.y) - drawH / 2, drawW, drawH};
  if (rotation == 0 && flip == 0)
    SDL_RenderCopyF(renderer_, t, nullptr, &dst);
  else
    SDL_RenderCopyExF(renderer_, t, nullptr, &dst, -rotation, nullptr, static_cast<SDL_RendererFlip>(flip));
}

SDL_Surface* SdlDrawBackend::EmojiPicture(const std::string& text) {
  Emoji& e = EmojiFor(text);
  return e.missing ? nullptr : e.levels[0];
}

// ---- shapes -------------------------------------------------------------------------------------

void SdlDrawBackend::DrawShape(const engine::DrawCommand& c) {
  mesh_.Clear();
  if (c.shape == ShapeKind::Line) {
    bool closed = c.points.size() > 2 && c.points.front() == c.points.back();
    StrokePath(mesh_, c.points, closed, std::max(c.outlineWidth, 1.f), c.color);
  } else {
    ShapePath(c, path_);
    // An opaque outline's solid band covers the fill's feathered edge: the fill needs none.
    bool covered = c.outlineWidth >= 2 && c.outlineColor.a >= 1;
    float feather = covered ? 0.f : 1.f;
    Vec2 half{std::abs(c.size.x) / 2, std::abs(c.size.y) / 2};
    float radius = c.shape == ShapeKind::Rect ? 0 : std::clamp(c.cornerRadius, 0.f, std::min(half.x, half.y));
    // Very round corners would make large corner pictures; those stay triangles.
    if (c.shape == ShapeKind::RoundedRect && c.rotation == 0 && radius >= 0.5f && radius <= 128 &&
        !boxesAsTriangles_) {
      DrawBox(c, radius, feather);
      return;
    }
    if (c.filled && c.rotation == 0 && (c.shape == ShapeKind::Rect || c.shape == ShapeKind::RoundedRect)) {
      FillBox(mesh_, path_, half, radius, c.color, feather);
    } else if (c.filled) {
      FillPath(mesh_, path_, c.color, feather);
    }
    if (c.outlineWidth > 0) StrokePath(mesh_, path_, true, c.outlineWidth, c.outlineColor);
  }
  SubmitMesh(c.center, c.rotation);
}

void SdlDrawBackend::SubmitMesh(Vec2 center, float rotation) {
  if (mesh_.indices.empty() && mesh_.opaque.empty() && mesh_.rects.empty()) return;
  // SDL's software renderer blends each triangle through a temporary surface the size of its
  // bounding box; rectangles, and opaque parts drawn without blending, are written straight into
  // the picture.
  for (const MeshRect& r : mesh_.rects) {
    // The whole pixels whose centres the rectangle covers (rectangles come unrotated).
    int x0 = static_cast<int>(std::lround(center.x + r.rect.x));
    int x1 = static_cast<int>(std::lround(center.x + r.rect.x + r.rect.w));
    int y0 = static_cast<int>(std::lround(SdlY(center.y + r.rect.y + r.rect.h)));
    int y1 = static_cast<int>(std::lround(SdlY(center.y + r.rect.y)));
    if (x1 <= x0 || y1 <= y0) continue;
    FillRect({x0, y0, x1 - x0, y1 - y0}, ToSdl(r.color));
  }
  static thread_local std::vector<SDL_Vertex> verts;
  verts.clear();
  verts.reserve(mesh_.vertices.size());
  float rad = rotation * math::kDeg2Rad, cs = std::cos(rad), sn = std::sin(rad);
  for (const MeshVertex& v : mesh_.vertices) {
    Vec2 p{v.pos.x * cs - v.pos.y * sn + center.x, v.pos.x * sn + v.pos.y * cs + center.y};
    verts.push_back({{p.x, SdlY(p.y)}, ToSdl(v.color), {0, 0}});
  }
  int count = static_cast<int>(verts.size());
  // Where the backend can reach the pixels, triangles are drawn into them as SDL would draw them,
  // without SDL's temporary picture the size of each blended triangle's bounding box.
  std::optional<PixelTarget> pixels;
  if (directPixels_) pixels = PixelTargetOf(renderer_, target_);
  auto draw = [&](const std::vector<int>& triangles, bool blend) {
    if (triangles.empty()) return;
    int n = static_cast<int>(triangles.size());
    if (pixels && DrawTriangles(renderer_, *pixels, verts.data(), count, triangles.data(), n, blend)) {
      directTriangles_ += static_cast<uint64_t>(n / 3);
      return;
    }
    SDL_SetRenderDrawBlendMode(renderer_, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_RenderGeometry(renderer_, nullptr, verts.data(), count, triangles.data(), n);
  };
  draw(mesh_.opaque, false);
  draw(mesh_.indices, true);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlDrawBackend::DrawBox(const engine::DrawCommand& c, float radius, float fillFeather) {
  RoundedBox b;
  float hx = std::abs(c.size.x) / 2, hy = std::abs(c.size.y) / 2;
  b.left = c.center.x - hx;
  b.right = c.center.x + hx;
  b.top = SdlY(c.center.y + hy);
  b.bottom = SdlY(c.center.y - hy);
  b.radius = radius;
  b.filled = c.filled && c.color.a > 0;
  b.fillFeather = fillFeather;
  b.outlineWidth = c.outlineColor.a > 0 ? c.outlineWidth : 0;
  if (!b.filled && b.outlineWidth <= 0) return;
  BoxPixels px = SplitBox(b);
  // Every pixel belongs to one piece; within a piece the fill goes down first and the outline over it.
  for (bool outline : {false, true}) {
    Color col = outline ? c.outlineColor : c.color;
    auto put = [&](SDL_Rect r, float coverage) { FillRect(r, ToSdl({col.r, col.g, col.b, col.a * coverage})); };
    MiddleRows(b, px, outline, runs_);
    for (const CoverageRun& r : runs_) put({px.xl, r.from, px.xr - px.xl, r.to - r.from}, r.coverage);
    SideColumns(b, px, outline, runs_);
    for (const CoverageRun& r : runs_) put({r.from, px.yt, r.to - r.from, px.yb - px.yt}, r.coverage);
  }
  bool middleX = px.xr > px.xl, middleY = px.yb > px.yt;
  DrawCorner(b, c, px.x0, px.y0, px.xl - px.x0, px.yt - px.y0, true, true, middleX, middleY);
  DrawCorner(b, c, px.xr, px.y0, px.x1 - px.xr, px.yt - px.y0, false, true, middleX, middleY);
  DrawCorner(b, c, px.x0, px.yb, px.xl - px.x0, px.y1 - px.yb, true, false, middleX, middleY);
  DrawCorner(b, c, px.xr, px.yb, px.x1 - px.xr, px.y1 - px.yb, false, false, middleX, middleY);
}

void SdlDrawBackend::DrawCorner(const RoundedBox& b, const engine::DrawCommand& c, int x, int y, int w, int h,
                                bool nearLeft, bool nearTop, bool middleX, bool middleY) {
  if (w <= 0 || h <= 0) return;
  // The picture depends on the box's edges relative to the block; with a middle between the corners
  // the far edge plays no part, so boxes of other lengths share their corners.
  float fx = static_cast<float>(x), fy = static_cast<float>(y);
  float l = b.left - fx, r = b.right - fx, t = b.top - fy, u = b.bottom - fy;
  if (middleX) (nearLeft ? r : l) = 0;
  if (middleY) (nearTop ? u : t) = 0;
  SDL_Color fill = ToSdl(c.color), line = ToSdl(c.outlineColor);
  std::string key = fmt::format("{}x{}|{},{},{},{}|{}|{}|{}|{}|{:02x}{:02x}{:02x}{:02x}|{:02x}{:02x}{:02x}{:02x}",
                                w, h, l, r, t, u, b.radius, b.filled, b.fillFeather, b.outlineWidth, fill.r,
                                fill.g, fill.b, fill.a, line.r, line.g, line.b, line.a);
  auto [it, fresh] = corners_.try_emplace(std::move(key));
  CachedTexture& tex = it->second;
  Use(tex.lastUsed);
  if (fresh) {
    // The outline over the fill, composed into one straight-alpha colour per pixel.
    cornerPixels_.assign(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
    // A pixel's colour follows from its two coverages alone, and most pixels (the fill's inside, the
    // outline's solid band, the outside) repeat those of the pixel before.
    float lastFill = 0, lastOutline = 0;
    uint32_t last = 0;
    for (int j = 0; j < h; ++j)
      for (int i = 0; i < w; ++i) {
        float d = b.Distance(fx + static_cast<float>(i) + 0.5f, fy + static_cast<float>(j) + 0.5f);
        float af = b.FillAt(d) * c.color.a, ao = b.OutlineAt(d) * c.outlineColor.a;
        if (af != lastFill || ao != lastOutline) {
          lastFill = af;
          lastOutline = ao;
          last = 0;
          float a = ao + af * (1 - ao);
          if (a > 0) {
            auto mix = [&](float under, float over) { return (over * ao + under * af * (1 - ao)) / a; };
            Color px{mix(c.color.r, c.outlineColor.r), mix(c.color.g, c.outlineColor.g),
                     mix(c.color.b, c.outlineColor.b), a};
            SDL_Color s = ToSdl(px);
            last = (uint32_t{s.a} << 24) | (uint32_t{s.r} << 16) | (uint32_t{s.g} << 8) | s.b;
          }
        }
        cornerPixels_[static_cast<size_t>(j) * w + i] = last;
      }
    Hold(tex,
         SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                           software_ ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, w, h),
         w, h);
    if (tex.texture) {
      SDL_UpdateTexture(tex.texture, nullptr, cornerPixels_.data(), w * 4);
      SDL_SetTextureBlendMode(tex.texture, SDL_BLENDMODE_BLEND);
    }
  }
  if (!tex.texture) return;
  Copy(tex.texture, {static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h)});
}

void SdlDrawBackend::FillRect(const SDL_Rect& px, SDL_Color color) {
  if (color.a == 0 || px.w <= 0 || px.h <= 0) return;
  // SDL's software renderer blends a filled rectangle with slow per-pixel arithmetic, but copies a
  // picture without an alpha channel under a constant alpha several times faster: large
  // translucent fills (a dimmed screen, a fading panel) are copied from a tile of their colour.
  // Opaque ones are written into the target's pixels where the backend can reach them: SDL's fill
  // writes past the cache, and most fills are drawn over straight after.
  constexpr int kTiledArea = 4096;
  if (color.a == 255 && BlendIntoTarget(px, color)) return;
  if (color.a < 255 && software_ && px.w * px.h >= kTiledArea) {
    if (BlendIntoTarget(px, color)) return;
    if (CachedTexture* tile = FillTile(color)) {
      SDL_SetTextureAlphaMod(tile->texture, color.a);
      for (int y = px.y; y < px.y + px.h; y += tile->h)
        for (int x = px.x; x < px.x + px.w; x += tile->w) {
          SDL_Rect to{x, y, std::min(tile->w, px.x + px.w - x), std::min(tile->h, px.y + px.h - y)};
          SDL_Rect from{0, 0, to.w, to.h};
          SDL_RenderCopy(renderer_, tile->texture, &from, &to);
        }
      return;
    }
  }
  SDL_SetRenderDrawBlendMode(renderer_, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
  SDL_RenderFillRect(renderer_, &px);
}

bool SdlDrawBackend::BlendIntoTarget(const SDL_Rect& px, SDL_Color color) {
#if defined(__SSE2__) && defined(__MMX__)
  if (!directPixels_) return false;
  std::optional<PixelTarget> t = PixelTargetOf(renderer_, target_);
  if (!t) return false;
  SDL_Rect at{px.x + t->originX, px.y + t->originY, px.w, px.h};
  SDL_Rect bounds{t->x0, t->y0, t->x1 - t->x0, t->y1 - t->y0};
  if (!SDL_IntersectRect(&at, &bounds, &at)) return true;
  SDL_RenderFlush(renderer_);  // what was drawn before goes below
  uint32_t rgb = (uint32_t{color.r} << 16) | (uint32_t{color.g} << 8) | color.b;
  for (int y = at.y; y < at.y + at.h; ++y) {
    if (color.a == 255)
      FillPixels(t->Row(y) + at.x, at.w, rgb | t->amask);
    else
      BlendRow(t->Row(y) + at.x, at.w, rgb, color.a, t->amask);
  }
  return true;
#else
  (void)px;
  (void)color;
  return false;
#endif
}

void SdlDrawBackend::Copy(SDL_Texture* texture, const SDL_FRect& at) {
  if (directPixels_ && software_) {
    // What SDL would blit unscaled and untinted from a streaming texture's surface is blended here
    // with its arithmetic, four pixels a step where its blitter takes one.
    Uint32 format = 0;
    int access = 0, w = 0, h = 0;
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_QueryTexture(texture, &format, &access, &w, &h);
    SDL_GetTextureColorMod(texture, &r, &g, &b);
    SDL_GetTextureAlphaMod(texture, &a);
    SDL_GetTextureBlendMode(texture, &blend);
    std::optional<PixelTarget> t;
    if (format == SDL_PIXELFORMAT_ARGB8888 && access == SDL_TEXTUREACCESS_STREAMING && (r & g & b & a) == 255 &&
        blend == SDL_BLENDMODE_BLEND && static_cast<int>(at.w) == w && static_cast<int>(at.h) == h)
      t = PixelTargetOf(renderer_, target_);
    void* pixels = nullptr;
    int pitch = 0;
    if (t) {
      SDL_FRect view{0, 0, static_cast<float>(viewWidth_), static_cast<float>(viewHeight_)};
      if (!SDL_HasIntersectionF(&at, &view)) return;
      SDL_RenderFlush(renderer_);  // what was drawn before goes below
      if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) == 0) {
        BlendPicture(*t, static_cast<const uint32_t*>(pixels), pitch, w, h, static_cast<int>(at.x),
                     static_cast<int>(at.y));
        SDL_UnlockTexture(texture);
        ++directCopies_;
        return;
      }
    }
  }
  SDL_RenderCopyF(renderer_, texture, nullptr, &at);
}

SdlDrawBackend::CachedTexture* SdlDrawBackend::FillTile(SDL_Color color) {
  uint32_t rgb = (uint32_t{color.r} << 16) | (uint32_t{color.g} << 8) | color.b;
  auto [it, fresh] = tiles_.try_emplace(rgb);
  CachedTexture& t = it->second;
  Use(t.lastUsed);
  if (!fresh) return t.texture ? &t : nullptr;
  // Wide and short: a screen-wide fill takes few copies, and a colour costs 64 KB.
  constexpr int kW = 256, kH = 64;
  // Made in a format without alpha, which is what SDL copies fast under a constant alpha.
  Hold(t, SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STATIC, kW, kH), kW, kH);
  if (!t.texture) return nullptr;
  std::vector<uint32_t> pixels(size_t{kW} * kH, rgb);
  SDL_UpdateTexture(t.texture, nullptr, pixels.data(), kW * 4);
  SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
  return &t;
}

// ---- text ---------------------------------------------------------------------------------------

float SdlDrawBackend::RunWidth(std::string_view text, const TextStyle& style) {
  int px = static_cast<int>(std::lround(style.size));
  std::vector<FaceRun> runs;
  fonts_.SplitRuns(text, TextFace(style.bold), runs);
  float w = 0;
  for (const FaceRun& r : runs) {
    if (r.face == FontFace::Emoji) {
      Emoji& e = EmojiFor(r.text);
      if (!e.missing)
        w += style.size * 1.15f * static_cast<float>(e.levels[0]->w) / static_cast<float>(e.levels[0]->h);
      continue;
    }
    float fw = FaceWidth(r.face, px, r.text);
    w += fw >= 0 ? fw : approximate_.metrics().width(r.text, style);
  }
  return w;
}

float SdlDrawBackend::FaceWidth(FontFace face, int pixels, const std::string& text) {
  std::string key = std::to_string(static_cast<int>(face)) + ':' + std::to_string(pixels) + ':' + text;
  if (auto it = widths_.find(key); it != widths_.end()) {
    Use(it->second.lastUsed);
    return it->second.width;
  }
  TTF_Font* f = fonts_.Font(face, pixels);
  int tw = 0, th = 0;
  float w = f && TTF_SizeUTF8(f, text.c_str(), &tw, &th) == 0 ? static_cast<float>(tw) : -1.f;
  CachedWidth& entry = widths_[key];
  entry.width = w;
  Use(entry.lastUsed);
  return w;
}

TextBlock SdlDrawBackend::Layout(std::string_view text, const TextStyle& base, bool rich, float wrapWidth,
                                 float markupScale) {
  cjk_ = FontLibrary::PrimaryFace(text, false) == FontFace::Cjk;
  return TextMeasure::Layout(text, base, rich, wrapWidth, markupScale);
}

SdlDrawBackend::CachedTexture* SdlDrawBackend::TextTexture(FontFace face, int pixels, const std::string& text,
                                                           Color color) {
  SDL_Color ink = software_ ? ToSdl(color) : SDL_Color{255, 255, 255, 255};
  ink.a = 255;
  std::string key =
      fmt::format("{}:{}:{:02x}{:02x}{:02x}:{}", static_cast<int>(face), pixels, ink.r, ink.g, ink.b, text);
  auto [it, fresh] = text_.try_emplace(std::move(key));
  CachedTexture& t = it->second;
  Use(t.lastUsed);
  if (!fresh) return t.texture ? &t : nullptr;
  TTF_Font* f = fonts_.Font(face, pixels);
  if (!f) return nullptr;
  SDL_Surface* s = TTF_RenderUTF8_Blended(f, text.c_str(), ink);
  if (!s) return nullptr;
  Hold(t, MakeTexture(renderer_, s, software_), s->w, s->h);
  SDL_FreeSurface(s);
  return t.texture ? &t : nullptr;
}

bool SdlDrawBackend::ScaleChanging(const engine::DrawCommand& rest, float scale) {
  SDL_Color ink = ToSdl(rest.color);
  std::string key =
      fmt::format("{}|{:.2f}|{:.2f}|{:.0f}x{:.0f}|{}{}{}{}{}|{:02x}{:02x}{:02x}", rest.text, rest.fontSize,
                  rest.minFontSize, rest.size.x, rest.size.y, rest.bold, rest.rich, rest.wrap,
                  static_cast<int>(rest.halign), static_cast<int>(rest.valign), ink.r, ink.g, ink.b);
  auto [it, fresh] = scaling_.try_emplace(std::move(key));
  ScaledText& t = it->second;
  if (!fresh && t.frame == frame_) return t.changing;  // drawn twice in one frame
  // A text that comes in scaled (the first frame of a panel growing in) is taken to be changing: its
  // own size is what the frames after it need, and the size of this one frame would be rasterised for
  // it alone. Held still, it is exact from the next frame on.
  bool appears = fresh || t.frame + 1 != frame_;
  t.changing = appears || t.scale != scale;
  t.scale = scale;
  t.frame = frame_;
  return t.changing;
}

void SdlDrawBackend::DrawText(const engine::DrawCommand& c) {
  // A text whose scale changes from frame to frame (a panel growing in) is laid out and rasterised at
  // its own size and scaled when drawn: doing both at every size on the way costs far more. Once the
  // scale holds still it is drawn exactly at its size again.
  float s = c.textScale;
  if (software_ && s > 0 && s != 1 && c.rotation == 0) {
    engine::DrawCommand rest = c;
    rest.fontSize /= s;
    rest.minFontSize /= s;
    rest.size = c.size / s;
    rest.textScale = 1;
    if (ScaleChanging(rest, s)) {
      DrawText(rest, s);
      return;
    }
  }
  DrawText(c, 1);
}

void SdlDrawBackend::DrawText(const engine::DrawCommand& c, float scale) {
  TextStyle base;
  base.size = c.fontSize;
  base.bold = c.bold;
  Vec2 box{std::abs(c.size.x), std::abs(c.size.y)};
  float wrapWidth = c.wrap ? box.x : 0;
  bool fit = c.minFontSize > 0 && c.minFontSize < c.fontSize;
  std::string key = fmt::format("{}|{}|{}|{}|{}|{}|{}|{}", c.text, c.fontSize, c.bold, c.rich, wrapWidth,
                                c.markupScale, fit ? c.minFontSize : 0, fit ? box.y : 0);
  auto [cached, fresh] = blocks_.try_emplace(std::move(key));
  if (fresh) {
    cached->second.block = fit ? Fit(c.text, base, c.rich, box, c.wrap, c.minFontSize, c.markupScale).block
                               : Layout(c.text, base, c.rich, wrapWidth, c.markupScale);
    cached->second.cjk = cjk_;
  }
  Use(cached->second.lastUsed);
  const TextBlock& block = cached->second.block;
  bool cjk = cached->second.cjk;
  std::vector<FaceRun> runs;

  float rad = c.rotation * math::kDeg2Rad, cs = std::cos(rad), sn = std::sin(rad);
  bool upright = c.rotation == 0;
  // Places a rectangle given by its top-left corner in text space (y up, origin at the centre).
  // Scaled about the command's centre by `scale`.
  auto put = [&](SDL_Texture* t, float left, float top, float w, float h) {
    if (ahead_) return;
    Vec2 mid = Vec2{left + w / 2, top - h / 2} * scale;
    Vec2 p{mid.x * cs - mid.y * sn + c.center.x, mid.x * sn + mid.y * cs + c.center.y};
    w *= scale;
    h *= scale;
    SDL_FRect dst{p.x - w / 2, SdlY(p.y) - h / 2, w, h};
    if (upright) {
      dst.x = std::round(dst.x);
      dst.y = std::round(dst.y);
      if (scale != 1) {
        dst.w = std::round(dst.w);
        dst.h = std::round(dst.h);
      }
      Copy(t, dst);
    } else {
      SDL_RenderCopyExF(renderer_, t, nullptr, &dst, -c.rotation, nullptr, SDL_FLIP_NONE);
    }
  };

  float top = c.valign == VAlign::Top      ? (box.y > 0 ? box.y / 2 : 0)
              : c.valign == VAlign::Bottom ? (box.y > 0 ? -box.y / 2 : 0) + block.size.y
                                           : block.size.y / 2;
  for (const TextLine& line : block.lines) {
    float left = c.halign == HAlign::Left    ? -box.x / 2
                 : c.halign == HAlign::Right ? box.x / 2 - line.width
                                             : -line.width / 2;
    float baseline = top - line.ascent;
    for (const TextPiece& piece : line.pieces) {
      Color color = c.color;
      if (piece.style.hasColor)
        color = {piece.style.color.r, piece.style.color.g, piece.style.color.b, c.color.a * piece.style.color.a};
      int px = static_cast<int>(std::lround(piece.style.size));
      cjk_ = cjk;
      fonts_.SplitRuns(piece.text, TextFace(piece.style.bold), runs);
      float x = left + piece.x;
      for (const FaceRun& r : runs) {
        if (r.face == FontFace::Emoji) {
          Emoji& e = EmojiFor(r.text);
          if (e.missing) continue;
          float h = piece.style.size * 1.15f;
          float w = h * static_cast<float>(e.levels[0]->w) / static_cast<float>(e.levels[0]->h);
          SDL_Texture* t = EmojiTexture(e, h);
          if (t) {
            Tint(t, {1, 1, 1, color.a});
            // Sit the picture on the baseline with a little below it, as the letters' descent.
            put(t, x, baseline + h * 0.8f, w, h);
          }
          x += w;
          continue;
        }
        auto m = fonts_.Metrics(r.face, px);
        if (!m) continue;
        float tw = std::max(FaceWidth(r.face, px, r.text), 0.f);
        bool blank = r.text.find_first_not_of(" \t") == std::string::npos;
        if (!blank)
          if (CachedTexture* t = TextTexture(r.face, px, r.text, color)) {
            Tint(t->texture, software_ ? Color{1, 1, 1, color.a} : color);
            put(t->texture, x, baseline + static_cast<float>(m->ascent), static_cast<float>(t->w),
                static_cast<float>(t->h));
          }
        x += tw;
      }
    }
    top -= line.height;
  }
}

// ---- images -------------------------------------------------------------------------------------

void SdlDrawBackend::DrawImage(const engine::DrawCommand& c) {
  auto [it, fresh] = images_.try_emplace(c.image);
  Image& img = it->second;
  if (fresh) {
    std::string err;
    auto path = Resources::ResolvePath(c.image, ".png", err);
    SDL_Surface* s = path ? IMG_Load(path->string().c_str()) : nullptr;
    if (!s) {
      log::Warning("RENDER: cannot load image \"{}\": {}", c.image, path ? IMG_GetError() : err);
    } else {
      img.texture = MakeTexture(renderer_, s, software_);
      img.w = s->w;
      img.h = s->h;
      SDL_FreeSurface(s);
    }
  }
  if (!img.texture) return;
  Tint(img.texture, c.color);
  float w = std::abs(c.size.x), h = std::abs(c.size.y);
  SDL_FRect dst{c.center.x - w / 2, SdlY(c.center.y) - h / 2, w, h};
  int flip = (c.size.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (c.size.y < 0 ? SDL_FLIP_VERTICAL : 0);
  SDL_RenderCopyExF(renderer_, img.texture, nullptr, &dst, -c.rotation, nullptr,
                    static_cast<SDL_RendererFlip>(flip));
}

}  // namespace engine
