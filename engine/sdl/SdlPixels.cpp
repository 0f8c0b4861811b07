/*
 * Carries pictures from SDL surfaces into packed memory, and draws straight into the memory of a
 * software renderer's surface. ReadPng decodes a file into a surface and passes it to
 * CaptureSurface for the copy. PixelTargetOf decides whether direct drawing may stand in for SDL's
 * and reports the area in surface pixels; BlendPicture cuts its picture to that area, while
 * FillPixels trusts its caller to have done so. A target is a snapshot with a borrowed pointer, so
 * a change of viewport, clip, scale or surface needs a new one.
 */
#include "engine/sdl/SdlPixels.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

std::optional<PixelImage> CaptureSurface(SDL_Surface* s) {
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ABGR8888, 0);  // bytes R, G, B, A
  if (!rgba) return std::nullopt;
  PixelImage img;
  img.width = rgba->w;
  img.height = rgba->h;
  img.pixels.resize(static_cast<size_t>(img.width) * img.height);
  SDL_LockSurface(rgba);
  // Copied row by row because a surface's pitch may be larger than width × 4, while the image's
  // rows follow each other without a gap.
  for (int y = 0; y < img.height; ++y)
    SDL_memcpy(&img.pixels[static_cast<size_t>(y) * img.width],
               static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch, static_cast<size_t>(img.width) * 4);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return img;
}

void FillPixels(uint32_t* row, int n, uint32_t value) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i v = _mm_set1_epi32(static_cast<int>(value));
  // The unaligned store lets a span start at any pixel. With n = 7 one store writes four pixels
  // and the loop below the other three.
  for (; i + 4 <= n; i += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(row + i), v);
#endif
  for (; i < n; ++i) row[i] = value;
}

// SDL's MMX blitter for pictures with alpha, a pixel at a time: α 0 leaves the pixel, α 255 copies
// it, otherwise each byte is (s·α >> 8) + (d·(255 − α) >> 8), the alpha byte's s taken as 255.
void BlendPicture(const PixelTarget& t, const uint32_t* pixels, int pitch, int w, int h, int x, int y) {
  // From viewport to surface coordinates, then cut to the target. With originX 10, x −4, w 20 and
  // t.x0 10, the picture would start at 6, so x0 is 10 and source() skips its first 4 pixels.
  int x0 = std::max(x + t.originX, t.x0), x1 = std::min(x + t.originX + w, t.x1);
  int y0 = std::max(y + t.originY, t.y0), y1 = std::min(y + t.originY + h, t.y1);
  if (x1 <= x0 || y1 <= y0) return;
  const int n = x1 - x0;
  auto source = [&](int row) {
    return reinterpret_cast<const uint32_t*>(reinterpret_cast<const uint8_t*>(pixels) +
                                             static_cast<ptrdiff_t>(row - y - t.originY) * pitch) +
           (x0 - x - t.originX);
  };
  auto one = [](uint32_t s, uint32_t d) {
    uint32_t a = s >> 24, keep = 255 - a;
    if (a == 0) return d;
    if (a == 255) return s;
    // Each product is shifted down before the sum, and that rounding has to stay: 255 over 255 at
    // α 128 gives 127 + 126 = 253. The sum cannot pass 255, so nothing carries into the next byte.
    auto byte = [&](int shift, uint32_t times) {
      return ((((s >> shift) & 0xFF) * times) >> 8) + ((((d >> shift) & 0xFF) * keep) >> 8);
    };
    return (byte(24, 255) << 24) | (byte(16, a) << 16) | (byte(8, a) << 8) | byte(0, a);
  };
  for (int row = y0; row < y1; ++row) {
    const uint32_t* src = source(row);
    uint32_t* dst = t.Row(row) + x0;
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), ff = _mm_set1_epi16(0xFF);
    const __m128i alphaLane = _mm_set_epi16(0xFF, 0, 0, 0, 0xFF, 0, 0, 0);
    const __m128i amask = _mm_set1_epi32(static_cast<int>(0xFF000000));
    // Mixes two pixels widened to 16 bits a byte. OR with alphaLane turns the alpha lane's factor
    // into 255, and XOR with 0xFF gives 255 − α. Products reach 65025, which fits only unsigned,
    // hence the logical shift.
    auto half = [&](__m128i s16, __m128i d16) {
      __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s16, 0xFF), 0xFF);  // each pixel's α in its four lanes
      __m128i fromS = _mm_srli_epi16(_mm_mullo_epi16(s16, _mm_or_si128(a, alphaLane)), 8);
      __m128i fromD = _mm_srli_epi16(_mm_mullo_epi16(d16, _mm_xor_si128(a, ff)), 8);
      return _mm_add_epi16(fromS, fromD);
    };
    for (; i + 4 <= n; i += 4) {
      __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
      __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
      __m128i alpha = _mm_and_si128(s, amask);
      __m128i clear = _mm_cmpeq_epi32(alpha, zero), opaque = _mm_cmpeq_epi32(alpha, amask);
      if (_mm_movemask_epi8(clear) == 0xFFFF) continue;
      __m128i mixed = _mm_packus_epi16(half(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero)),
                                       half(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero)));
      // The formula alone would turn 255 into 254 at α 0 and α 255, so those pixels are taken
      // whole from d or s and only the rest from mixed.
      __m128i out = _mm_or_si128(_mm_and_si128(clear, d), _mm_and_si128(opaque, s));
      out = _mm_or_si128(out, _mm_andnot_si128(_mm_or_si128(clear, opaque), mixed));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), out);
    }
