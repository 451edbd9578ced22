/*
 * Builds one page for each widget source that the caller passes, lays the pages side by side in a
 * strip that scrolls by one screen width, and shares a capture of the page in view. A tap on the
 * post button waits until the strip is at rest, then the pixels go to the share processor under a
 * wait window. ManualUpdate polls that processor, and an outcome closes the wait window and leads
 * to a dialog or, on success, to the reward. The close button and the back button both leave
 * through Return, which fires the screen and params that the caller named.
 */
#include "menu/post/screen_picture_post.h"

#include <cmath>

#include "account/rewards/reward_manager.h"
#include "core/constants.h"
#include "engine/render/graphics.h"

namespace {

using ShareType = PicturePostParams::ShareType;
using RewardState = ks::RewardManager::RewardState;

constexpr const char* POST = "post_picturePostScreen";
constexpr const char* CLOSE = "close_picturePostScreen";
constexpr const char* PREVIOUS_PAGE = "listLeft_picturePostScreen";
constexpr const char* NEXT_PAGE = "listRight_picturePostScreen";
constexpr float GLIDE_SECONDS = 0.4F;

bool RewardGiven() { return ks::RewardManager::shareState() == RewardState::Given; }

/// Empty unless all of it is on the screen.
engine::Image Capture(const ui::Rect& area) {
    // The corner is rounded up so that no partly covered column or row gets in at the left or top:
    // x = 10.4 reads from 11, and a width of 99.7 gives 99 columns.
    return engine::Graphics::ReadPixels(static_cast<int>(std::ceil(area.x)), static_cast<int>(std::ceil(area.y)),
                                        static_cast<int>(area.width), static_cast<int>(area.height));
}

}  // namespace

void Screen_PicturePost::Init(ui::LayerManager& layers, const ui::Param& param) {
    Screen::Init(layers, param);
    const Params* params = param.As<Params>();
    if (!params || !CreateLayer("facebookPicturePost_screen")) return;
    const auto buttonsLayer = CreateLayer("facebookPicturePostWidgetButtons_screen", ui::RenderLayer::Layer2);
    if (!buttonsLayer) return;
    buttonsLayer->SetOrder(-1);  // under the windows
    m_params = *params;

    CreateDecor();
    CreateButton(_ButtonPost, POST);
    CreateButton(_ButtonCancel, CLOSE);
    if (!RewardGiven()) CreateImage(_RewardShare);
    if (m_params.shareType == ShareType::Twitter) CreateImage(_TwitterIcon);
    if (m_params.shareType == ShareType::Facebook) CreateImage(_FacebookIcon);
    CreatePages(*buttonsLayer);
}

void Screen_PicturePost::CreatePages(ui::Layer& buttonsLayer) {
    const auto pagesLayer = CreateLayer("facebookPicturePostWidget_screen", ui::RenderLayer::Layer1);
    const float width = rect().width;
    for (const auto& [source, param] : m_params.widgets) {
        const engine::Ref<Widget_Post> page = InstantiateGui(source);
        if (!page) continue;
        // The offset counts the pages already added, so a source that gives no page leaves no gap:
        // with a width of 960 the third page starts at 1920.
        page->Init(param, _PostWidgetPos, ui::UI::MoveRect(rect(), m_postWidgets.size() * width, 0), pagesLayer);
        m_postWidgets.push_back(page);
    }
    if (m_postWidgets.empty()) return;

    // The strip is measured from the top of the screen, so it must reach the page's bottom edge for a finger on the
    // lower part of the page to turn it.
    const float height = m_postWidgets.front()->GetRect().yMax();
    m_scroller.Init({0, 0, m_postWidgets.size() * width, height}, {0, 0, width, height}, GLIDE_SECONDS, pagesLayer);
    m_scroller.SetScrollStep(width);
    if (m_postWidgets.size() > 1) {
        On(&buttonsLayer).CreateButton(_ButtonListLeft, PREVIOUS_PAGE);
        On(&buttonsLayer).CreateButton(_ButtonListRight, NEXT_PAGE);
    }
    ShowDots();
}

