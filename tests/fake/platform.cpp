// The platform seam on the fake machine.
#include <gtest/gtest.h>

#include "platform/file.h"
#include "platform/system.h"
#include "platform/window.h"
#include "tests/fake/machine.h"

using fake::Record;
using fake::TheMachine;

namespace platform {
namespace {

// All windows of the program share this handle. It differs from kHost and from the 99 of
// FindWindowA.
constexpr WindowHandle kOwnWindow = 7;
constexpr std::int32_t kOwnStyle = 0x04000000;

// Logs the call even if the window is gone, then returns whether it exists, which callers use as
// the call's success. Setting the host as parent gives "SetParent own 65890".
bool RecordOnWindow(const char* call, WindowHandle window, std::initializer_list<long> rest = {}) {
    std::string detail = window == kOwnWindow ? "own" : std::to_string(window);
    for (const long number : rest) detail += " " + std::to_string(number);
    Record(call, detail);
    return IsWindow(window);
}

}  // namespace

std::string CommandLine() { return ProgramPath() + " " + TheMachine().arguments; }
std::string ProgramPath() { return R"(C:\Screen Savers\Vortanis Screen Saver.scr)"; }
Size ScreenSize() { return TheMachine().screen; }

bool RegisterInstance() {
    Record("RegisterInstance");
    return TheMachine().other_instance;
}

// Keeps a count as Windows does: the cursor is in view while it is 0 or more, so one hiding call
// takes it from 0 to -1.
std::int32_t ShowCursor(std::int32_t show) {
    Record("ShowCursor", show != 0 ? "up" : "down");
    return TheMachine().cursor_count += show != 0 ? 1 : -1;
}

void SendMciCommand(const char* command) { Record("mci", command); }

Bitmap LoadPicture(const char* name) {
    // There is no JPEG decoder here; any picture will do in the preview's place.
    const std::string dib = AssetDib(name == std::string("preview") ? "setup" : name);
    return Bitmap(std::vector<std::uint8_t>(dib.begin(), dib.end()));
}

void ShowError(const char* title, const char* text) {
    EXPECT_TRUE(TheMachine().windows.empty()) << "a window could hide the message";
    EXPECT_GE(TheMachine().cursor_count, 0) << "the user has no cursor to dismiss it with";
    Record("ShowError", std::string(title) + ": " + text);
}

void Exit(int exit_code) {
    TheMachine().exit_code = exit_code;
    // The caller must not get control back, so this thread gives up its turn for good. Send
    // refuses further events once the exit code is set, and the thread ends with the child
    // process.
    for (;;) fake::WaitForTest();
}

struct File::State {
    Mode mode;
    std::size_t position = 0;
};

File::File(const char* path, Mode mode) : state_(std::make_unique<State>(State{mode})) {
    EXPECT_STREQ(path, "c:\\Vortanis.ini");
    Record("file", mode == Mode::kRead ? "read" : "write");
    // Opening for overwriting creates a missing file but keeps the contents of an existing one.
    // Text beyond what is written stays until Truncate: writing "2" over "abc" gives "2bc", and
    // truncating then leaves "2".
    if (mode == Mode::kOverwrite && !TheMachine().settings) TheMachine().settings = "";
}

File::~File() = default;

std::string_view File::Read(std::span<char> buffer) {
    EXPECT_EQ(state_->mode, Mode::kRead);
    // Reads from the start each time and at most as much as the buffer holds. A missing file reads
    // as an empty one. The result points into the caller's buffer.
    return {buffer.data(), TheMachine().settings.value_or("").copy(buffer.data(), buffer.size())};
}

bool File::Write(std::string_view text) {
    EXPECT_EQ(state_->mode, Mode::kOverwrite);
    // A failed write leaves both the contents and the position as they were.
    if (TheMachine().writing_fails) return false;
    TheMachine().settings->replace(state_->position, text.size(), text);
    state_->position += text.size();
    return true;
}

void File::Truncate() { TheMachine().settings->resize(state_->position); }

WindowHandle FindWindowA(const char* class_name, const char* caption) {
    EXPECT_EQ(class_name, nullptr);
    // The handle says no more than that a window was found; IsWindow does not know it.
    return TheMachine().other_window == caption ? 99 : 0;
}

bool IsWindow(WindowHandle window) {
    return window == kOwnWindow || (window == fake::kHost && TheMachine().host_exists);
}

bool GetClientRect(WindowHandle window, Rect& client) {
    // On failure the caller's rectangle is left untouched.
    if (!RecordOnWindow("GetClientRect", window)) return false;
    client = RectAt({}, TheMachine().host_size);
    return true;
}

std::int32_t GetWindowLongA(WindowHandle window, int index) {
    return RecordOnWindow("GetWindowLongA", window, {index}) ? kOwnStyle : 0;
}

void SetWindowLongA(WindowHandle window, int index, std::int32_t value) {
    RecordOnWindow("SetWindowLongA", window, {index, value});
}

bool SetParent(WindowHandle window, WindowHandle parent) {
    // Needs both windows: without the host the call is logged but fails.
    return RecordOnWindow("SetParent", window, {parent}) && IsWindow(parent);
}

void SetWindowPos(WindowHandle window, WindowHandle after, int x, int y, int width, int height,
                  std::uint32_t flags) {
    RecordOnWindow("SetWindowPos", window, {after, x, y, width, height, flags});
    // As the handle cannot tell the program's windows apart, the newest one is moved.
    TheMachine().Front().bounds = RectAt({x, y}, {width, height});
}

// Adds nothing to the fake's window, so that tests can look at the same object through
// Machine::windows.
struct Window::State : fake::Window {};

Window::Window(WindowKind kind, const char* caption, const char* /*icon*/, Size client,
               Window* owner)
    : state_(std::make_unique<State>()) {
    // Comes before the window joins the list, so a failure injected here leaves no trace of it
    // there.
    Record("Window", caption);
    state_->kind = kind;
    state_->caption = caption;
    state_->bounds = RectAt({}, client);
    state_->owner = owner != nullptr ? owner->state_.get() : nullptr;
    TheMachine().windows.push_back(state_.get());
}

// The list holds plain pointers, so the window must take itself out before its state is freed.
Window::~Window() { std::erase(TheMachine().windows, state_.get()); }

WindowHandle Window::Handle() const { return kOwnWindow; }
void Window::Move(Rect bounds) { state_->bounds = bounds; }
void Window::Show() { state_->shown = true; }

void Window::SetCaption(const char* caption) {
    Record("SetCaption", caption);
    state_->caption = caption;
}

Event Window::NextEvent() {
    EXPECT_EQ(state_.get(), &TheMachine().Front()) << "this window is behind a modal one";
    // Waits only if nothing is queued. Send queues its event before it wakes this thread, so the
    // queue has an entry afterwards, provided this is the front window.
    if (state_->events.empty()) fake::WaitForTest();
    const Event event = state_->events.front();
    state_->events.pop_front();
    return event;
}

void Window::StartTimer(int id, std::chrono::milliseconds interval) {
    // The map's allocation belongs to the fake, not to the program. Starting a timer that already
    // runs sets its due time anew.
    const fake::InsideFake inside;
    EXPECT_NE(id, 0);
    state_->timers[id] = {interval, TheMachine().now + interval};
}

void Window::StopTimer(int id) { state_->timers.erase(id); }

Surface Window::OffScreen() {
    // The images are made at the first call, at the size the window has then; a later Move does
    // not resize them.
    if (state_->off_screen.pixels.empty()) {
        Record("OffScreen");
        state_->off_screen = Image({state_->bounds.Width(), state_->bounds.Height()});
        state_->on_screen = state_->off_screen;
    }
    return {state_->off_screen.size, state_->off_screen.pixels};
}

void Window::Present(Rect area) {
    ASSERT_FALSE(area.Empty());
    ASSERT_EQ(Intersection(area, RectAt({}, state_->off_screen.size)), area);
    // Copies the given area and nothing else, so whatever the program drew but forgot to present
    // is missing from on_screen, where a test can notice it.
    for (int y = area.top; y < area.bottom; ++y) {
        std::copy_n(&state_->off_screen.At(area.left, y), area.Width(),
                    &state_->on_screen.At(area.left, y));
    }
    TheMachine().pixels_presented += long{area.Width()} * area.Height();
}

void Window::AddCommandButton(int id, Rect /*bounds*/, const char* caption) {
    // Captions must be unique within a window, because Machine::Click finds a button by its
    // caption.
    EXPECT_TRUE(state_->buttons.emplace(caption, fake::Button{id}).second);
}

void Window::AddOptionButton(int id, Rect bounds, const char* caption) {
    AddCommandButton(id, bounds, caption);
}

void Window::SetChecked(int id, bool checked) {
    // The map is keyed by caption, so the id has to be searched for. The other option buttons are
    // not cleared; the program has to do that itself.
    for (auto& [caption, button] : state_->buttons) {
        if (button.id == id) button.checked = checked;
    }
}

// What a dialog looks like is checked on real controls, under Wine.
void Window::AddFrame(Rect /*bounds*/) {}
void Window::AddLabel(Rect /*bounds*/, const char* /*text*/, TextLayout /*layout*/,
                      const Font& /*font*/) {}
void Window::AddImage(Rect /*bounds*/, Bitmap /*picture*/) {}

}  // namespace platform
