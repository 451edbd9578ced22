/*
 * Draws a platform card as a window and reports when its button was pressed. The platform obtains
 * a look from MakeLook and calls its Update with the current face and touches; the look builds a
 * fresh window from the template whenever the face differs from the one last built. Touches pass
 * through the look's own processor and layer manager, and the button's event among the results is
 * what Update returns as true.
 */
#include "menu/prompts/window_system_card.h"

#include <algorithm>
#include <cctype>

#include "engine/assets/resources.h"
#include "ui/layer.h"
#include "ui/layer_manager.h"
#include "ui/touch/touch_processor.h"

namespace {

using platform::SystemCard;

// Above every window and dialog of the game, since a card stands for a screen of the phone's own.
constexpr int CARD_ORDER = 10000;
// InitWindow and DestroyLayer must use the same name, or a rebuild would leave the old layer
// behind.
constexpr const char* LAYER = "window_systemCard";

// Goes through unsigned char because toupper is undefined for negative values other than EOF,
// which a plain char may hold for bytes beyond ASCII.
std::string Capitals(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

/// Keeps a layer manager of its own, since a card comes over the menu and the run alike, and builds the window anew
/// whenever what the card shows has changed.
class KitLook final : public SystemCard::Look {
public:
    explicit KitLook(Window_SystemCard& source) : m_source(&source) {}
    KitLook(const KitLook&) = delete;
    KitLook& operator=(const KitLook&) = delete;
    ~KitLook() override {
        ui::View::DestroyGui(m_window);
        m_layers.Destroy();
    }

    // A changed face is built before the touches are handed out, so they reach the window that is
    // now on screen. True means that the card's button fired during this call.
    bool Update(const SystemCard::Face& face, std::span<const engine::Touch> touches) override {
        if (!m_window || face != m_shown) Build(face);
        m_touches.ProcessTouches(touches);
        for (const ui::Touch& touch : m_touches.touches()) m_layers.OnTouch(touch);
        const std::vector<ui::Event> events = m_layers.TakeEvents();
        m_layers.ManualUpdate();
        return std::ranges::any_of(events,
                                   [](const ui::Event& e) { return e.name() == Window_SystemCard::BUTTON_EVENT; });
    }

private:
    void Build(const SystemCard::Face& face) {
        // The same card with a new face: a finger on its button stays there.
        const ui::LayerManager::Rebuild rebuild(m_layers);
        ui::View::DestroyGui(m_window);
        m_layers.DestroyLayer(LAYER);
        if (!m_source) return;
        Window_SystemCard& window = engine::Instantiate(*m_source);
        // A card may outlast a change of scene, so its window must not be destroyed with the scene
        // it was opened in.
        window.gameObject().KeepAcrossScenes();
        window.Init(face, m_layers);
        m_window = &window;
        // Remembered only after a build, so an unchanged face costs a comparison and no new
        // window.
        m_shown = face;
    }

    engine::Ref<Window_SystemCard> m_source;
    engine::Ref<Window_SystemCard> m_window;
    SystemCard::Face m_shown;
    ui::LayerManager m_layers;
    ui::TouchProcessor m_touches;
};

}  // namespace

void Window_SystemCard::Init(const SystemCard::Face& face, ui::LayerManager& layers) {
    if (!InitWindow(layers, LAYER, ui::RenderLayer::Layer3, CARD_ORDER)) return;
    // Placed against the screen and not the window's own rectangle, so that it covers everything
    // around the window as well.
    At(ui::UI::screenRect()).CreateImage(_Backdrop);

    CreateImages(ImagesOf(face.kind));
    CreateText(Capitals(face.title), _Title);
    face.kind == SystemCard::Kind::Advert ? CreateCountDown(face.rows) : CreateRows(face.rows);
    // The caption is changed on a copy, which leaves the authored button as it was.
    ui::TextButton::InspectorParams2 button = _Button;
    button._Text = Capitals(face.button);
    CreateButton(button, BUTTON_EVENT);
}

const std::vector<ui::Image::InspectorParams2>& Window_SystemCard::ImagesOf(SystemCard::Kind kind) const {
    switch (kind) {
        case SystemCard::Kind::Achievements: return _AchievementsImages;
        case SystemCard::Kind::Scores: return _ScoresImages;
        case SystemCard::Kind::Advert: return _AdvertImages;
        case SystemCard::Kind::Request: return _RequestImages;
    }
    // Reached only by a value outside the enumerators, since each case above returns.
    return _AdvertImages;
}

void Window_SystemCard::CreateRows(const std::vector<SystemCard::Row>& rows) {
    // At least 1, so that perColumn is never zero in the divisions below.
    const int most = std::max(_RowsPerColumn, 1);
    // Two full columns are the limit; rows past it are not drawn.
    const int shown = std::min(static_cast<int>(rows.size()), 2 * most);
    const bool twoColumns = shown > most;
    // Two columns share the rows evenly, the first taking the odd one.
    const int perColumn = twoColumns ? (shown + 1) / 2 : most;
    // Half a step to the left keeps the pair centred on the authored position: a step of 300 puts
    // the columns at -150 and +150.
    const int firstColumn = twoColumns ? -_ColumnStep / 2 : 0;
    for (int i = 0; i < shown; ++i) {
        const int dx = firstColumn + (i / perColumn) * _ColumnStep;
        const int dy = (i % perColumn) * _RowStep;
        const ui::Image::InspectorParams2 plate{_Row._Image, _Row._Position.Moved(dx, dy), _Row._Fill};
        // The label and the value are placed relative to this plate, so they move along with it.
        const ui::Rect row = plate.Place(rect());
        CreateImage(plate);
        const SystemCard::Row& entry = rows[static_cast<std::size_t>(i)];
        At(row).CreateText(Capitals(entry.label), _RowLabel);
        At(row).CreateText(entry.value, _RowValue);
    }
}

void Window_SystemCard::CreateCountDown(const std::vector<SystemCard::Row>& rows) {
    if (rows.empty()) return;
    CreateText(Capitals(rows.front().label), _CountDownLabel);
    CreateText(rows.front().value, _CountDown);
}

// Null when the template cannot be loaded, which the caller has to expect.
std::unique_ptr<SystemCard::Look> Window_SystemCard::MakeLook() {
    auto* source = engine::Resources::Load<Window_SystemCard>("Windows/SystemCard");
    return source ? std::make_unique<KitLook>(*source) : nullptr;
}
