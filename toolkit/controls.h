// The controls of a dialog. Each stands for one of Windows' own.
#pragma once

#include <vector>

#include "toolkit/form.h"

namespace toolkit {

using platform::Font;
using platform::TextLayout;

// In a button's caption, the letter after '&' is its access key.
class CommandButton : public Control {
  public:
    template <typename Derived>
    CommandButton(Derived* form, Box box, const char* caption, void (Derived::*handler)())
        : Control(form), box_(box), caption_(caption), handler_(BindHandler(form, handler)) {}

  private:
    void Create() override;
    void Fire() override { handler_(); }

    Box box_;
    const char* caption_;
    std::function<void()> handler_;
};

class OptionButton;

// A box around a group of option buttons, of which one is selected.
class Frame : public Control {
  public:
    Frame(Form* form, Box box) : Control(form), form_(form), box_(box) {}

  private:
    friend class OptionButton;

    void Create() override;

    Form* form_;
    Box box_;
    std::vector<OptionButton*> options_;
    const OptionButton* selected_ = nullptr;
};

// Declare a frame's option buttons in a row. `box` counts from the frame's corner.
class OptionButton : public Control {
  public:
    enum Start { kCleared, kSelected };

    OptionButton(Frame& frame, Box box, const char* caption, Start start);

    Flag Value() const { return frame_.selected_ == this ? kTrue : kFalse; }
    // Clears the others of its frame.
    void Select();

  private:
    void Create() override;
    void Fire() override { Select(); }
    void ShowValue();

    Frame& frame_;
    Box box_;
    const char* caption_;
};

class Label : public Control {
  public:
    Label(Form* form, Box box, const char* text, TextLayout layout = TextLayout::kLeft,
          Font font = {})
        : Control(form), box_(box), text_(text), layout_(layout), font_(font) {}

  private:
    void Create() override;

    Box box_;
    const char* text_;
    TextLayout layout_;
    Font font_;
};

// A picture stretched to fill a border.
class Image : public Control {
  public:
    Image(Form* form, Box box, const char* resource)
        : Control(form), box_(box), resource_(resource) {}

  private:
    void Create() override;

    Box box_;
    const char* resource_;
};

}  // namespace toolkit
