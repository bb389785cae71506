#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/window.h"
#include "toolkit/units.h"

namespace toolkit {

class Control;
class Picture;

using platform::WindowKind;

struct FormDesign {
    WindowKind kind;
    const char* caption;
    const char* icon = nullptr;
    Twip client_width = 0;
    Twip client_height = 0;
};

// A window with its controls. A derived class declares the controls as members, in the order of the
// Tab key and from back to front, and overrides the handlers that it needs.
//
// The first use of a form loads it. Events go to the form that was loaded last: any other is
// waiting behind it in ShowModal.
class Form {
  public:
    explicit Form(const FormDesign& design) : design_(design) {}
    virtual ~Form() = default;

    void Load();
    void Show();
    // Returns when the form has unloaded; until then the calling form takes no input.
    void ShowModal();
    void Unload();

    void SetCaption(const char* caption) { window().SetCaption(caption); }
    void Move(const Box& bounds) { window().Move(bounds.InPixels()); }
    platform::WindowHandle Handle() { return window().Handle(); }

    // For Run. Brings the screen up to date, then waits for one event and calls its handler.
    static void DeliverNextEvent();
    // For Run. Calls no handler.
    static void CloseAll();

  private:
    friend class Control;
    friend class Picture;

    virtual void Form_Load() {}
    virtual void Form_Unload(std::int16_t& /*Cancel*/) {}
    virtual void Form_KeyPress(std::int16_t /*KeyAscii*/) {}
    virtual void Form_MouseDown(std::int16_t /*Button*/, std::int16_t /*Shift*/, Twip /*X*/,
                                Twip /*Y*/) {}
    virtual void Form_MouseMove(std::int16_t /*Button*/, std::int16_t /*Shift*/, Twip /*X*/,
                                Twip /*Y*/) {}

    platform::Window& window();
    void Open(platform::Window* owner);

    void On(const platform::MouseMoved& mouse);
    void On(const platform::MousePressed& mouse);
    void On(const platform::CharacterTyped& key) { Form_KeyPress(key.character); }
    void On(const platform::TimerTicked& tick) { Fire(tick.id); }
    void On(const platform::ButtonClicked& click) { Fire(click.id); }
    void On(const platform::Closed& /*closed*/) { Unload(); }
    void Fire(int control_id);

    FormDesign design_;
    std::vector<Control*> controls_;
    std::vector<Picture*> pictures_;          // Those of the controls that the toolkit draws.
    std::optional<platform::Window> window_;  // There while the form is loaded.
};

// Something on a form. It is a member of that form and enters itself in the form's list.
class Control {
  public:
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control() = default;

  protected:
    explicit Control(Form* form);

    int id() const { return id_; }
    platform::Window& window() { return form_->window(); }

  private:
    friend class Form;

    // The form is loading; its load handler comes next.
    virtual void Create() = 0;
    // The control's own event: a tick or a click.
    virtual void Fire() {}

    Form* form_;
    int id_;
};

template <typename Derived>
std::function<void()> BindHandler(Derived* form, void (Derived::*handler)()) {
    return [form, handler] { (form->*handler)(); };
}

}  // namespace toolkit
