#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/geometry.h"

namespace platform {

// 0x00RRGGBB.
using Pixel = std::uint32_t;
inline constexpr Pixel kBlack = 0;

// A packed device-independent bitmap (header, colour table, rows from the bottom up), uncompressed,
// of 8 or 24 bits a pixel. The constructors throw on anything else.
class Bitmap {
  public:
    // Reads `dib` in place, so a picture costs no memory until it is drawn.
    explicit Bitmap(std::span<const std::uint8_t> dib);
    // Keeps `dib`.
    explicit Bitmap(std::vector<std::uint8_t> dib);

    // Moving leaves the kept bytes where they are; a copy would point into the original.
    Bitmap(Bitmap&&) = default;
    Bitmap& operator=(Bitmap&&) = default;

    Size size() const { return size_; }
    const void* header() const { return header_; }
    const void* rows() const { return rows_; }

    // Copies pixels from `start` rightwards onto `target`, leaving out the black ones.
    void Overlay(Point start, std::span<Pixel> target) const;

  private:
    void Parse(std::span<const std::uint8_t> dib);

    std::vector<std::uint8_t> kept_;
    const std::uint8_t* header_ = nullptr;
    const std::uint8_t* colours_ = nullptr;  // Null at 24 bits a pixel.
    const std::uint8_t* rows_ = nullptr;
    Size size_;
    std::ptrdiff_t stride_ = 0;
};

}  // namespace platform
