#pragma once

#include "level/location.h"
#include "ui/controls/image.h"
#include "ui/controls/static_text.h"
#include "ui/controls/text_button.h"

/// A location's template, with what the map shows over it while it is for sale and not yet owned.
class Location : public ks::Location {
public:
    ui::Image::InspectorParams2 _MapImage;
    ui::Image::InspectorParams2 _MapLock;
    ui::StaticText::InspectorParams _MapTitle;
    ui::StaticText::InspectorParams _MapUnlockRank;
    ui::StaticText::InspectorParams _MapUnlockRank2;
    ui::TextButton::InspectorParams2 _MapUnlockButton;
    AUTHORED_FIELDS_AFTER(ks::Location, _MapImage, _MapLock, _MapTitle, _MapUnlockRank, _MapUnlockRank2,
                          _MapUnlockButton)
};
