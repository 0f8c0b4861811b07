#pragma once
// Pictures in and out of SDL: a PNG file or an SDL surface read into a PixelImage.
#include <filesystem>
#include <optional>
#include <string>

#include "engine/render/PixelImage.h"

struct SDL_Surface;

namespace engine {

// Reads a PNG; nullopt with the reason in `error`.
std::optional<PixelImage> ReadPng(const std::filesystem::path& file, std::string& error);
// A copy of a surface's pixels.
std::optional<PixelImage> CaptureSurface(SDL_Surface* surface);

}  // namespace engine
