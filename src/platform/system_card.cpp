/*
 * Shows one modal card at a time. The static functions go through Open, which closes the current
 * card, creates a Card component and gives it a look, either from g_makeLook or the plain one.
 * Each frame the Card builds a face from its rows or its count-down, hands it to the look with the
 * intercepted touches, and closes on a press, the back key or the end of time. The plain look
 * turns the face into a single mesh in front of its own camera and repaints it only when the face
 * changes.
 */
#include "platform/system_card.h"

#include <fmt/core.h>
#include <stb_easy_font.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>

#include "engine/assets/resources.h"
#include "engine/host/device.h"
#include "engine/host/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

namespace platform {
namespace {

using engine::Color;
using engine::Rect;
using engine::Vec2;
using Rows = std::vector<SystemCard::Row>;

// The card is laid out in its own units: x from the middle, y down from the top, a line of text 12 high.
constexpr float CARD_HEIGHT = 300;
constexpr float ROWS_TOP = 56;
constexpr float ROW_HEIGHT = 14;
constexpr float COLUMN_WIDTH = 176;
constexpr float COLUMN_GAP = 16;
// Thirteen rows end at 56 + 12 * 14 + 12 = 236, which leaves room above the button at 254.
constexpr std::size_t ROWS_PER_COLUMN = 13;
constexpr Rect BUTTON{-45, 254, 90, 28};
constexpr Color BACKGROUND{0.09F, 0.1F, 0.11F};
constexpr Color TEXT{0.92F, 0.9F, 0.84F};
constexpr Color ACCENT{0.98F, 0.78F, 0.13F};
constexpr float TOPMOST_DEPTH = 1000;
const engine::Vec3 OUT_OF_SIGHT{0, -5000, 0};

/// Rectangles and lettering as one mesh. The letters need no texture, so a card depends on no baked file.
class Painter {
public:
    // Adds four vertices and two triangles that share corners 0 and 2; the second rectangle gets
    // the indices 4, 5, 6, 4, 6, 7. Card y runs down and mesh y runs up from the middle, so y 0
    // becomes 150 and y 300 becomes -150.
    void Fill(const Rect& rect, Color color) {
        const auto first = static_cast<std::uint32_t>(m_mesh.vertices.size());
        for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
            const Vec2 point = rect.position() + corner * rect.size();
            m_mesh.vertices.emplace_back(point.x, CARD_HEIGHT / 2 - point.y, 1);
            m_mesh.colors.push_back(engine::PackedColor::Of(color));
        }
        for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) m_mesh.subMeshes[0].push_back(first + corner);
    }

    /// `align` is the share of the text's width that lies left of `anchor`.
    void Write(std::string text, Vec2 anchor, float align, float scale, Color color) {
        // Has to match the 16-byte vertex that stb_easy_font writes, since the buffer is handed
        // over as raw memory.
        struct Corner {
            float x, y, z;
            std::uint32_t color;
        };
        constexpr std::size_t MAX_STROKES_PER_LETTER = 16;
        // Works byte by byte, so a UTF-8 letter of two bytes shows as two question marks, and a
        // line break becomes one too: text stays on a single line.
        for (char& letter : text)
            letter = letter >= ' ' && letter <= '~' ? static_cast<char>(std::toupper(letter)) : '?';
        std::vector<std::array<Corner, 4>> strokes(text.size() * MAX_STROKES_PER_LETTER);
        // The call returns the number of quads it wrote, and the buffer shrinks to that, so unused
        // entries aren't drawn.
        strokes.resize(stb_easy_font_print(0, 0, text.data(), nullptr, strokes.data(),
                                           static_cast<int>(strokes.size() * sizeof(strokes[0]))));

        // With align 0.5, scale 2 and a text 40 wide, the start moves left by 40, which centres
        // the 80 units on the anchor.
        anchor.x -= align * scale * static_cast<float>(stb_easy_font_width(text.data()));
        for (const auto& [from, topRight, to, bottomLeft] : strokes) {
            Fill({anchor.x + from.x * scale, anchor.y + from.y * scale, (to.x - from.x) * scale,
                  (to.y - from.y) * scale},
                 color);
        }
    }

