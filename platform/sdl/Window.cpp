/*
 * Opens the SDL window, installs the device and host that the rest of the engine uses, and then
 * drives the program from one loop. Each turn of the loop drains SDL's events into `Input`,
 * applies the settings and the screen size, and steps the frame loop, whose Draw phase calls back
 * into the window to present the picture. Mouse and fingers share one table of touches that are
 * down, which decides whether a later move or release is passed on. Positions are turned from
 * SDL's y down to y up on the way.
 */
#include "platform/sdl/Window.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <string_view>
#include <thread>

#include "platform/render/Graphics.h"
#include "platform/scene/Application.h"
#include "platform/scene/FrameLoop.h"
#include "platform/sdl/SdlDevice.h"

namespace Engine {
namespace {

using Type = InputEvent::Type;

constexpr int MOUSE_TOUCH = 0;
constexpr Vec2i SMALLEST_WINDOW{180, 320};
/// Enough to take in server replies and keep timers going while nobody looks.
constexpr int HIDDEN_FRAME_RATE = 10;

class DesktopHost final : public Application::Host {
public:
    bool OpenUrl(const std::string& url) override {
        // The desktop's opener would take anything else for one of its options or for a local file.
        const bool hasScheme = !url.empty() && SDL_isalpha(url[0]) && url.find(':') < url.find('/');
        return hasScheme && SDL_strncasecmp(url.c_str(), "file:", 5) != 0 && SDL_OpenURL(url.c_str()) == 0;
    }
    std::string clipboard() override {
        const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
        return text ? text.get() : "";
    }
    void SetClipboard(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }
};

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

void StartVideo() {
    // Left to itself, SDL would fall back to drawing off screen, and the game would run unseen.
    const bool wayland = IsSet("WAYLAND_DISPLAY");
    // The override priority would beat the environment variable as well, so the hint is given only
    // when the player has not chosen a driver.
    if (!IsSet("SDL_VIDEODRIVER"))
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, wayland ? "x11,wayland" : "x11", SDL_HINT_OVERRIDE);
    // Otherwise SDL would also report a finger as a mouse, and one tap would arrive as two
    // touches.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error("No display was found: start the game from a desktop session.");
}

Vec2i SizeForDisplay() {
    // These bounds stand if SDL cannot tell the real ones.
    SDL_Rect usable{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &usable);
    // The unit is a ninth of the width and a sixteenth of the height, with a tenth of the height
    // left free. For 1920 by 1080 it is min(972 / 16, 1920 / 9) = 60, which gives a window of 540
    // by 960.
    const int unit = std::min(usable.h * 9 / 10 / 16, usable.w / 9);
    return glm::max(Vec2i(9, 16) * unit, SMALLEST_WINDOW);
}

} // namespace

Window::Window(const std::string& title, std::optional<Vec2i> size) {
    StartVideo();
    if (!size) size = SizeForDisplay();
    // The window starts hidden and is shown by `Run`, so until then `isHidden` holds and nothing
    // is presented.
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size->x, size->y,
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (!window) throw std::runtime_error(std::string("Cannot open a window: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(window, SMALLEST_WINDOW.x, SMALLEST_WINDOW.y);

    auto made = std::make_unique<SdlDevice>(window);
    // The plain pointer has to be taken before the move. Graphics owns the device from then on,
    // and the window only borrows it.
    device = made.get();
    Graphics::SetDevice(std::move(made));
    Application::SetScreenSize(device->outputSize());
    Application::SetHost(std::make_unique<DesktopHost>());
    FrameLoop::On(FrameLoop::Phase::Draw).Add({this, &Window::Draw});
}

Window::~Window() {
    Application::SetHost(std::make_unique<Application::Host>());
    // The device draws into the window, so it is given up before the window is destroyed.
    Graphics::SetDevice(nullptr);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::SetIcon(const Texture& icon) {
    std::vector<Color32> pixels = FlipRows(icon.pixels(), icon.size());
    // The surface does not copy the pixels but points into the vector, which must therefore
    // outlive it. The rows were flipped because SDL expects the top one first.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), icon.width(), icon.height(), 32,
                                                              icon.width() * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

void Window::ShowError(const std::string& title, const std::string& message) const {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy") return;
    // The desktop's dialog keeps each line on one line, however wide.
    constexpr size_t WIDEST = 64;
    std::string wrapped;
    size_t lineStart = 0;
    for (size_t at = 0; at < message.size();) {
        const size_t wordEnd = std::min(message.find(' ', at), message.size());
        // The line so far includes the space after its last word. With 60 characters on it, a word
        // of 4 still fits, while one of 5 makes 65 and turns that space into the line break. A
        // single word longer than the limit is left whole on its own line.
        if (wrapped.size() > lineStart && wrapped.size() - lineStart + wordEnd - at > WIDEST) {
            wrapped.back() = '\n';
            lineStart = wrapped.size();
        }
        wrapped.append(message, at, wordEnd + 1 - at);
        at = wordEnd + 1;
    }
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), wrapped.c_str(), nullptr);
}

void Window::Hide() {
    SDL_HideWindow(window);
}

void Window::Run() {
    using Clock = std::chrono::steady_clock;
    SDL_ShowWindow(window);
    Clock::time_point last = Clock::now(), due = last;
    while (!Application::isQuitting()) {
        for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
        ApplySettings();
        Application::SetScreenSize(device->outputSize());

        const Clock::time_point now = Clock::now();
        // `exchange` hands back the time of the previous turn while storing this one, so the step
        // receives the seconds between the two.
        FrameLoop::Step(std::chrono::duration<double>(now - std::exchange(last, now)).count());

        // Each frame is due one period after the last was, so that oversleeping does not add up; after a slow frame the
        // next ones do not hurry.
        const int rate = isHidden() ? HIDDEN_FRAME_RATE : Application::settings().targetFrameRate;
        // At 10 frames a second, a frame due at 0 ms and finished at 30 waits until 100, but one
        // finished at 130 moves the due time to 130 and the next starts at once. A rate of zero or
        // less leaves the due time in the past, so there is no wait.
        if (rate > 0) due = std::max(due + Clock::duration(std::chrono::seconds(1)) / rate, Clock::now());
        std::this_thread::sleep_until(due);
    }
}

void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return Application::Quit();
        case SDL_WINDOWEVENT: return HandleWindowChange(event);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return HandleKey(event);
        case SDL_TEXTINPUT: return Input::Post({.type = Type::Text, .text = event.text.text});
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return HandleFinger(event);
        // Motion with no button held is dropped by `PostTouch`, as touch 0 is not down then.
        case SDL_MOUSEMOTION: return PostTouch(Type::TouchMove, MOUSE_TOUCH, ToScreen(event.motion.x, event.motion.y));
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return PostTouch(event.button.state == SDL_PRESSED ? Type::TouchDown : Type::TouchUp, MOUSE_TOUCH,
                             ToScreen(event.button.x, event.button.y));
        case SDL_MOUSEWHEEL:
            return Input::Post({.type = Type::Wheel,
                                .position = ToScreen(event.wheel.mouseX, event.wheel.mouseY),
                                .wheel = event.wheel.preciseY});
    }
}

