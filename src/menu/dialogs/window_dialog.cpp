/*
 * Fills the two kinds of dialog through a shared InitDialog, which stores the event that closing
 * fires, opens the window and writes both texts. The derived Init adds buttons only if that
 * succeeded.
 */
#include "menu/dialogs/window_dialog.h"

namespace {

// Window_Loading uses the same render layer but passes no order of its own.
constexpr int DIALOG_ORDER = 1000;

}  // namespace

bool Window_Dialog::InitDialog(const std::string& text1, const std::string& text2, const ui::Event& close,
                               ui::LayerManager& layers, const std::string& layerName) {
    // Stored before the window is opened, so CloseWindow has its event even when InitWindow fails.
    m_closeEvent = close;
    if (!InitWindow(layers, layerName, ui::RenderLayer::Layer3, DIALOG_ORDER)) return false;

    CreateText(text1, _Text1);
    CreateText(text2, _Text2);
    return true;
}

void Window_Dialog_Ok::Init(const std::string& text1, const std::string& text2, const ui::Event& ok,
                            ui::LayerManager& layers) {
    if (!InitDialog(text1, text2, ok, layers, "window_dialogOk")) return;
    CreateCloseButton(_ButtonOk);
}

void Window_Dialog_YesNo::Init(const std::string& text1, const std::string& text2, const ui::Event& yes,
                               const ui::Event& no, ui::LayerManager& layers) {
    // Passing `no` as the close event is what makes closing the dialog a refusal.
    if (!InitDialog(text1, text2, no, layers, "window_dialogYesNo")) return;
    CreateButton(_ButtonYes, yes);
    CreateCloseButton(_ButtonNo);
}
