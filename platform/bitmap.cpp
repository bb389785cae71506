#include "platform/bitmap.h"

#include <cstring>
#include <stdexcept>
#include <utility>

namespace platform {
namespace {

constexpr std::ptrdiff_t kHeaderSize = 40;
constexpr std::ptrdiff_t kColourSize = 4;

template <typename Field>
Field Read(const std::uint8_t* at) {
    Field field{};
    std::memcpy(&field, at, sizeof field);
    return field;
}

void Require(bool condition) {
    if (!condition) throw std::runtime_error("One of the program's pictures is damaged.");
}

void PutUnlessBlack(const std::uint8_t* blue_green_red, Pixel& target) {
    const Pixel colour = Read<std::uint16_t>(blue_green_red) | Pixel{blue_green_red[2]} << 16;
    target = colour == kBlack ? target : colour;
}

}  // namespace

Bitmap::Bitmap(std::span<const std::uint8_t> dib) { Parse(dib); }

Bitmap::Bitmap(std::vector<std::uint8_t> dib) : kept_(std::move(dib)) { Parse(kept_); }

void Bitmap::Parse(std::span<const std::uint8_t> dib) {
    Require(std::ssize(dib) >= kHeaderSize);
    header_ = dib.data();
    size_ = {Read<std::int32_t>(header_ + 4), Read<std::int32_t>(header_ + 8)};
    const int depth = Read<std::uint16_t>(header_ + 14);
    const bool compressed = Read<std::uint32_t>(header_ + 16) != 0;
    Require(Read<std::int32_t>(header_) == kHeaderSize && !compressed);
    Require(size_.width > 0 && size_.height > 0 && (depth == 8 || depth == 24));

    const std::ptrdiff_t rows_offset = kHeaderSize + (depth == 8 ? 256 * kColourSize : 0);
    stride_ = (std::ptrdiff_t{size_.width} * depth + 31) / 32 * 4;
    Require(std::ssize(dib) >= rows_offset + stride_ * size_.height);
    colours_ = depth == 8 ? header_ + kHeaderSize : nullptr;
    rows_ = header_ + rows_offset;
}

void Bitmap::Overlay(Point start, std::span<Pixel> target) const {
    const std::uint8_t* source = rows_ + stride_ * (size_.height - 1 - start.y);
    if (colours_ != nullptr) {
        source += start.x;
        for (Pixel& pixel : target) PutUnlessBlack(colours_ + *source++ * kColourSize, pixel);
    } else {
        source += std::ptrdiff_t{start.x} * 3;
        for (Pixel& pixel : target) PutUnlessBlack(std::exchange(source, source + 3), pixel);
    }
}

}  // namespace platform
