/*
 * Writes a preference map as one line of printable text and reads it back. Encode builds JSON by
 * hand, packs its two-byte units, encrypts them and puts a header before the Base64; Decode undoes
 * these steps in reverse and gives up at the first that fails. Numbers keep their kind through the
 * JSON spelling alone: a point or an exponent marks a double, and ValueOf sorts the parsed tokens
 * accordingly. Both directions need the same cipher settings and password.
 */
#include "account/preferences/saved_text.h"

#include <fmt/core.h>
#include <openssl/evp.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "core/data/array.h"
#include "core/data/zip.h"
#include "core/ksi_app.h"

namespace ks::SavedText {
namespace {

using Json = nlohmann::json;

constexpr std::string_view HEADER = "[fmt=02]";

std::nullopt_t Fail(const std::string& reason) {
    ksi::App::Error("PlayerPrefferences: " + reason);
    return std::nullopt;
}

// Four characters stand for three bytes or a part of three, so 4 bytes give (4 + 2) / 3 * 4 = 8.
// EVP_EncodeBlock also writes a closing zero, which falls on the string's own terminator.
std::string ToBase64(ByteView bytes) {
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(), static_cast<int>(bytes.size()));
    return text;
}

std::optional<Bytes> FromBase64(std::string_view text) {
    const std::unique_ptr<EVP_ENCODE_CTX, decltype(&EVP_ENCODE_CTX_free)> context(EVP_ENCODE_CTX_new(),
                                                                                  EVP_ENCODE_CTX_free);
    EVP_DecodeInit(context.get());

    Bytes bytes(text.size());
    int body = 0;
    int tail = 0;
    const auto* characters = reinterpret_cast<const unsigned char*>(text.data());
    // Only a negative result is an error: zero means that the end of the data has been seen, as
    // after padding. The buffer is as long as the text, more than the three bytes per four
    // characters that come out.
    if (EVP_DecodeUpdate(context.get(), bytes.data(), &body, characters, static_cast<int>(text.size())) < 0 ||
        EVP_DecodeFinal(context.get(), bytes.data() + body, &tail) < 0) {
        return {};
    }
    bytes.resize(static_cast<std::size_t>(body) + static_cast<std::size_t>(tail));
    return bytes;
}

std::string ToJson(std::monostate) { return "null"; }

// Covers bool too, which fmt prints as true or false.
std::string ToJson(std::integral auto value) { return fmt::format("{}", value); }

/// Always has a point or an exponent, by which the reader tells it from an integer.
std::string ToJson(std::floating_point auto value) {
    if (!std::isfinite(value)) return "0.0";  // JSON has no word for it, and one bad token would lose the whole save
    std::string text = fmt::format("{}", value);
    std::ranges::replace(text, 'e', 'E');
    // A double 3 formatted as "3" is saved as "3.0", while "1E+20" is left alone.
    return text.find_first_of(".E") == std::string::npos ? text + ".0" : text;
}

/// An ASCII text is escaped here by runs, as the writer below would escape it: a large value, as the places of a big
/// tournament, would otherwise be copied and escaped a character at a time. Other texts may need mending.
std::string ToJson(const std::string& text) {
    // Bytes from 0x80 up may be broken UTF-8, which the library swaps for a replacement character
    // instead of throwing.
    if (!std::ranges::all_of(text, [](char character) { return static_cast<unsigned char>(character) < 0x80; })) {
        return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
    }
    const auto plain = [](char character) {
        return static_cast<unsigned char>(character) >= 0x20 && character != '"' && character != '\\';
    };
    std::string json;
    json.reserve(text.size() + text.size() / 8 + 2);
    json += '"';
    for (std::string_view rest = text; !rest.empty();) {
        // For a"b the first pass appends a, then the escaped quote; the second appends b and
        // stops.
        const auto run = std::ranges::find_if_not(rest, plain);
        json.append(rest.begin(), run);
        rest.remove_prefix(static_cast<std::size_t>(run - rest.begin()));
        if (rest.empty()) break;
        switch (const char character = rest.front()) {
            case '"': json += "\\\""; break;
            case '\\': json += "\\\\"; break;
            case '\b': json += "\\b"; break;
            case '\f': json += "\\f"; break;
            case '\n': json += "\\n"; break;
            case '\r': json += "\\r"; break;
            case '\t': json += "\\t"; break;
            default: json += fmt::format("\\u{:04x}", static_cast<int>(character));
        }
        rest.remove_prefix(1);
    }
    return json + '"';
}

std::string WriteEntries(const PreferenceMap& map) {
    std::string json = "[";
    for (const auto& [key, value] : map.entries()) {
        if (json.size() > 1) json += ',';
        json += R"({"k":)" + ToJson(key) + R"(,"v":)";
        json += std::visit([](const auto& held) { return ToJson(held); }, value);
        json += '}';
    }
    return json + ']';
}

PreferenceMap::Value ValueOf(const Json& json) {
    if (json.is_boolean()) return json.get<bool>();
    if (json.is_string()) return json.get<std::string>();
    // Must come before the integer test, which is true for unsigned numbers too:
    // 9223372036854775808 is one past the largest int64 and becomes a double.
    if (json.is_number_unsigned() && !std::in_range<std::int64_t>(json.get<std::uint64_t>())) return json.get<double>();
    if (json.is_number_integer()) return json.get<std::int64_t>();
    if (json.is_number_float()) return json.get<double>();
    return {};
}

/// Takes the entries one by one as they are parsed and stops at anything else, so a hostile text builds no tree.
std::optional<PreferenceMap> ReadEntries(const std::string& json) {
    using Event = Json::parse_event_t;
    constexpr int LIST_DEPTH = 0;
    constexpr int ENTRY_DEPTH = 1;

    PreferenceMap map;
    const auto takeEntry = [&map](int depth, Event event, Json& parsed) {
        // The list opens at depth 0, its entries at depth 1, and their values sit at depth 2; so a
        // nested list, a nested object or a bare value in the list ends the parse by an exception.
        const bool misplaced = (event == Event::array_start && depth != LIST_DEPTH) ||
                               (event == Event::object_start && depth != ENTRY_DEPTH) ||
                               (event == Event::value && depth <= ENTRY_DEPTH);
        if (misplaced) throw std::runtime_error("the text is not a list of keys and values");
        if (event != Event::object_end) return true;

        // A missing key reads as null, whose conversion to a string throws and fails the whole
        // text; a missing value gives a default Value.
        map.Set(parsed["k"].get<std::string>(), ValueOf(parsed["v"]));
        // Returning false drops the finished entry from the parsed list, which so stays empty.
        return false;
    };
    try {
        std::ignore = Json::parse(json, takeEntry);
    } catch (const std::exception& error) {
        return Fail(error.what());
    }
    return map;
}

}  // namespace

