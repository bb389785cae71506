#pragma once

#include <optional>
#include <span>

#include "platform/bitmap.h"
#include "toolkit/form.h"

namespace toolkit {

// A picture at its natural size on a black form. Pure black in it lets what is behind show through,
// and mouse input over it goes to the form. It keeps its exact place and is drawn at the nearest
// pixel. Changes reach the screen together, when the running handler has returned.
class Picture : public Control {
  public:
    enum Start { kHidden, kVisible };

    Picture(Form* form, const char* resource, Start start);

    Twip Left() const { return left_; }
    Twip Top() const { return top_; }
    bool Visible() const { return visible_; }

    void Move(double left, double top);
    void Show() { visible_ = true; }
    void Hide() { visible_ = false; }

    // For Form. Redraws the places where `pictures`, back to front, differ from what was drawn.
    static void DrawChanges(platform::Window& window, std::span<Picture* const> pictures);

  private:
    void Create() override;
    // The pixels that the picture covers; none while it is hidden.
    platform::Rect Area() const;
    static void Redraw(platform::Window& window, std::span<Picture* const> pictures,
                       platform::Rect area);

    const char* resource_;
    std::optional<platform::Bitmap> bitmap_;
    Twip left_ = 0;
    Twip top_ = 0;
    bool visible_;
    platform::Rect drawn_;  // Where the off-screen image shows the picture.
};

}  // namespace toolkit
