/*
 * Holds the one set of settings and checks its addresses once they are read. A check reports its
 * fault through the authored value, and Load judges the outcome by the count of logged errors.
 */
#include "platform/config.h"

#include "engine/authoring/field_list.h"
#include "engine/base/log.h"
#include "platform/addresses.h"

namespace platform {
namespace {

/// Empty stays offline; anything else must be an address that the web requests take.
void ExpectWebAddress(const engine::AuthoredValue& value, const std::string& address) {
    value.Expect(address.empty() || IsWebAddress(address), "an http or https address");
}

void ExpectAddressForTokens(const engine::AuthoredValue& value, const std::string& address) {
    value.Expect(address.empty() || IsSafeForTokens(address), "an https address, or an http one on this machine");
}

}  // namespace

void Config::Social::AfterRead(const engine::AuthoredValue& value) const {
    // Checked through the member's own value, so that the fault is tied to graphUrl and not to the
    // whole block.
    ExpectAddressForTokens(value.Member("graphUrl"), graphUrl);
}

void Config::AfterRead(const engine::AuthoredValue& value) const {
    ExpectWebAddress(value.Member("webHost"), webHost);
    ExpectWebAddress(value.Member("timeServer"), timeServer);
    ExpectWebAddress(value.Member("tournamentsHost"), tournamentsHost);
    ExpectAddressForTokens(value.Member("gameServer"), gameServer);
}

Config& Config::current() {
    // Built on the first call and shared by every caller, so Load changes what earlier references
    // see.
    static Config config;
    return config;
}

bool Config::Load(const std::string& file) {
    const int errorsBefore = engine::LoggedErrorCount();
    engine::ReadAuthoredFile(file, [](const engine::AuthoredValue& value) { engine::Read(current(), value); });
    // Compares counts because errors may have been logged before: 2 before and 3 after gives
    // false, 2 and 2 true.
    return engine::LoggedErrorCount() == errorsBefore;
}

}  // namespace platform