    // Up to 13 rows stand in one centred column from x -88. With more, the columns start at -184
    // and 8, and row index 13 opens the second. Rows past the 26th are not drawn.
    void WriteRows(const Rows& rows) {
        const bool twoColumns = rows.size() > ROWS_PER_COLUMN;
        const float left = twoColumns ? -COLUMN_WIDTH - COLUMN_GAP / 2 : -COLUMN_WIDTH / 2;
        for (std::size_t i = 0; i < std::min(rows.size(), 2 * ROWS_PER_COLUMN); ++i) {
            const Vec2 start = Vec2(left, ROWS_TOP) + Vec2(i / ROWS_PER_COLUMN, i % ROWS_PER_COLUMN) *
                                                          Vec2(COLUMN_WIDTH + COLUMN_GAP, ROW_HEIGHT);
            Write(rows[i].label, start, 0, 1, TEXT);
            Write(rows[i].value, start + Vec2(COLUMN_WIDTH, 0), 1, 1, ACCENT);
        }
    }

    engine::MeshData Finish() { return std::move(m_mesh); }

private:
    engine::MeshData m_mesh{.subMeshes = {{}}};
};

/// The plain look: lettering on a dark card of its own camera, which needs no baked file.
class PlainPicture : public engine::Component {
public:
    void OnCreate() override {
        gameObject().KeepAcrossScenes();
        gameObject().setLayer(engine::LayerNumber("system"));
        transform().setPosition(OUT_OF_SIGHT);

        auto& camera = gameObject().AddComponent<engine::Camera>();
        camera._Depth = TOPMOST_DEPTH;
        camera._CullingMask = engine::LayerMask::Of(gameObject().layer());
        camera._Clear = engine::Camera::Clear::Color;
        camera._BackgroundColor = BACKGROUND;
        camera._Orthographic = true;
        // Half the card's height, so its 300 units fill the screen from top to bottom whatever the
        // resolution.
        camera._OrthographicSize = CARD_HEIGHT / 2;

        auto& renderer = gameObject().AddComponent<engine::MeshRenderer>();
        // The renderer points at this component's own mesh, so Paint can edit it in place without
        // assigning it again.
        renderer._Mesh = &m_mesh;
        renderer.setSharedMaterial(engine::Resources::Load<engine::Material>("Materials/Alpha"));
    }

    void Paint(const SystemCard::Face& face) {
        Painter painter;
        painter.Write(face.title, {0, 20}, 0.5F, 2, ACCENT);
        painter.WriteRows(face.rows);
        painter.Fill(BUTTON, ACCENT);
        painter.Write(face.button, BUTTON.center() - Vec2(0, 7), 0.5F, 2, BACKGROUND);
        m_mesh.Edit() = painter.Finish();
    }

private:
    engine::Mesh m_mesh;
};

// Owns the picture's game object: created with the look, destroyed with it. Copying is deleted
// because two looks would then destroy the same object.
class PlainLook final : public SystemCard::Look {
public:
    PlainLook() : m_picture(&engine::GameObject::Create("@system_card_plain").AddComponent<PlainPicture>()) {}
    PlainLook(const PlainLook&) = delete;
    PlainLook& operator=(const PlainLook&) = delete;
    ~PlainLook() override {
        if (m_picture) engine::DestroyNow(&m_picture->gameObject());
    }

    bool Update(const SystemCard::Face& face, std::span<const engine::Touch> touches) override {
        // m_painted starts empty and so differs from any face, which makes the first call paint.
        // After that a count-down repaints only when its number changes.
        if (face != m_painted && m_picture) m_picture->Paint(face);
        m_painted = face;
        return std::ranges::any_of(touches, EndsOnButton);
    }

private:
    // Touch positions count up from the bottom of the screen, card positions down from the top. On
    // an 800 x 600 screen a touch at (400, 64) maps to (0, 268), the button's middle. Only where
    // the touch ends matters, not where it began.
    static bool EndsOnButton(const engine::Touch& touch) {
        const Vec2 screen(engine::Device::screenWidth(), engine::Device::screenHeight());
        const Vec2 point = Vec2(touch.position.x - screen.x / 2, screen.y - touch.position.y) * CARD_HEIGHT / screen.y;
        return touch.phase == engine::TouchPhase::Ended && BUTTON.Contains(point);
    }

