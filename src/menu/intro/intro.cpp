/*
 * Plays a timed comic: the picture that is fading in has a layer of its own and moves to the main
 * layer once the next stage is due. Each update handles touches, the back button and events before
 * it advances the stage. The overlay holds either the Skip or the Go button, and both lead to
 * EndIntro. The exit dialog pauses game and sound while it is open.
 */
#include "menu/intro/intro.h"

#include "account/account.h"
#include "core/app.h"
#include "core/constants.h"
#include "core/sound/sound.h"
#include "engine/audio/audio_clip.h"
#include "engine/host/device.h"
#include "engine/math/scalar.h"
#include "menu/dialogs/window_dialog.h"
#include "online/stats/ks_stat.h"

namespace {

constexpr const char* OVERLAY_LAYER = "intro_overlay";
constexpr const char* STAGE_LAYER = "intro_new";

void Pause(bool pause) {
    App::PauseGame(pause);
    ks::Sound::Pause(pause);
}

}  // namespace

void Intro::OnStart() {
    Renderer2D::SetCameraClearColor(0, {0, 0, 0, 1});
    m_mainLayer = m_layerManager.CreateLayer("intro_main", ui::RenderLayer::Layer0);
    if (!m_mainLayer || !ShowOnlyButton(_ButtonSkip, "skip_intro")) return;
    CreateNextStage();
    if (_Music) ks::Sound::PlayMusic(_Music, false, ks::Constants::musicCrossfadeDuration());
    m_startTime = App::gameTime();
    KS_STAT::OnIntroStart();
}

void Intro::OnUpdate() {
    m_touchProcessor.ProcessTouches();
    for (const ui::Touch& touch : m_touchProcessor.touches()) m_layerManager.OnTouch(touch);
    if (App::backButtonPressed()) m_dialog ? DestroyExitDialog() : CreateExitDialog();
    for (const ui::Event& e : m_layerManager.TakeEvents()) OnEvent(e);
    m_layerManager.ManualUpdate();
    // The layers that the stage changes bring themselves up to date.
    if (m_currentStage) UpdateStage();
}

void Intro::OnDestroy() {
    if (!m_mainLayer) return;
    DestroyExitDialog();
    Renderer2D::DropCameraClearColor(0);
    m_layerManager.Destroy();
}

bool Intro::ShowOnlyButton(const ui::TextButton::InspectorParams2& button, const ui::Event& e) {
    if (m_layerManager.GetLayer(OVERLAY_LAYER)) m_layerManager.DestroyLayer(OVERLAY_LAYER);
    const auto overlay = m_layerManager.CreateLayer(OVERLAY_LAYER, ui::RenderLayer::Layer1);
    if (!overlay) return false;
    overlay->SetOrder(1);  // over the picture that is fading in
    overlay->CreateButton(button, e);
    return true;
}

void Intro::FinishStage() {
    ui::Image::InspectorParams2 picture = m_currentStage->stage._Image;
    // The index already points at the next stage here, so the first picture gets order 1 and the
    // second 2, and later ones lie over earlier ones. This has to run before CreateNextStage
    // advances the index.
    picture._Position._Order = m_currentStageIndex;
    m_mainLayer->CreateImage(picture);
    // The layer manager has already had its update in this frame, so the copy is brought up to
    // date by hand before the fading layer goes.
    m_mainLayer->ManualUpdate();
    m_layerManager.DestroyLayer(STAGE_LAYER);
    m_currentStage.reset();
}

bool Intro::CreateNextStage() {
    if (m_currentStage) FinishStage();
    const int count = static_cast<int>(_Stages.size());
    if (m_currentStageIndex >= count || !_Stages[m_currentStageIndex]._Image) return false;

    const Stage& stage = _Stages[m_currentStageIndex++];
    const auto layer = m_layerManager.CreateLayer(STAGE_LAYER, ui::RenderLayer::Layer1);
    layer->CreateImage(stage._Image);
    // With starts of 0, 4 and 9, the first stage lasts until 4. The last has no successor and
    // takes its own 9, which has been reached, so the next update finishes it and brings the Go
    // button. An entry without a picture still lends its start time and so holds the picture
    // before it until then.
    const float nextTime = m_currentStageIndex < count ? _Stages[m_currentStageIndex]._StartTime : stage._StartTime;
    m_currentStage = StageData{layer, nextTime, stage};
    return true;
}

void Intro::UpdateStage() {
    const float elapsed = App::gameTime() - m_startTime;
    if (m_currentStage->nextTime <= elapsed && !CreateNextStage()) {
        // FinishStage has cleared m_currentStage by now, so UpdateStage is not called again and Go
        // is made once.
        ShowOnlyButton(_ButtonGo, "go");
        return;
    }

    const Stage& stage = m_currentStage->stage;
    // A start of 4 and a fade of 2 give 0.5 at 5 seconds; the clamp below holds the alpha at 0
    // before the start and at 1 after the fade. A zero duration skips the division and shows the
    // picture in full.
    const float faded = stage._FadeInDuration > 0 ? (elapsed - stage._StartTime) / stage._FadeInDuration : 1;
    m_currentStage->layer->SetAlpha(engine::Clamp01(faded));
    m_currentStage->layer->ManualUpdate();
}

void Intro::OnEvent(const ui::Event& e) {
    const std::string& name = e.name();
    if (name == "go") {
        KS_STAT::OnIntroComplete();
        EndIntro();
    } else if (name == "skip_intro") {
        KS_STAT::OnIntroSkip(m_currentStageIndex);
        EndIntro();
    } else if (name == "exitGame_intro") {
        engine::Device::Quit();
    } else if (name == "destroyDialog_intro" || name == ui::Screen::CLOSE_THIS_WINDOW) {
        DestroyExitDialog();
    }
}

void Intro::EndIntro() {
    App::StopMusic();
    ks::Account::Settings settings = App::account().settings();
    if (settings.introShown) return App::LoadMainMenu(MenuScreen::Map, {}, true);

    // Saved before the tutorial starts and after a skip as well, so the next intro ends at the
    // map.
    settings.introShown = true;
    App::account().setSettings(settings);
    App::account().SaveSettings();
    App::StartTutorial(false);
}

void Intro::CreateExitDialog() {
    const auto* source = engine::Resources::Load<Window_Dialog_YesNo>("Dialogs/YesNo");
    if (!source) return;
    m_dialog = &engine::Instantiate(*source);
    m_dialog->Init("Do you sure you want to", "quit the game?", "exitGame_intro", "destroyDialog_intro",
                   m_layerManager);
    Pause(true);
}

void Intro::DestroyExitDialog() {
    if (!m_dialog) return;
    ui::View::DestroyGui(m_dialog);
    Pause(false);
}
