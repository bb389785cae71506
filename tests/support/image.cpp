/*
 * Turns bitmap bytes into pixel grids and compares such grids, with black standing for transparent
 * in both Draw and Find. Asset chains AssetDib and DecodeDib and keeps the result, so a test can
 * poll the screen for a picture without decoding it again. Draw builds up an expected screen from
 * such pictures, and Find looks one up in a screenshot.
 */
#include "tests/support/image.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

using platform::kBlack;
using platform::Pixel;
using platform::Point;

Image::Image(platform::Size image_size) : size(image_size), pixels(Index(0, size.height), kBlack) {}

void Image::Draw(const Image& picture, Point corner) {
    const platform::Rect area = Intersection(RectAt(corner, picture.size), RectAt({}, size));
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            const Pixel pixel = picture.At(x - corner.x, y - corner.y);
            if (pixel != kBlack) At(x, y) = pixel;
        }
    }
}

std::optional<Point> Image::Find(const Image& picture) const {
    // Offsets use this image's width, not the picture's, so they can be added to the index of a
    // corner: in a screen 1024 wide, (3, 2) becomes 2051.
    std::vector<std::pair<std::size_t, Pixel>> lit;
    for (int y = 0; y < picture.size.height; ++y) {
        for (int x = 0; x < picture.size.width; ++x) {
            if (picture.At(x, y) != kBlack) lit.emplace_back(Index(x, y), picture.At(x, y));
        }
    }
    for (int y = 0; y + picture.size.height <= size.height; ++y) {
        for (int x = 0; x + picture.size.width <= size.width; ++x) {
            const auto seen = [&](auto pixel) {
                return pixels[Index(x, y) + pixel.first] == pixel.second;
            };
            if (std::ranges::all_of(lit, seen)) return Point{x, y};
        }
    }
    return std::nullopt;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ostringstream contents;
    contents << std::ifstream(path, std::ios::binary).rdbuf();
    return contents.str();
}

int LittleEndian(const std::string& bytes, int offset, int length) {
    int number = 0;
    for (int i = offset + length - 1; i >= offset; --i) {
        // The cast keeps a byte from 0x80 up from being sign-extended over the higher ones.
        number = number << 8 | static_cast<unsigned char>(bytes.at(static_cast<std::size_t>(i)));
    }
    return number;
}

std::string AssetDib(const std::string& name) {
    // A missing file reads as empty, and substr then throws out_of_range.
    return ReadFile(SOURCE_DIR "/assets/pictures/" + name + ".bmp").substr(14);
}

Image DecodeDib(const std::string& dib) {
    Image image({LittleEndian(dib, 4, 4), LittleEndian(dib, 8, 4)});
    const int header = LittleEndian(dib, 0, 4);
    const int pixel_size = LittleEndian(dib, 14, 2) / 8;
    const int rows = header + (pixel_size == 1 ? 1024 : 0);
    // Rows are padded to four bytes: five pixels of three bytes take 15, so the stride is 16.
    const int stride = (image.size.width * pixel_size + 3) / 4 * 4;
    for (int y = 0; y < image.size.height; ++y) {
        for (int x = 0; x < image.size.width; ++x) {
            // The bottom row comes first in the data.
            int at = rows + (image.size.height - 1 - y) * stride + x * pixel_size;
            if (pixel_size == 1) at = header + 4 * LittleEndian(dib, at, 1);
            image.At(x, y) = static_cast<Pixel>(LittleEndian(dib, at, 3));
        }
    }
    return image;
}

const Image& Asset(const std::string& name) {
    static std::map<std::string, Image> decoded;
    if (!decoded.contains(name)) decoded.emplace(name, DecodeDib(AssetDib(name)));
    return decoded.at(name);
}
