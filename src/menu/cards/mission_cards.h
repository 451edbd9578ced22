#pragma once

#include "menu/widgets/widget.h"

namespace ks {
class MissionState;
}

// Each is built once and stays as it is. Without a mission nothing is built.

/// One task of a mission: what it asks, and how much of it is left.
class Widget_MissionTask : public Widget {
public:
    ui::Image::InspectorParams2 _Progress;  ///< At its full width.
    ui::Image::InspectorParams2 _TaskIcon;
    ui::Image::InspectorParams2 _DoneTaskIcon;
    ui::Image::InspectorParams2 _CheckTaskIcon;
    ui::StaticText::InspectorParams _NumberLeft;
    // The places of three lines, and of two.
    ui::InspectorPos _TaskTextPos3_1;
    ui::InspectorPos _TaskTextPos3_2;
    ui::InspectorPos _TaskTextPos3_3;
    ui::InspectorPos _TaskTextPos2_1;
    ui::InspectorPos _TaskTextPos2_2;
    AUTHORED_FIELDS_AFTER(Widget, _Progress, _TaskIcon, _DoneTaskIcon, _CheckTaskIcon, _NumberLeft, _TaskTextPos3_1,
                          _TaskTextPos3_2, _TaskTextPos3_3, _TaskTextPos2_1, _TaskTextPos2_2)

    void Init(const ks::MissionState* mission, int taskIndex, const ui::InspectorPos& pos, const ui::Rect& parent,
              ui::Layer* layer);

private:
    void CreateLines(const std::vector<std::string>& lines) const;
};

/// The rank and the three tasks that lead to the next.
class Widget_Mission : public Widget {
public:
    ui::StaticText::InspectorParams _MissionNumber;
    engine::Ref<Widget_MissionTask> _MissionTaskWidget;
    ui::InspectorPos _Task1Pos;
    ui::InspectorPos _Task2Pos;
    ui::InspectorPos _Task3Pos;
    AUTHORED_FIELDS_AFTER(Widget, _MissionNumber, _MissionTaskWidget, _Task1Pos, _Task2Pos, _Task3Pos)

    void Init(const ks::MissionState* mission, const ui::InspectorPos& pos, const ui::Rect& parent, ui::Layer* layer);
};

/// The banner of a new rank.
class Widget_MissionComplete : public Widget {
public:
    ui::StaticText::InspectorParams _MissionNumber;
    AUTHORED_FIELDS_AFTER(Widget, _MissionNumber)

    void Init(const ks::MissionState* mission, const ui::InspectorPos& pos, const ui::Rect& parent, ui::Layer* layer);
};
