#include "toolkit/controls.h"

#include "platform/system.h"

namespace toolkit {

void CommandButton::Create() { window().AddCommandButton(id(), box_.InPixels(), caption_); }

void Frame::Create() { window().AddFrame(box_.InPixels()); }

OptionButton::OptionButton(Frame& frame, Box box, const char* caption, Start start)
    : Control(frame.form_),
      frame_(frame),
      box_{frame.box_.left + box.left, frame.box_.top + box.top, box.width, box.height},
      caption_(caption) {
    frame.options_.push_back(this);
    if (start == kSelected) frame.selected_ = this;
}

void OptionButton::Create() {
    window().AddOptionButton(id(), box_.InPixels(), caption_);
    ShowValue();
}

void OptionButton::Select() {
    frame_.selected_ = this;
    for (OptionButton* option : frame_.options_) option->ShowValue();
}

void OptionButton::ShowValue() { window().SetChecked(id(), Value() == kTrue); }

void Label::Create() { window().AddLabel(box_.InPixels(), text_, layout_, font_); }

void Image::Create() { window().AddImage(box_.InPixels(), platform::LoadPicture(resource_)); }

}  // namespace toolkit
