/*
 * Spoils a text in one to three rounds, each drawn by Mutate and each working on what the round
 * before left behind. Half of the draws go to edits that know nothing of the format, the other
 * half to a change of one JSON value, which falls back to flipped bits where the text can't be
 * parsed. Each choice is drawn from the one generator in Mutator, so an added, dropped or
 * reordered draw changes what a given seed produces from there on.
 */
#include "support/mutator.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace test {
namespace {

using Json = nlohmann::ordered_json;

// These sit at and just past the edges of number types: 2147483648 is one more than a signed
// 32-bit integer holds, 18446744073709551616 one more than an unsigned 64-bit one, and 1e999 is
// too large for a double.
constexpr std::string_view HUGE_NUMBERS[] = {"2147483648",
                                             "-2147483649",
                                             "9223372036854775808",
                                             "-9223372036854775809",
                                             "18446744073709551616",
                                             "1e308",
                                             "-1e308",
                                             "1e999",
                                             "4294967295",
                                             "0.0000001",
                                             "-1",
                                             "0",
                                             "99999999999999999999999999999"};

/// Deep enough to break a recursive reader that sets no limit, short enough to keep a case fast.
constexpr int DEEP_NEST = 20'000;
constexpr std::size_t LONG_TEXT = 100'000;

// An earlier round of the same Mutate may have put in a nest of DEEP_NEST levels, and the parsed
// tree is walked by recursion, so ChangeJsonValue turns such a text away before it parses it.
constexpr int MOST_DEPTH_TO_WALK = 200;

/// How deep the brackets of a text go, outside its strings.
int NestingDepth(std::string_view text) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the escaped character, so the quote in \" doesn't end the string and the
            // brackets after it aren't counted.
            if (c == '\\') ++i;
            inString = c != '"';
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

/// Every node of a JSON value, so that one can be picked.
void CollectNodes(Json& node, std::vector<Json*>& nodes) {
    // The node itself goes in before its children, so the list holds at least the root and Below
    // gets a limit above zero. The pointers hold as long as the tree isn't changed.
    nodes.push_back(&node);
    if (node.is_structured()) {
        for (Json& child : node) CollectNodes(child, nodes);
    }
}

}  // namespace

std::string Mutator::Mutate(std::string_view original) {
    std::string text(original);
    for (int count = 1 + Below(3), done = 0; done < count; ++done) {
        switch (Below(8)) {
            case 0: FlipBits(text); break;
            case 1: Cut(text); break;
            case 2: Splice(text); break;
            case 3: ChangeNumber(text); break;
            default:
                if (!ChangeJsonValue(text)) FlipBits(text);
        }
    }
    return text;
}

void Mutator::FlipBits(std::string& text) {
    // Anywhere gives 0 for an empty text, where there is no character to change.
    if (text.empty()) return;
    for (int flips = 1 + Below(4); flips > 0; --flips) text[Anywhere(text)] ^= static_cast<char>(1 << Below(8));
}

// Anywhere stays below the size, so at least the last character goes, and a draw of 0 leaves
// nothing.
void Mutator::Cut(std::string& text) { text.resize(Anywhere(text)); }

void Mutator::Splice(std::string& text) {
    const std::size_t from = Anywhere(text);
    // The piece is a copy of up to 199 characters, so it may overlap the place it is written to;
    // substr and replace both stop at the end of the text.
    const std::string piece = text.substr(from, static_cast<std::size_t>(Below(200)));
    const std::size_t to = Anywhere(text);
    text.replace(to, static_cast<std::size_t>(Below(2) * Below(50)), piece);
}

void Mutator::ChangeNumber(std::string& text) {
    const std::size_t start = text.find_first_of("0123456789", Anywhere(text));
    if (start == std::string::npos) return;
    // A sign or an exponent stays in place: in "-12.5e3" the part "12.5" is replaced. A search
    // that starts inside a number replaces the rest of its digits.
    const std::size_t end = text.find_first_not_of("0123456789.", start);
    text.replace(start, end == std::string::npos ? std::string::npos : end - start,
                 HUGE_NUMBERS[Below(std::ssize(HUGE_NUMBERS))]);
}

bool Mutator::ChangeJsonValue(std::string& text) {
    // A deep nest would cost this walk the stack that it is meant to cost the game's readers.
    if (NestingDepth(text) > MOST_DEPTH_TO_WALK) return false;
    // With exceptions turned off, a text that is no JSON comes back as a discarded value.
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded()) return false;
    std::vector<Json*> nodes;
    CollectNodes(json, nodes);
    Json& victim = *nodes[static_cast<std::size_t>(Below(std::ssize(nodes)))];

    switch (Below(9)) {
        case 0: victim = nullptr; break;
        case 1: victim = Below(2) == 1; break;
        case 2: victim = std::string(HUGE_NUMBERS[Below(std::ssize(HUGE_NUMBERS))]); break;
        case 3: victim = Json::parse(HUGE_NUMBERS[Below(std::ssize(HUGE_NUMBERS))], nullptr, false); break;
        case 4: victim = Json::array({victim, victim}); break;
        case 5: victim = Json::object({{"x", victim}}); break;
        case 6: victim = std::string(LONG_TEXT, 'W'); break;
        case 7:
            if (victim.is_structured() && !victim.empty()) victim.erase(victim.begin());
            break;
        default: {
            // A nest is written as text: building it as a value would recurse as deeply in the library.
            const std::string marker = "\"@nest@\"";
            // The marker holds the place of the nest while the tree is written out; its quotes are
            // part of the search, so the nest replaces the whole string.
            victim = "@nest@";
            text = json.dump(-1, ' ', false, Json::error_handler_t::replace);
            const bool arrays = Below(2) == 0;
            std::string nest(DEEP_NEST, arrays ? '[' : '{');
            if (!arrays) {
                nest.clear();
                // Three levels would read {"a":{"a":{"a":1}}}, which is still valid JSON.
                for (int level = 0; level < DEEP_NEST; ++level) nest += "{\"a\":";
            }
            nest += "1" + std::string(DEEP_NEST, arrays ? ']' : '}');
            text.replace(text.find(marker), marker.size(), nest);
            return true;
        }
    }
    // The replace handler writes a substitute character for bytes that aren't UTF-8, where the
    // default one would throw.
    text = json.dump(-1, ' ', false, Json::error_handler_t::replace);
    return true;
}

}  // namespace test
