#pragma once

#include <string>

#include "ui/window.h"

/// Two lines of text above everything else. Whoever handles one of its events removes it.
class Window_Dialog : public ui::Window {
public:
    ui::StaticText::InspectorParams _Text1;
    ui::StaticText::InspectorParams _Text2;
    AUTHORED_FIELDS_AFTER(ui::Window, _Text1, _Text2)

    void CloseWindow() override { FireEvent(m_closeEvent); }

protected:
    bool InitDialog(const std::string& text1, const std::string& text2, const ui::Event& close,
                    ui::LayerManager& layers, const std::string& layerName);

private:
    ui::Event m_closeEvent;
};

/// A notice. Its button and the back key both fire `ok`.
class Window_Dialog_Ok : public Window_Dialog {
public:
    ui::TextButton::InspectorParams2 _ButtonOk;
    AUTHORED_FIELDS_AFTER(Window_Dialog, _ButtonOk)

    void Init(const std::string& text1, const std::string& text2, const ui::Event& ok, ui::LayerManager& layers);
};

/// A question. The back key answers no.
class Window_Dialog_YesNo : public Window_Dialog {
public:
    ui::TextButton::InspectorParams2 _ButtonYes;
    ui::TextButton::InspectorParams2 _ButtonNo;
    AUTHORED_FIELDS_AFTER(Window_Dialog, _ButtonYes, _ButtonNo)

    void Init(const std::string& text1, const std::string& text2, const ui::Event& yes, const ui::Event& no,
              ui::LayerManager& layers);
};
