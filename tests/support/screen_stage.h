#pragma once

#include <string>
#include <vector>

#include "engine/authoring/field_list.h"
#include "ui/screen.h"

namespace test {

/// Stands in for the menu's driver, to show one screen, window or widget by itself. Every frame it routes the touches,
/// hands the events to its screen and updates it. It needs `StartServices`.
class ScreenStage : public engine::Component {
public:
    /// With a blank screen, whose layer "stage" widgets can be built on and which can open windows.
    static ScreenStage& Create();

    /// Replaces the screen by a copy of the template at `path`.
    ui::Screen& Show(const std::string& path, const ui::Param& param = {});
    ui::Screen& screen() const { return *m_screen; }
    ui::LayerManager& layers() { return m_layers; }

    /// The events that reached the screen since the last call, and the same by their names.
    std::vector<ui::Event> TakeEvents() { return std::exchange(m_events, {}); }
    std::vector<std::string> TakeEventNames();

    void OnUpdate() override;
    void OnDestroy() override { m_layers.Destroy(); }

private:
    ui::TouchProcessor m_touches;
    ui::LayerManager m_layers;
    engine::Ref<ui::Screen> m_screen;
    std::vector<ui::Event> m_events;
};

/// Hands `json`, with its styles filled in, to `read`.
void ReadAuthoredText(const std::string& json, const std::function<void(const engine::AuthoredValue&)>& read);

/// A record written as in a template.
template <class T>
T Authored(const std::string& json) {
    T record{};
    ReadAuthoredText(json, [&](const engine::AuthoredValue& value) { engine::Read(record, value); });
    return record;
}

}  // namespace test
