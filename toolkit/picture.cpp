#include "toolkit/picture.h"

#include <algorithm>
#include <utility>

#include "platform/system.h"

namespace toolkit {
namespace {

using platform::Rect;

std::span<platform::Pixel> Row(const platform::Surface& surface, Rect area, int y) {
    const int start = y * surface.size.width + area.left;
    return surface.pixels.subspan(static_cast<std::size_t>(start),
                                  static_cast<std::size_t>(area.Width()));
}

}  // namespace

Picture::Picture(Form* form, const char* resource, Start start)
    : Control(form), resource_(resource), visible_(start == kVisible) {
    form->pictures_.push_back(this);
}

void Picture::Create() {
    bitmap_ = platform::LoadPicture(resource_);
    drawn_ = {};
}

void Picture::Move(double left, double top) {
    left_ = static_cast<Twip>(left);
    top_ = static_cast<Twip>(top);
}

Rect Picture::Area() const {
    if (!visible_) return {};
    return platform::RectAt({NearestPixel(left_), NearestPixel(top_)}, bitmap_->size());
}

void Picture::DrawChanges(platform::Window& window, std::span<Picture* const> pictures) {
    for (Picture* picture : pictures) {
        const Rect now = picture->Area();
        const Rect before = std::exchange(picture->drawn_, now);
        if (now == before) continue;
        if (Intersection(before, now).Empty()) {
            // A jump: the rectangle around both places could be as large as the screen.
            Redraw(window, pictures, before);
            Redraw(window, pictures, now);
        } else {
            Redraw(window, pictures, Bounding(before, now));
        }
    }
}

void Picture::Redraw(platform::Window& window, std::span<Picture* const> pictures, Rect area) {
    const platform::Surface surface = window.OffScreen();
    area = Intersection(area, platform::RectAt({}, surface.size));
    if (area.Empty()) return;

    for (int y = area.top; y < area.bottom; ++y) {
        std::ranges::fill(Row(surface, area, y), platform::kBlack);
    }
    for (const Picture* picture : pictures) {
        const Rect whole = picture->Area();
        const Rect shown = Intersection(whole, area);
        if (shown.Empty()) continue;
        for (int y = shown.top; y < shown.bottom; ++y) {
            picture->bitmap_->Overlay({shown.left - whole.left, y - whole.top},
                                      Row(surface, shown, y));
        }
    }
    window.Present(area);
}

}  // namespace toolkit
