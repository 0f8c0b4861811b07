// Pictures written as PNG read back as the same pixels.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/render/PixelImage.h"
#include "engine/sdl/SdlPixels.h"
#include "support/TempDir.h"

namespace {

using engine::PixelImage;
using testing_support::TempDir;

// A 7 by 3 picture makes a round trip through a file in a temporary directory, and the check
// compares sizes first, then pixels by index.
TEST(PixelImageTest, WrittenPngReadsBackAsTheSamePixels) {
  // Odd sizes and every channel varying, alpha too, so row lengths and byte order both show.
  PixelImage picture;
  picture.width = 7;
  picture.height = 3;
  // Pixels are appended row by row, and the factors keep each channel within a byte: x * 36 peaks
  // at 216 and y * 120 at 240. Alpha is 0 where x equals y, so pixel (1, 1) is {36, 120, 225, 0},
  // and its colour must survive although it is fully transparent.
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x)
      picture.pixels.push_back({static_cast<uint8_t>(x * 36), static_cast<uint8_t>(y * 120),
                                static_cast<uint8_t>(255 - x * 30),
                                static_cast<uint8_t>(x == y ? 0 : 40 * y + x)});
  TempDir dir;
  std::string error;
  ASSERT_TRUE(engine::WritePng(picture, dir.path / "p.png", error)) << error;
  auto back = engine::ReadPng(dir.path / "p.png", error);
  ASSERT_TRUE(back) << error;
  ASSERT_EQ(back->width, picture.width);
  ASSERT_EQ(back->height, picture.height);
  for (size_t i = 0; i < picture.pixels.size(); ++i) {
    const engine::Rgba8 a = picture.pixels[i], b = back->pixels[i];
    EXPECT_TRUE(a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a) << "pixel " << i;
  }
}

TEST(PixelImageTest, UnwritablePathsAndEmptyPicturesAreErrorsNamingTheFile) {
  TempDir dir;
  PixelImage dot;
  dot.width = dot.height = 1;
  dot.pixels = {{1, 2, 3, 4}};
  std::string error;
  EXPECT_FALSE(engine::WritePng(dot, dir.path / "missing" / "p.png", error));
  EXPECT_NE(error.find("p.png"), std::string::npos) << error;
  // Cleared so that the next search sees only what the second call reports.
  error.clear();
  EXPECT_FALSE(engine::WritePng(PixelImage{}, dir.path / "empty.png", error));
  EXPECT_NE(error.find("empty.png"), std::string::npos) << error;
  // Here the directory exists, so the refusal comes from the picture itself, and it must leave no
  // file behind.
  EXPECT_FALSE(std::filesystem::exists(dir.path / "empty.png"));
}

}  // namespace
