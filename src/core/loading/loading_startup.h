#pragma once

#include "core/loading/loading.h"

namespace ks {

/// A loading screen with a background for each shape of screen. Those for phones are drawn upright, as launch images
/// are, and are shown turned on their side. Without a background for this shape it shows nothing.
class Loading_Startup : public Loading {
public:
    struct InspectorParams {
        ::ui::InspectorPos _BackgroundPos;
        ui::Style_Image _BackgroundIPad;
        ui::Style_Image _BackgroundIPhone;
        ui::Style_Image _BackgroundIPhone5;
        engine::Ref<Inspector_LoadingProgress> _LoadingProgress;
        ::ui::InspectorPos _LoadingPos;
        AUTHORED_FIELDS(_BackgroundPos, _BackgroundIPad, _BackgroundIPhone, _BackgroundIPhone5, _LoadingProgress,
                        _LoadingPos)
    };

    explicit Loading_Startup(const InspectorParams& param);
};

}  // namespace ks

class Inspector_Loading_Startup : public engine::Component {
public:
    ks::Loading_Startup::InspectorParams _StartupLoading;
    AUTHORED_FIELDS(_StartupLoading)
};
