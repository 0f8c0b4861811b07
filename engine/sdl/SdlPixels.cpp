#include "engine/sdl/SdlPixels.h"

#include <SDL.h>
#include <SDL_image.h>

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
