#pragma once

#include <optional>
#include <vector>

#include "ui/layer.h"
#include "ui/layer_manager.h"
#include "ui/touch/touch_processor.h"

class Window_Dialog_YesNo;

/// The driver of the intro scene: a comic whose pictures fade in one over the other, on game time. Skip or Go leads to
/// the tutorial the first time, and to the map after that.
class Intro : public engine::Component {
public:
    struct Stage {
        ui::Image::InspectorParams2 _Image;
        float _StartTime = 0;  ///< Seconds from the start of the intro.
        float _FadeInDuration = 0;
        AUTHORED_FIELDS(_Image, _StartTime, _FadeInDuration)
    };

    /// By start time. The last one appears at once, with the Go button; one without a picture ends the comic.
    std::vector<Stage> _Stages;
    ui::TextButton::InspectorParams2 _ButtonGo;
    ui::TextButton::InspectorParams2 _ButtonSkip;
    engine::Ref<engine::AudioClip> _Music;
    AUTHORED_FIELDS(_Stages, _ButtonGo, _ButtonSkip, _Music)

    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    struct StageData {
        engine::Ref<ui::Layer> layer;
        float nextTime = 0;
        Stage stage;
    };

    /// In place of the one shown before. False when the layer for it could not be made.
    bool ShowOnlyButton(const ui::TextButton::InspectorParams2& button, const ui::Event& e);
    void FinishStage();
    bool CreateNextStage();
    void UpdateStage();
    void OnEvent(const ui::Event& e);
    void EndIntro();
    void CreateExitDialog();
    void DestroyExitDialog();

    ui::TouchProcessor m_touchProcessor;
    ui::LayerManager m_layerManager;
    engine::Ref<ui::Layer> m_mainLayer;  // the pictures that have finished fading in
    engine::Ref<Window_Dialog_YesNo> m_dialog;
    std::optional<StageData> m_currentStage;
    int m_currentStageIndex = 0;  // of the next one to create
    float m_startTime = 0;
};