void Window::HandleKey(const SDL_Event& event) {
    const SDL_Keycode key = event.key.keysym.sym;
    const bool down = event.type == SDL_KEYDOWN;
    // This comes before the check for repeats, so that holding the key goes on erasing. The other
    // keys act once for each press.
    if (key == SDLK_BACKSPACE && down) Input::Post({Type::Backspace});
    if (event.key.repeat) return;
    // Space needs its release as well, so it is handled before key releases are turned away. Its
    // touch is placed in the middle of the screen.
    if (key == SDLK_SPACE) Input::Post({down ? Type::FieldDown : Type::FieldUp, Vec2(Application::screenSize()) / 2.f});
    if (!down) return;
    if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) Input::Post({Type::Back});
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) Input::Post({Type::Submit});
    if (key == SDLK_v && event.key.keysym.mod & KMOD_CTRL)
        Input::Post({.type = Type::Text, .text = Application::host().clipboard()});
}

void Window::HandleFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // Only touch screens count: a touchpad's fingers do not point at places in the window.
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    const Vec2 position = Vec2(finger.x, 1 - finger.y) * Vec2(Application::screenSize());
    if (event.type == SDL_FINGERDOWN) {
        // SDL's finger ids can be any 64-bit number, so each finger gets the lowest free one from
        // 1 up. With touches 1 and 3 down, a new finger becomes 2.
        int unused = MOUSE_TOUCH + 1;
        while (touches.contains(unused)) ++unused;
        PostTouch(Type::TouchDown, fingers[finger.fingerId] = unused, position);
    } else if (const auto known = fingers.find(finger.fingerId); known != fingers.end()) {
        PostTouch(event.type == SDL_FINGERUP ? Type::TouchUp : Type::TouchMove, known->second, position);
        if (event.type == SDL_FINGERUP) fingers.erase(known);
    }
}

void Window::HandleWindowChange(const SDL_Event& event) {
    if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Application::SetPaused(false);
    if (event.window.event != SDL_WINDOWEVENT_FOCUS_LOST) return;
    // The releases may never reach a window without focus, so touches are ended here, before the
    // pause.
    CancelTouches();
    Application::SetPaused(true);
}

void Window::ApplySettings() {
    const Application::Settings& settings = Application::settings();
    if (std::exchange(verticalSync, settings.verticalSync) != verticalSync) device->SetVerticalSync(verticalSync);
    // A paused application lets the screen sleep whatever its settings say.
    if (settings.screenMaySleep || Application::isPaused())
        SDL_EnableScreenSaver();
    else
        SDL_DisableScreenSaver();
}

void Window::Draw() {
    if (!isHidden()) Graphics::PresentFrame();
}

bool Window::isHidden() const {
    return SDL_GetWindowFlags(window) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED);
}

// Half a unit is added to aim at the middle of the point, and the size is at least 1 to avoid
// dividing by zero. In a window of 100 by 200 on a screen of 200 by 400 pixels, (0, 0) becomes (1,
// 399).
Vec2 Window::ToScreen(int x, int y) const {
    Vec2i size;
    SDL_GetWindowSize(window, &size.x, &size.y);
    const Vec2 fraction = (Vec2(x, y) + 0.5f) / Vec2(glm::max(size, 1));
    return Vec2(fraction.x, 1 - fraction.y) * Vec2(Application::screenSize());
}

// Only a down event can open a touch. Anything else for a touch that is not in the table is
// dropped, so a move, release or cancel never comes without its start, nor after its end.
void Window::PostTouch(Type type, int touchId, Vec2 position) {
    if (type != Type::TouchDown && !touches.contains(touchId)) return;
    Input::Post({type, position, touchId});
    if (type == Type::TouchDown || type == Type::TouchMove)
        touches[touchId] = position;
    else
        touches.erase(touchId);
}

void Window::CancelTouches() {
    // The loop runs over a copy because `PostTouch` erases each cancelled touch from the original.
    // Clearing the fingers makes their later motion count for nothing until they are put down
    // again.
    for (const auto& [touchId, position] : std::map(touches)) PostTouch(Type::TouchCancel, touchId, position);
    fingers.clear();
}

} // namespace Engine
