#include "engine/sdl/SdlPixels.h"

#include <SDL.h>
#include <SDL_image.h>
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
  for (; i + 4 <= n; i += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(row + i), v);
#endif
  for (; i < n; ++i) row[i] = value;
}

std::optional<PixelTarget> PixelTargetOf(SDL_Renderer* renderer, SDL_Surface* surface) {
#if defined(__MMX__)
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
    clip.x += view.x;
    clip.y += view.y;
    if (!SDL_IntersectRect(&bounds, &clip, &bounds)) bounds = {};
  }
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
  auto img = CaptureSurface(s);
  SDL_FreeSurface(s);
  if (!img) error = "cannot convert \"" + file.string() + "\": " + SDL_GetError();
  return img;
}

}  // namespace engine
