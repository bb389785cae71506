#include "app/preview.h"

#include <cstdlib>

#include "app/command_line.h"
#include "platform/window_handle.h"
#include "toolkit/application.h"
#include "toolkit/picture.h"

namespace {

constexpr int GWL_STYLE = -16;
constexpr int GWL_HWNDPARENT = -8;
constexpr std::int32_t WS_CHILD = 0x40000000;
constexpr std::uint32_t SWP_NOZORDER = 0x0004;
constexpr std::uint32_t SWP_NOACTIVATE = 0x0010;
constexpr std::uint32_t SWP_SHOWWINDOW = 0x0040;

class PreviewForm : public toolkit::Form {
  public:
    PreviewForm() : Form({toolkit::WindowKind::kEmbeddable, "Preview", nullptr, 2280, 1665}) {}

  private:
    toolkit::Picture Logo{this, "preview", toolkit::Picture::kVisible};

    void Form_Unload(std::int16_t& /*Cancel*/) override { toolkit::End(); }
};

PreviewForm frmPreview;

// Without its host the preview would run for ever, unseen. No message: the user may simply have
// closed the settings page.
void EndUnless(bool host_is_there) {
    if (!host_is_there) toolkit::End(EXIT_FAILURE);
}

}  // namespace

void Modul1::StartPreview(std::string_view arguments) {
    const platform::WindowHandle host = ParseHostWindow(arguments);
    platform::Rect area;
    EndUnless(platform::GetClientRect(host, area));

    frmPreview.Load();
    frmPreview.SetCaption("Preview");
    const std::int32_t style = platform::GetWindowLongA(frmPreview.Handle(), GWL_STYLE);
    platform::SetWindowLongA(frmPreview.Handle(), GWL_STYLE, style | WS_CHILD);
    EndUnless(platform::SetParent(frmPreview.Handle(), host));
    platform::SetWindowLongA(frmPreview.Handle(), GWL_HWNDPARENT, host);
    // SetParent can change this process's DPI awareness, and with it the size the host reports.
    EndUnless(platform::GetClientRect(host, area));
    platform::SetWindowPos(frmPreview.Handle(), 0, 0, 0, area.right, area.bottom,
                           SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    EndUnless(platform::IsWindow(host));
}
