/*
 * Opens the window, describes the desktop to Device and drives frames until a quit is requested.
 * Each turn of Run empties SDL's event queue, passes on the real time, runs and presents a frame,
 * then sleeps until the next is due. Mouse and finger events meet in Touch, which gives each
 * pointer a finger number in m_pointers and its position in picture coordinates. Focus and
 * minimise events go through SetPaused, and while paused only events are handled.
 */
#include "engine/host/desktop_host.h"

#include <SDL.h>
#include <fmt/core.h>
#include <unistd.h>

#include <limits>
#include <random>
#include <thread>
#include <utility>

#include "engine/assets/resources.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/host/device.h"
#include "engine/host/frame_loop.h"
#include "engine/host/gl_window.h"
#include "engine/host/heap.h"
#include "engine/host/letterbox.h"
#include "engine/host/stored_settings.h"
#include "engine/host/time.h"
#include "engine/render/graphics.h"
#include "engine/render/image.h"

namespace engine {
namespace {

const Vec2 DEFAULT_SIZE{1280, 720};
// Stands for the mouse among SDL's 64-bit finger ids in m_pointers. It must differ from a real
// finger's id, or the two would share one finger.
constexpr std::int64_t MOUSE_POINTER = std::numeric_limits<std::int64_t>::min();
constexpr int DEFAULT_REFRESH_RATE = 60;                         // for a display that does not say
constexpr std::chrono::milliseconds UNSEEN_FRAME_INTERVAL{250};  // hidden or minimised: a few frames a second
constexpr int PAUSED_WAIT_MS = 100;

std::uint64_t FreshRandomBits() {
    std::random_device source;
    // Each draw gives 32 bits. The first is widened before the shift, since shifting a 32-bit
    // value by 32 is undefined.
    const std::uint64_t high = source();
    return high << 32U | source();
}

/// Made up once for each data folder, so that it says nothing about the machine.
std::string DeviceIdOf(const std::string& dataFolder) {
    const std::string file = dataFolder + "/device_id";
    std::string id = ReadFile(file).value_or("");
    // An absent, unreadable or empty file leads to a new id of 32 hex digits.
    if (id.empty()) {
        id = fmt::format("{:016x}{:016x}", FreshRandomBits(), FreshRandomBits());
        ReplaceFile(file, id);
    }
    return id;
}

std::string HostName() {
    // The array starts as zeros and its last byte is held back, so a name that fills the rest
    // still ends in a null.
    std::array<char, 256> name{};
    return gethostname(name.data(), name.size() - 1) == 0 ? name.data() : "desktop";
}

/// The first of the user's preferred languages, from the locale settings.
std::string SystemLanguage() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    // The list is the caller's to free, so the language is copied out before SDL_free.
    std::string language = locales && locales->language ? locales->language : "";
    SDL_free(locales);
    return language;
}

std::string PicturesFolder(const DesktopHost::Options& options) {
    // With HOME=/home/me and the title "Demo", pictures go to /home/me/Pictures/Demo, unless
    // XDG_PICTURES_DIR names another parent.
    if (const char* pictures = std::getenv("XDG_PICTURES_DIR")) return fmt::format("{}/{}", pictures, options.title);
    if (const char* home = std::getenv("HOME")) return fmt::format("{}/Pictures/{}", home, options.title);
    return options.dataFolder + "/pictures";
}

void SetIcon(const GlWindow& window, const std::string& path) {
    if (path.empty()) return;
    const std::optional<std::string> file = Resources::Locate(path, {".png"});
    // A missing icon and one that can't be decoded end in the same warning, and the window stays
    // open without it.
    const std::optional<Image> icon = file ? Image::Decode(ReadFile(*file).value_or("")) : std::nullopt;
    if (!icon) return LogWarning("unable to read the icon " + path);
    window.SetIcon(*icon);
}

Vec2 PictureSize() { return {Device::screenWidth(), Device::screenHeight()}; }

// SDL keycodes follow the keyboard layout, so a letter means the key that types it, wherever it
// sits. Keys without a case are dropped.
void PressKey(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE: return Input::PressBack();
        case SDLK_a: return Input::PressKey(Key::A);
        case SDLK_d: return Input::PressKey(Key::D);
        case SDLK_e: return Input::PressKey(Key::E);
        case SDLK_g: return Input::PressKey(Key::G);
        case SDLK_q: return Input::PressKey(Key::Q);
        case SDLK_s: return Input::PressKey(Key::S);
        case SDLK_w: return Input::PressKey(Key::W);
        case SDLK_SPACE: return Input::PressKey(Key::Space);
        case SDLK_RCTRL: return Input::PressKey(Key::RightControl);
        default: return;
    }
}

}  // namespace