#endif
    for (; i < n; ++i) dst[i] = one(src[i], dst[i]);
  }
}

std::optional<PixelTarget> PixelTargetOf(SDL_Renderer* renderer, SDL_Surface* surface) {
#if defined(__MMX__)
  // Pixels of a surface that must be locked have no lasting address, and with a render target set
  // the drawing goes to a texture instead.
  if (!surface || SDL_MUSTLOCK(surface) || SDL_GetRenderTarget(renderer)) return std::nullopt;
  // SDL takes its MMX blitters for these formats only; others blend with other rounding.
  static const bool mmx = SDL_HasMMX() == SDL_TRUE;
  const SDL_PixelFormat* f = surface->format;
  if (!mmx || f->BytesPerPixel != 4 || f->Rmask != 0xFF0000 || f->Gmask != 0xFF00 || f->Bmask != 0xFF ||
      (f->Amask != 0 && f->Amask != 0xFF000000))
    return std::nullopt;
  float sx = 1, sy = 1;
  SDL_RenderGetScale(renderer, &sx, &sy);
  if (sx != 1 || sy != 1) return std::nullopt;
  PixelTarget t;
  t.pixels = static_cast<uint8_t*>(surface->pixels);
  t.pitch = surface->pitch;
  t.amask = f->Amask;
  SDL_Rect view, clip;
  SDL_RenderGetViewport(renderer, &view);
  t.originX = view.x;
  t.originY = view.y;
  SDL_Rect bounds = view, all{0, 0, surface->w, surface->h};
  if (SDL_RenderIsClipEnabled(renderer)) {
    SDL_RenderGetClipRect(renderer, &clip);
    // The clip is relative to the viewport. A view at x 10, 100 wide, with a clip at x 5, 200
    // wide, gives 15 to 215, cut to 15 to 110.
    clip.x += view.x;
    clip.y += view.y;
    if (!SDL_IntersectRect(&bounds, &clip, &bounds)) bounds = {};
  }
  // Nothing in common becomes an empty rectangle, so x1 equals x0 and BlendPicture returns at
  // once. The right and bottom bounds are exclusive.
  if (!SDL_IntersectRect(&bounds, &all, &bounds)) bounds = {};
  t.x0 = bounds.x;
  t.y0 = bounds.y;
  t.x1 = bounds.x + bounds.w;
  t.y1 = bounds.y + bounds.h;
  return t;
#else
  (void)renderer;
  (void)surface;
  return std::nullopt;
#endif
}

std::optional<PixelImage> ReadPng(const std::filesystem::path& file, std::string& error) {
  SDL_Surface* s = IMG_Load(file.string().c_str());
  if (!s) {
    error = "cannot read \"" + file.string() + "\": " + IMG_GetError();
    return std::nullopt;
  }
  // CaptureSurface makes its own copy, so the decoded surface is freed whether or not the
  // conversion worked.
  auto img = CaptureSurface(s);
  SDL_FreeSurface(s);
  if (!img) error = "cannot convert \"" + file.string() + "\": " + SDL_GetError();
  return img;
}

}  // namespace engine
