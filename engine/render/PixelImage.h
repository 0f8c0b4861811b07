#pragma once
// A picture's pixels in memory (8-bit RGBA, rows from the top), for checking what was drawn.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

struct Rgba8 {
  uint8_t r = 0, g = 0, b = 0, a = 0;
};

struct PixelImage {
  int width = 0, height = 0;
  std::vector<Rgba8> pixels;  // width × height, row by row from the top

  Rgba8 at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// Writes the picture as an RGBA PNG with the fastest compression (a screenshot is written once and
// read by tools and tests, so time matters more than size). False with the reason in `error`.
bool WritePng(const PixelImage& image, const std::filesystem::path& file, std::string& error);

}  // namespace engine
