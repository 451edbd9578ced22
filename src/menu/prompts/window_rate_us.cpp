/*
 * Turns each answer into a note on the account and then a single closing event, so the opener
 * needs to handle only that one.
 */
#include "menu/prompts/window_rate_us.h"

#include "account/account.h"
#include "core/app.h"
#include "core/constants.h"
#include "core/url.h"

void Window_RateUs::Init(ui::LayerManager& layers) {
    if (!InitWindow(layers, "rateUs_window")) return;
    CreateButton(_ButtonRateUs, "rateUs_rateUsWindow");
    CreateButton(_ButtonNever, "never_rateUsWindow");
    CreateCloseButton(_ButtonLater);
}

void Window_RateUs::OnEvent(const ui::Event& e) {
    if (e.name() == "rateUs_rateUsWindow") {
        App::account().RateUs_Rated();
        FireEvent("close_rateUsWindow");
        return bmor::Url::Open(ks::Constants::rateUsURL());
    }
    // No button in Init names this event: it comes from CloseWindow, so dismissing the window
    // counts as an answer too.
    if (e.name() == "later_rateUsWindow") {
        App::account().RateUs_Later();
    } else if (e.name() == "never_rateUsWindow") {
        App::account().RateUs_Never();
    } else {
        return;
    }
    FireEvent("close_rateUsWindow");
}
