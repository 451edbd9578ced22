#pragma once

#include "menu/post/post_pages.h"
#include "menu/screen_params.h"
#include "menu/widgets/page_dots.h"
#include "online/share/share.h"
#include "ui/screen.h"

/// Lets the player leaf through its caller's pages and share the one in view, captured from the screen.
/// The first share ever pays a reward.
class Screen_PicturePost : public ui::Screen {
public:
    using Params = PicturePostParams;

    ui::TextButton::InspectorParams2 _ButtonPost;
    ui::TextButton::InspectorParams2 _ButtonCancel;
    // Keep these two clear of the pages, or they are shared too.
    ui::TextButton::InspectorParams2 _ButtonListLeft;
    ui::TextButton::InspectorParams2 _ButtonListRight;
    ui::InspectorPos _PostWidgetPos;
    ui::Style_Image _Dot;
    ui::Style_Image _DotVisible;
    ui::InspectorPos _DotPos;
    int _DotStep = 0;
    ui::Image::InspectorParams2 _FacebookIcon;
    ui::Image::InspectorParams2 _TwitterIcon;
    ui::Image::InspectorParams2 _RewardShare;
    AUTHORED_FIELDS_AFTER(ui::Screen, _ButtonPost, _ButtonCancel, _ButtonListLeft, _ButtonListRight, _PostWidgetPos,
                          _Dot, _DotVisible, _DotPos, _DotStep, _FacebookIcon, _TwitterIcon, _RewardShare)

    void Init(ui::LayerManager& layers, const ui::Param& param) override;
    void OnEvent(const ui::Event& e) override;
    void ManualUpdate() override;
    bool OnBackButton() override;

private:
    void CreatePages(ui::Layer& buttonsLayer);
    void UpdatePages();
    void ShowDots();
    void Return() const;
    void PostWhenAtRest();
    void PostVisiblePage();
    void FollowPost();
    void OnPosted();

    Params m_params;
    std::vector<engine::Ref<Widget_Post>> m_postWidgets;
    ui::LayerScroller m_scroller;
    PageDots m_dots;
    ks::ShareProcessor m_shareProcessor;
};