std::string Encode(const PreferenceMap& map, const Rijndael& cipher, std::string_view password) {
    // Compression has to come first, since encrypted bytes hardly shrink.
    const std::optional<Bytes> zipped = Zip::Compress(utils::Array::StringToBytes(WriteEntries(map)));
    const std::optional<Bytes> payload = zipped ? cipher.Encrypt(*zipped, password) : std::nullopt;
    return payload ? std::string(HEADER) + ToBase64(*payload) : std::string();
}

std::optional<PreferenceMap> Decode(std::string_view text, const Rijndael& cipher, std::string_view password) {
    // A text without the header, or the header alone, is turned down without a message.
    if (!text.starts_with(HEADER) || text == HEADER || !cipher.initialized()) return {};

    const std::optional<Bytes> payload = FromBase64(text.substr(HEADER.size()));
    if (!payload) return Fail("the text is not Base64");
    const std::optional<Bytes> zipped = cipher.Decrypt(*payload, password);
    if (!zipped) return Fail("the text cannot be decrypted");
    const std::optional<Bytes> units = Zip::Decompress(*zipped);
    if (!units) return {};
    const std::optional<std::string> json = utils::Array::BytesToString(*units);
    if (!json) return Fail("the text ends in half a character");
    return ReadEntries(*json);
}

}  // namespace ks::SavedText
