#include "menu/components.h"

#include "engine/authoring/component_registry.h"
#include "menu/dialogs/window_cloud_sync.h"
#include "menu/dialogs/window_dialog.h"
#include "menu/dialogs/window_loading.h"
#include "menu/ks_menu.h"
#include "menu/widgets/widget_badge.h"
#include "menu/widgets/widget_timer_button.h"

namespace ks {

void RegisterMenuComponents() {
    engine::RegisterComponent<KS_Menu>();
    engine::RegisterComponent<Window_Dialog_Ok>();
    engine::RegisterComponent<Window_Dialog_YesNo>();
    engine::RegisterComponent<Window_CloudSync>();
    engine::RegisterComponent<Window_Loading>();
    engine::RegisterComponent<Widget_Badge>();
    engine::RegisterComponent<Widget_TimerButton>();
}

}  // namespace ks
