#pragma once

#include <memory>
#include <vector>

#include "platform/system_card.h"
#include "ui/window.h"

/// The platform's own cards (records, achievements, an advert's stand-in, an invitation) drawn in the game's kit: a
/// window over a backdrop that hides the game, an icon for what it lists, its rows in one or two columns and its one
/// button.
class Window_SystemCard : public ui::Window {
public:
    /// Covers the whole screen, under the window.
    ui::Image::InspectorParams2 _Backdrop;
    /// The pictures of each kind of card.
    std::vector<ui::Image::InspectorParams2> _AchievementsImages;
    std::vector<ui::Image::InspectorParams2> _ScoresImages;
    std::vector<ui::Image::InspectorParams2> _AdvertImages;
    std::vector<ui::Image::InspectorParams2> _RequestImages;
    ui::StaticText::InspectorParams _Title;
    /// The first row of the first column, with its label and its value; the others follow at these steps.
    ui::Image::InspectorParams2 _Row;
    ui::StaticText::InspectorParams _RowLabel;
    ui::StaticText::InspectorParams _RowValue;
    int _RowStep = 0;
    int _ColumnStep = 0;
    int _RowsPerColumn = 1;
    /// The advert's one row, as a count-down.
    ui::StaticText::InspectorParams _CountDownLabel;
    ui::StaticText::InspectorParams _CountDown;
    ui::TextButton::InspectorParams2 _Button;
    AUTHORED_FIELDS_AFTER(ui::Window, _Backdrop, _AchievementsImages, _ScoresImages, _AdvertImages, _RequestImages,
                          _Title, _Row, _RowLabel, _RowValue, _RowStep, _ColumnStep, _RowsPerColumn, _CountDownLabel,
                          _CountDown, _Button)

    static constexpr const char* BUTTON_EVENT = "close_systemCard";

    void Init(const platform::SystemCard::Face& face, ui::LayerManager& layers);

    /// What the platform opens for every card, from the template "Windows/SystemCard".
    static std::unique_ptr<platform::SystemCard::Look> MakeLook();

private:
    const std::vector<ui::Image::InspectorParams2>& ImagesOf(platform::SystemCard::Kind kind) const;
    void CreateRows(const std::vector<platform::SystemCard::Row>& rows);
    void CreateCountDown(const std::vector<platform::SystemCard::Row>& rows);
};
