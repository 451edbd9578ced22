/*
 * Runs one screen without the menu around it. Create sets up the layers and a blank screen, Show
 * swaps in a real one on the same layers, and OnUpdate then passes touches to the layers and their
 * events to the screen on each frame, keeping a copy for the test.
 */
#include "support/screen_stage.h"

#include <fstream>

#include "engine/base/log.h"
#include "support/temp_folder.h"

namespace test {
namespace {

class BlankScreen : public ui::Screen {
public:
    void Init(ui::LayerManager& layers, const ui::Param& param) override {
        Screen::Init(layers, param);
        CreateLayer("stage");
    }
};

}  // namespace

ScreenStage& ScreenStage::Create() {
    auto& stage = engine::GameObject::Create("@stage").AddComponent<ScreenStage>();
    stage.m_screen = &engine::GameObject::Create("Blank").AddComponent<BlankScreen>();
    stage.m_screen->Init(stage.m_layers, {});
    return stage;
}

ui::Screen& ScreenStage::Show(const std::string& path, const ui::Param& param) {
    // Checked before the old screen goes, so a wrong path is reported by name.
    const auto* source = engine::Resources::Load<ui::Screen>(path);
    if (!source) engine::Fatal("there is no screen " + path);
    ui::View::DestroyGui(m_screen);
    m_screen = &engine::Instantiate(*source);
    m_screen->Init(m_layers, param);
    return *m_screen;
}

std::vector<std::string> ScreenStage::TakeEventNames() {
    std::vector<std::string> names;
    for (const ui::Event& e : TakeEvents()) names.push_back(e.name());
    return names;
}

void ScreenStage::OnUpdate() {
    m_touches.ProcessTouches();
    for (const ui::Touch& touch : m_touches.touches()) m_layers.OnTouch(touch);
    for (const ui::Event& e : m_layers.TakeEvents()) {
        // Noted before the screen acts on it, so the test sees the event even if its handling
        // closes the screen.
        m_events.push_back(e);
        // Asked for each event, since handling the one before may have destroyed the screen.
        if (m_screen) m_screen->OnEvent(e);
    }
    if (m_screen) m_screen->ManualUpdate();
    m_layers.ManualUpdate();
}

void ReadAuthoredText(const std::string& json, const std::function<void(const engine::AuthoredValue&)>& read) {
    const TempFolder folder;
    const std::string file = folder.path() + "/authored.json";
    // The unnamed stream closes at the end of this statement, so the whole text is on disk before
    // it is read below.
    std::ofstream(file) << json;
    engine::ReadAuthoredFile(file, read);
}

}  // namespace test
