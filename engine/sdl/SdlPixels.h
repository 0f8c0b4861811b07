#pragma once
// Pictures in and out of SDL: a PNG file or an SDL surface read into a PixelImage; the pixels a
// software renderer draws on, for drawing into them as SDL would.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/render/PixelImage.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace engine {

// Reads a PNG; nullopt with the reason in `error`.
std::optional<PixelImage> ReadPng(const std::filesystem::path& file, std::string& error);
// A copy of a surface's pixels.
std::optional<PixelImage> CaptureSurface(SDL_Surface* surface);

// The pixels a software renderer's drawing lands on, as it stands: 32-bit RGB with red highest
// (alpha in the top byte or none), where SDL blends with its MMX blitters.
struct PixelTarget {
  uint8_t* pixels = nullptr;
  int pitch = 0;                       // bytes a row
  uint32_t amask = 0;                  // 0xFF000000, or 0 without alpha
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // what SDL may touch: the viewport, within it the clip, the surface
  int originX = 0, originY = 0;        // the viewport's corner

  uint32_t* Row(int y) const { return reinterpret_cast<uint32_t*>(pixels + static_cast<ptrdiff_t>(y) * pitch); }
};
// Sets n pixels of a row to one value.
void FillPixels(uint32_t* row, int n, uint32_t value);
// Blends a picture of straight-alpha ARGB pixels, w × h, with its top left corner at (x, y) in the
// viewport, as SDL's software renderer copies a picture that it neither scales nor tints.
void BlendPicture(const PixelTarget& target, const uint32_t* pixels, int pitch, int w, int h, int x, int y);
// Where `renderer` draws on `surface` with its viewport and clip; none when it draws elsewhere (a
// render target set), scales what it draws, or the pixels are in a format whose blending is not repeated.
std::optional<PixelTarget> PixelTargetOf(SDL_Renderer* renderer, SDL_Surface* surface);

}  // namespace engine
