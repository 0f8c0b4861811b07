/*
 * Encodes a picture as a PNG in memory, then writes the finished bytes to the file in one call.
 * The rows are unpacked into a raw buffer, compressed by zlib, and wrapped in chunks after the
 * signature.
 */
#include "engine/render/PixelImage.h"

#include <zlib.h>

#include <cstdio>
#include <memory>

namespace engine {

namespace {

// PNG stores its integers with the highest byte first: 258 becomes 0, 0, 1, 2.
void PutBigEndian(std::vector<uint8_t>& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

// A chunk: length, type, data, and the CRC of type and data.
void PutChunk(std::vector<uint8_t>& out, const char type[4], const uint8_t* data, size_t size) {
  PutBigEndian(out, static_cast<uint32_t>(size));
  // Taken after the length is written, because the CRC leaves the length out; it covers the 4 type
  // bytes and the data, hence size + 4.
  size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data, data + size);
  PutBigEndian(out, static_cast<uint32_t>(crc32(0, out.data() + start, static_cast<uInt>(size + 4))));
}

}  // namespace

bool WritePng(const PixelImage& image, const std::filesystem::path& file, std::string& error) {
  const size_t w = static_cast<size_t>(image.width), h = static_cast<size_t>(image.height);
  // The exact pixel count keeps the indexing in the row loop within bounds.
  if (w == 0 || h == 0 || image.pixels.size() != w * h) {
    error = "cannot write \"" + file.string() + "\": the picture has no pixels";
    return false;
  }
  // Rows of RGBA bytes, each after filter type 0 (none).
  std::vector<uint8_t> raw((w * 4 + 1) * h);
  for (size_t y = 0; y < h; ++y) {
    // Each row takes w * 4 + 1 bytes: for w = 2 that is 9, so row 1 starts at byte 9.
    uint8_t* row = &raw[y * (w * 4 + 1)];
    row[0] = 0;
    for (size_t x = 0; x < w; ++x) {
      const Rgba8& p = image.pixels[y * w + x];
      uint8_t* px = row + 1 + x * 4;
      px[0] = p.r, px[1] = p.g, px[2] = p.b, px[3] = p.a;
    }
  }
  // Goes into compress2 as the buffer's capacity and comes out as the compressed length, so IDAT
  // takes this and not packed.size().
  uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
  std::vector<uint8_t> packed(packedSize);
  if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), Z_BEST_SPEED) != Z_OK) {
    error = "cannot write \"" + file.string() + "\": compression failed";
    return false;
  }

  std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  std::vector<uint8_t> header;
  PutBigEndian(header, static_cast<uint32_t>(w));
  PutBigEndian(header, static_cast<uint32_t>(h));
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits per channel, RGBA, deflate, no interlace
  PutChunk(png, "IHDR", header.data(), header.size());
  PutChunk(png, "IDAT", packed.data(), packedSize);
  PutChunk(png, "IEND", nullptr, 0);

  std::unique_ptr<std::FILE, int (*)(std::FILE*)> out(std::fopen(file.string().c_str(), "wb"), &std::fclose);
  // The flush brings out errors in buffered bytes, as the result of the closing fclose is dropped.
  if (!out || std::fwrite(png.data(), 1, png.size(), out.get()) != png.size() || std::fflush(out.get()) != 0) {
    error = "cannot write \"" + file.string() + "\"";
    return false;
  }
  return true;
}

}  // namespace engine
