#pragma once

#include <chrono>

#include "toolkit/form.h"

namespace toolkit {

// Calls its handler each time its interval runs out, but at most 60 to 67 times a second.
class Timer : public Control {
  public:
    enum Start { kDisabled, kEnabled };

    template <typename Derived>
    Timer(Derived* form, std::chrono::milliseconds interval, Start start,
          void (Derived::*handler)())
        : Control(form),
          interval_(interval),
          enabled_(start == kEnabled),
          handler_(BindHandler(form, handler)) {}

    // Starts a full interval from now.
    void Enable();
    void Disable();

  private:
    void Create() override;
    void Fire() override;

    std::chrono::milliseconds interval_;
    bool enabled_;
    std::function<void()> handler_;
};

}  // namespace toolkit