void Screen_PicturePost::OnEvent(const ui::Event& e) {
    if (e.name() == POST) {
        // PostVisiblePage takes its area from the first page, so a post must not start without
        // one.
        if (!m_postWidgets.empty()) PostWhenAtRest();
    } else if (e.name() == NEXT_PAGE || e.name() == PREVIOUS_PAGE) {
        m_scroller.List(e.name() == NEXT_PAGE);
    } else if (e.name() == CLOSE) {
        Return();
    } else {
        Screen::OnEvent(e);
    }
}

void Screen_PicturePost::ManualUpdate() {
    Screen::ManualUpdate();
    m_shareProcessor.ManuaUpdate();
    UpdatePages();
    FollowPost();
}

bool Screen_PicturePost::OnBackButton() {
    Return();
    return true;
}

void Screen_PicturePost::UpdatePages() {
    if (!m_postWidgets.empty()) {
        // Read before the scroller's own update, so the models take the offset of its previous
        // update, while the dots below show the page after this one.
        const glm::ivec2 offset = m_scroller.GetXY();
        for (Widget_Post* page : m_postWidgets) {
            page->SetXY(offset.x, offset.y);
            page->ManualUpdate();
        }
    }
    m_scroller.ManualUpdate();
    ShowDots();
}

void Screen_PicturePost::ShowDots() {
    m_dots.Show(*this, {_Dot, _DotVisible, _DotPos, _DotStep}, static_cast<int>(m_postWidgets.size()),
                m_scroller.currentPage());
}

void Screen_PicturePost::Return() const { FireEvent({m_params.returnScreen, m_params.returnScreenParams}); }

void Screen_PicturePost::PostWhenAtRest() {
    // Asks again at the end of each frame while the strip still glides, since a capture then would
    // hold parts of two pages.
    engine::Graphics::AtEndOfFrame(*this, [this] { m_scroller.onScroll() ? PostWhenAtRest() : PostVisiblePage(); });
}

void Screen_PicturePost::PostVisiblePage() {
    if (anyWindowPresent()) return;  // a second tap during the glide
    // At rest, whichever page is in view lies where the first one was built.
    engine::Image picture = Capture(m_postWidgets.front()->GetRect());
    if (picture.pixels.empty()) return;

    bool accepted = false;
    if (m_params.shareType == ShareType::IOS) {
        accepted = m_shareProcessor.ShareImage(m_params.message, picture.EncodePng(), ks::Constants::kestrowUrl_Site());
    } else if (m_params.shareType == ShareType::Facebook) {
        accepted =
            m_shareProcessor.FacebookShare(m_params.message, std::make_unique<engine::Texture>(std::move(picture)));
    }
    // Only an accepted picture gets the wait window, because it is an outcome or a timeout in
    // FollowPost that takes it away.
    if (accepted) CreateWaitWindow();
}

void Screen_PicturePost::FollowPost() {
    using State = ks::ShareProcessor::Event::State;
    const auto outcome = m_shareProcessor.PopEvent();
    if (!outcome) {
        // Without an outcome the age of the wait window decides. With no such window, nothing is
        // being waited for.
        if (!waitWindowPresent() || waitTime() <= ks::Constants::waitPostTime()) return;
        DestroyWaitWindow();
        return CreateTimeoutDialog();
    }
    // An event in this state does not end the wait, so the window stays.
    if (outcome->state == State::None) return;

    DestroyWaitWindow();
    // A cancelled post just closes the wait window. A state not named here shows the message that
    // came with it.
    if (outcome->state == State::PostDone) {
        OnPosted();
    } else if (outcome->state == State::PostFailed) {
        CreateOkDialog("An error occurred during posting.", "");
    } else if (outcome->state != State::Canceled) {
        CreateOkDialog(outcome->message, "");
    }
}

void Screen_PicturePost::OnPosted() {
    // Tested before the state is set, so that later shares get a plain dialog and no cash.
    if (RewardGiven()) return CreateOkDialog("Shared", "");
    ks::RewardManager::setShareState(RewardState::Given);
    // Read back, so the cash dialog opens only if the state was really taken. It is passed CLOSE,
    // which OnEvent answers with Return.
    if (RewardGiven()) CreateRewardCashDialog(CLOSE);
}
