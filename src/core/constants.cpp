/*
 * Builds the links and share texts. Addresses are read from the current configuration at each call
 * and nothing is cached here; fixed schemes and paths are joined on as plain text.
 */
#include "core/constants.h"

#include "core/url.h"
#include "platform/config.h"

namespace ks {

namespace {

const platform::Config::Links& StudioLinks() { return platform::Config::current().links; }

}  // namespace

std::string Constants::brashmoor_SiteUrl() { return StudioLinks().site; }

std::string Constants::brashmoor_MobileSiteUrl() { return StudioLinks().news; }

std::string Constants::brashmoor_FaceboolWebUrl() { return StudioLinks().socialPage; }

// A scheme that the Facebook app handles, so it takes the page's id and not its web address.
std::string Constants::brashmoor_FaceboolAppUrl() { return "fb://page/" + StudioLinks().socialPageId; }

std::string Constants::brashmoor_TwitterUrl() { return StudioLinks().microblog; }

std::string Constants::rateUsURL() { return StudioLinks().store; }

// The added path brings its own slash: a configured site ending in "/" would give "//kestrow/".
std::string Constants::kestrowUrl_Site() { return brashmoor_SiteUrl() + "/kestrow/"; }

std::string Constants::privacyUrl() { return brashmoor_SiteUrl() + "/privacy/"; }

std::string Constants::termsUrl() { return brashmoor_SiteUrl() + "/terms.html"; }

std::string Constants::supportUrl() { return brashmoor_SiteUrl() + "/#contact_anchor"; }

// "%0A" is a line break that is already escaped, so it joins after the escaping; escaped again,
// its percent sign would become "%25".
std::string Constants::inviteFriends_emailURL() {
    return "mailto:?subject=" + bmor::Url::EscapeURL("Try to survive!") +
           "&body=" + bmor::Url::EscapeURL(kestrowShareText()) + "%0A" + kestrowUrl_Site();
}

std::string Constants::kestrowShareText() {
    return "Kestrow is an extremely hardcore action with zombies, blood, and tonnes of madness! "
           "How long will you survive? Check it out in Kestrow!";
}

std::string Constants::kestrowShareText_Twitter() {
    return "Kestrow is a hardcore action with zombies, blood, and tonnes of madness! How long will you survive?";
}

}  // namespace ks