    engine::Ref<PlainPicture> m_picture;
    std::optional<SystemCard::Face> m_painted;
};

SystemCard::MakeLook g_makeLook;

class Card : public engine::Component {
public:
    SystemCard::Kind kind = SystemCard::Kind::Achievements;
    std::string title;
    std::string button;
    std::function<Rows()> rows;
    std::optional<double> endTime;
    std::function<void(bool ranOut)> closed;
    std::unique_ptr<SystemCard::Look> look;

    void OnCreate() override {
        gameObject().KeepAcrossScenes();
        engine::Input::SetIntercepting(true);
    }

    void OnUpdate() override {
        // While away the card can't run out, because endTime is moved on only at the return.
        const bool ranOut = !m_awaySince && endTime && engine::Time::realTime() >= *endTime;
        // A count-down has an empty `rows`, and calling that would throw, so endTime decides which
        // source is used.
        const Rows shown = endTime ? CountDownRows() : rows();
        const bool pressed = look && look->Update({kind, title, shown, button}, engine::Input::interceptedTouches());
        if (ranOut || pressed || engine::Input::interceptedBackPressed()) Close(ranOut);
    }

    /// Time away is not time spent in front of the card, so the end moves on by all of it.
    void OnApplicationPause(bool paused) override {
        if (paused) {
            // A repeated pause keeps the first moment. With the end at 105, leaving at 102 and
            // returning at 110 moves the end to 113, so 3 seconds remain.
            if (!m_awaySince) m_awaySince = engine::Time::realTime();
        } else if (m_awaySince) {
            if (endTime) *endTime += engine::Time::realTime() - *m_awaySince;
            m_awaySince.reset();
        }
    }

    void OnDestroy() override {
        look.reset();
        engine::Input::SetIntercepting(false);
    }

    void Close(bool ranOut) {
        engine::DestroyNow(&gameObject());
        if (closed) closed(ranOut);
    }

private:
    // Measured from the moment of leaving while away, so the number stands still. Rounded up: 2.1
    // shows as 3, and 0 appears only when the time is up.
    Rows CountDownRows() const {
        const double left = std::max(*endTime - (m_awaySince ? *m_awaySince : engine::Time::realTime()), 0.0);
        return {{"Seconds left", fmt::format("{:.0f}", std::ceil(left))}};
    }

    std::optional<double> m_awaySince;
};

// Nothing here resets it; `shown` relies on the Ref reading as null once the card's object is
// destroyed.
engine::Ref<Card> g_card;

Card& Open(SystemCard::Kind kind, std::string title, std::string button, std::function<Rows()> rows) {
    // The old card has to go before the new one is created: its OnDestroy turns interception off,
    // which would otherwise undo what the new card's OnCreate turned on.
    if (g_card) g_card->Close(false);
    g_card = &engine::GameObject::Create("@system_card").AddComponent<Card>();
    g_card->kind = kind;
    g_card->title = std::move(title);
    g_card->button = std::move(button);
    g_card->rows = std::move(rows);
    if (g_makeLook) g_card->look = g_makeLook();
    // Also covers a g_makeLook that returns null, so an open card has a look to draw it and report
    // the press.
    if (!g_card->look) g_card->look = std::make_unique<PlainLook>();
    return *g_card;
}

}  // namespace

void SystemCard::SetLook(MakeLook make) { g_makeLook = std::move(make); }

void SystemCard::ShowList(Kind kind, std::string title, std::function<Rows()> rows) {
    Open(kind, std::move(title), "Close", std::move(rows));
}

void SystemCard::ShowCountDown(std::string title, float seconds, std::function<void(bool)> closed) {
    Card& card = Open(Kind::Advert, std::move(title), "Skip", {});
    card.endTime = engine::Time::realTime() + seconds;
    card.closed = std::move(closed);
}

void SystemCard::ShowRequest(std::string title, std::string message) {
    // The message becomes the label of a single row, so it is drawn as one line. "Send" merely
    // closes the card, as no `closed` is set.
    Open(Kind::Request, std::move(title), "Send", [message = std::move(message)] { return Rows{{message, ""}}; });
}

bool SystemCard::shown() { return g_card != nullptr; }

}  // namespace platform
