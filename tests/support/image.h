// Pictures as the tests see them. They are decoded here, apart from the program's own code.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/bitmap.h"

struct Image {
    platform::Size size;
    std::vector<platform::Pixel> pixels;  // Row by row from the top.

    explicit Image(platform::Size image_size = {});

    platform::Pixel& At(int x, int y) { return pixels[Index(x, y)]; }
    platform::Pixel At(int x, int y) const { return pixels[Index(x, y)]; }

    // Copies the pixels of `picture` that are not black, as far as they fall inside.
    void Draw(const Image& picture, platform::Point corner);
    // Where every pixel of `picture` that is not black can be seen.
    std::optional<platform::Point> Find(const Image& picture) const;

    bool operator==(const Image&) const = default;

  private:
    std::size_t Index(int x, int y) const {
        const int index = y * size.width + x;
        return static_cast<std::size_t>(index);
    }
};

// Empty if there is no such file.
std::string ReadFile(const std::filesystem::path& path);

// A number of `length` bytes, least significant first.
int LittleEndian(const std::string& bytes, int offset, int length);

// A bitmap of assets/pictures as the program carries it, without the file header.
std::string AssetDib(const std::string& name);
Image DecodeDib(const std::string& dib);
const Image& Asset(const std::string& name);