std::unique_ptr<DesktopHost> DesktopHost::Open(const Options& options) {
    ReturnFreedMemorySoon();
    if (!StoredSettings::Open(options.dataFolder)) return nullptr;

    const glm::ivec2 windowSize = options.size.value_or(DEFAULT_SIZE);
    std::unique_ptr<GlWindow> window =
        GlWindow::Open(options.title, windowSize.x, windowSize.y,
                       options.fullscreen ? GlWindow::Mode::Fullscreen : GlWindow::Mode::Windowed);
    if (!window) return nullptr;
    SetIcon(*window, options.icon);

    // The picture's size is settled once, here. Later changes of the window reach Graphics and the
    // letterbox, not this size.
    const glm::ivec2 picture = FitSupportedShape(options.size.value_or(window->drawableSize()));
    // The last two callbacks hold a plain pointer to the window. It stays valid when the host
    // takes over ownership below, but must not be used once the host is gone.
    Device::Describe(
        {.screenWidth = picture.x,
         .screenHeight = picture.y,
         .id = DeviceIdOf(options.dataFolder),
         .name = HostName(),
         .model = fmt::format("{} desktop", SDL_GetPlatform()),
         .appVersion = options.version,
         .language = SystemLanguage(),
         .dataFolder = options.dataFolder,
         .picturesFolder = PicturesFolder(options),
         .seed = FreshRandomBits(),
         .openUrl = [](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; },
         .keepScreenOn = [](bool on) { on ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); },
         .displayModes = [gl = window.get()] { return gl->displayModes(); },
         .switchToFullscreen = [gl = window.get()](const DisplayMode& mode) { return gl->SwitchToFullscreen(mode); }});
    return std::unique_ptr<DesktopHost>(new DesktopHost(std::move(window)));
}

DesktopHost::DesktopHost(std::unique_ptr<GlWindow> window) : m_window(std::move(window)) {}

// Members are destroyed after this body, so the settings close while the window still exists.
DesktopHost::~DesktopHost() { StoredSettings::Close(); }

void DesktopHost::Run() {
    while (!Device::quitRequested()) {
        // With a null event SDL waits but leaves the event in the queue for the loop below. The
        // time limit lets a quit requested without an event be noticed too.
        if (FrameLoop::paused()) SDL_WaitEventTimeout(nullptr, PAUSED_WAIT_MS);
        for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
        // Asked again because the events just handled may have started or ended a pause.
        if (FrameLoop::paused()) continue;

        PassRealTime();
        Graphics::SetWindowSize(m_window->drawableSize());
        FrameLoop::RunFrame(true);
        Present();
        WaitForNextFrame();
    }
    FrameLoop::Quit();
}

void DesktopHost::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return Device::Quit();  // SIGINT and SIGTERM arrive as this too
        case SDL_WINDOWEVENT: return HandleWindow(event);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION: return HandleMouse(event);
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: return HandleFinger(event);
        case SDL_KEYDOWN:
            // A held key sends repeated key-downs; only the first counts as a press.
            if (!event.key.repeat) PressKey(event.key.keysym.sym);
            return;
        default: return;
    }
}

// Losing the focus and being minimised can both arrive for one action, so SetPaused(true) may run
// twice in a row. Only regaining the focus ends the pause.
void DesktopHost::HandleWindow(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED: return SetPaused(true);
        case SDL_WINDOWEVENT_FOCUS_GAINED: return SetPaused(false);
        default: return;
    }
}

