#include "toolkit/form.h"

#include "toolkit/picture.h"

namespace toolkit {
namespace {

std::vector<Form*> loaded_forms;  // Oldest first.

}  // namespace

void Form::Load() { Open(nullptr); }

void Form::Open(platform::Window* owner) {
    if (window_) return;
    const platform::Size client{NearestPixel(design_.client_width),
                                NearestPixel(design_.client_height)};
    window_.emplace(design_.kind, design_.caption, design_.icon, client, owner);
    loaded_forms.push_back(this);
    for (Control* control : controls_) control->Create();
    Form_Load();
}

platform::Window& Form::window() {
    Load();
    return *window_;
}

void Form::Show() {
    Picture::DrawChanges(window(), pictures_);
    window().Show();
}

void Form::ShowModal() {
    Open(&loaded_forms.back()->window());
    Show();
    while (window_) DeliverNextEvent();
}

void Form::Unload() {
    std::int16_t Cancel = 0;
    Form_Unload(Cancel);
    if (Cancel != 0) return;
    std::erase(loaded_forms, this);
    window_.reset();
}

void Form::DeliverNextEvent() {
    Form& form = *loaded_forms.back();
    Picture::DrawChanges(form.window(), form.pictures_);
    std::visit([&form](const auto& event) { form.On(event); }, form.window().NextEvent());
}

void Form::CloseAll() {
    // Owners first, so that none comes to the front again for a moment.
    for (Form* form : loaded_forms) form->window_.reset();
    loaded_forms.clear();
}

void Form::On(const platform::MouseMoved& mouse) {
    Form_MouseMove(mouse.buttons, mouse.shift, ToTwips(mouse.position.x),
                   ToTwips(mouse.position.y));
}

void Form::On(const platform::MousePressed& mouse) {
    Form_MouseDown(mouse.buttons, mouse.shift, ToTwips(mouse.position.x),
                   ToTwips(mouse.position.y));
}

void Form::Fire(int control_id) {
    for (Control* control : controls_) {
        if (control->id() == control_id) control->Fire();
    }
}

Control::Control(Form* form) : form_(form), id_(static_cast<int>(form->controls_.size()) + 1) {
    form->controls_.push_back(this);
}

}  // namespace toolkit
