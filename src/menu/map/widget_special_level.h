#pragma once

#include "menu/widgets/widget.h"

namespace ks {
class Level;
class PrefabUID;
}  // namespace ks

/// Takes the place of a special level's picture, and shows the gear that the level lends.
class Widget_SpecialLevel : public Widget {
public:
    ui::Image::InspectorParams2 _Title;
    ui::InspectorRect _WeaponPos;
    ui::InspectorRect _SuitPos;
    ui::InspectorRect _ItemPos;
    ui::StaticText::InspectorParams _LevelName;
    AUTHORED_FIELDS_AFTER(Widget, _Title, _WeaponPos, _SuitPos, _ItemPos, _LevelName)

    void Init(const ks::Level& level, const ui::InspectorPos& pos, const ui::Rect& parent, ui::Layer* layer);

private:
    void CreateShopIcon(const ks::PrefabUID* gear, const ui::InspectorRect& box) const;
};