void DesktopHost::HandleMouse(const SDL_Event& event) {
    if (event.type == SDL_MOUSEMOTION) {
        // Without the button held, no finger belongs to MOUSE_POINTER and Touch drops the move.
        return Touch(MOUSE_POINTER, TouchPhase::Moved, Vec2(event.motion.x, event.motion.y) / m_window->size());
    }
    if (event.button.button != SDL_BUTTON_LEFT) return;
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    // Capture keeps motion and the release coming when a drag leaves the window; otherwise the
    // finger could stay down.
    SDL_CaptureMouse(down ? SDL_TRUE : SDL_FALSE);
    // Mouse events count in window units, which can differ from drawable pixels on a dense
    // display, hence size() and not drawableSize().
    Touch(MOUSE_POINTER, down ? TouchPhase::Began : TouchPhase::Ended,
          Vec2(event.button.x, event.button.y) / m_window->size());
}

void DesktopHost::HandleFinger(const SDL_Event& event) {
    if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;  // a touch pad is the mouse
    const TouchPhase phase = event.type == SDL_FINGERDOWN ? TouchPhase::Began
                             : event.type == SDL_FINGERUP ? TouchPhase::Ended
                                                          : TouchPhase::Moved;
    // SDL already gives finger positions as fractions of the window.
    Touch(event.tfinger.fingerId, phase, {event.tfinger.x, event.tfinger.y});
}

void DesktopHost::Touch(std::int64_t pointer, TouchPhase phase, Vec2 point) {
    // A new touch looks for an empty entry, any other phase for its own pointer. If the entries
    // are mouse, empty, 7, a new touch becomes finger 1 and a move of pointer 7 goes to finger 2.
    const int finger = FingerOf(phase == TouchPhase::Began ? std::nullopt : std::optional(pointer));
    if (finger < 0 || FrameLoop::paused()) return;
    if (phase == TouchPhase::Began) {
        m_pointers[finger] = pointer;
        Input::Press(finger, ToPicture(point));
    } else if (phase == TouchPhase::Ended) {
        m_pointers[finger].reset();
        Input::Release(finger, ToPicture(point));
    } else {
        Input::Move(finger, ToPicture(point));
    }
}

int DesktopHost::FingerOf(std::optional<std::int64_t> pointer) const {
    // An empty optional equals only another empty one, so a single search finds either a free
    // finger or a given pointer.
    const auto found = std::find(m_pointers.begin(), m_pointers.end(), pointer);
    return found == m_pointers.end() ? -1 : static_cast<int>(found - m_pointers.begin());
}

Vec2 DesktopHost::ToPicture(Vec2 point) const {
    const Vec2 window = m_window->drawableSize();
    const Rect area = Letterbox(PictureSize(), window);
    // Flips y to count from the bottom, scales to drawable pixels, then maps the letterboxed area
    // onto the picture. With a 640x360 picture shown at (0, 120) and 1280x720 large in a 1280x960
    // window, (0.5, 0.25) becomes (640, 720), then (320, 300). A point on the bars lands outside
    // the picture.
    return (Vec2(point.x, 1 - point.y) * window - area.position()) / area.size() * PictureSize();
}

void DesktopHost::SetPaused(bool paused) {
    // A release may never arrive while the focus is elsewhere, so all fingers are freed now.
    if (paused) m_pointers = {};
    // Comes before the switch, so that the time up to now is passed on under the old state.
    PassRealTime();
    FrameLoop::SetPaused(paused);
}

void DesktopHost::PassRealTime() {
    // Reading the clock once and storing it as the next start leaves no gap or overlap between
    // calls.
    const Clock::time_point before = std::exchange(m_lastTick, Clock::now());
    Time::Pass(std::chrono::duration<double>(m_lastTick - before).count());
}

void DesktopHost::Present() const {
    Graphics::Present();
    m_window->Swap();
}

void DesktopHost::WaitForNextFrame() {
    // Asked every frame, since the window may move to another display or be minimised. A display that honours the
    // swap interval has already held the frame back by now, and then the wait is over at once.
    const int refreshRate = m_window->refreshRate() > 0 ? m_window->refreshRate() : DEFAULT_REFRESH_RATE;
    // At 60 Hz this is 16,666,666 ns, rounded down. The fallback rate also keeps the divisor above
    // zero.
    const std::chrono::nanoseconds interval = std::chrono::nanoseconds(std::chrono::seconds(1)) / refreshRate;
    m_pacer.SetInterval(m_window->shown() ? interval : std::chrono::nanoseconds(UNSEEN_FRAME_INTERVAL));
    std::this_thread::sleep_until(m_pacer.NextFrameAt(Clock::now()));
}

}  // namespace engine
