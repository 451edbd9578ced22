/*
 * Builds lettering and the signs that carry it out of flat polygons. Letters looks up each
 * character's strokes, GridPoint turns their keys into positions, and Stroke draws the bars in
 * whatever paint is current. Signboard, Chevrons and NeonBlade therefore set the ink just before
 * they call it. Signs face -z, so each layer on top moves a little further towards -z, and
 * BothWays repeats a drawing for the opposite side.
 */
#include "recipes/streets/parts/signs.h"

#include <map>

#include "bakery/oven.h"

namespace baker::streets {
namespace {

constexpr float LETTER_WIDTH = 0.55f, LETTER_ADVANCE = 0.85f;  // of the height
constexpr float PROUD = 0.02f;                                 // of ink over its board

/// Lines through the points of a grid that is numbered like a telephone's keys.
const std::map<char, std::string_view> STROKES = {
    {'A', "74269 46"}, {'B', "71256974 45"}, {'C', "3179"},   {'D', "7126871"}, {'E', "3179 45"},  {'F', "317 45"},
    {'G', "317965"},   {'H', "17 39 46"},    {'I', "28"},     {'J', "3974"},    {'K', "17 349"},   {'L', "179"},
    {'M', "71539"},    {'N', "7193"},        {'O', "13971"},  {'P', "71364"},   {'Q', "13971 59"}, {'R', "713649"},
    {'S', "314697"},   {'T', "13 28"},       {'U', "1793"},   {'V', "183"},     {'W', "17593"},    {'X', "19 37"},
    {'Y', "153 58"},   {'Z', "1379"},        {'0', "13971"},  {'1', "128"},     {'2', "136479"},   {'3', "1397 56"},
    {'4', "146 39"},   {'5', "314587"},      {'6', "317964"}, {'7', "138"},     {'8', "13971 46"}, {'9', "793146"},
    {'<', "349"},      {'>', "167"},         {'-', "46"},     {'+', "46 28"},   {' ', ""}};

/// The keys are laid out as on a phone's pad, three to a row.
vec2 GridPoint(char key) {
    // Accepts '1' to '9' only. '1' becomes (-0.275, 0.5) at the top left, '5' the centre and '9'
    // (0.275, -0.5), so a letter is one unit high.
    const int column = (key - '1') % 3, row = (key - '1') / 3;
    return {float(column - 1) * LETTER_WIDTH / 2, float(1 - row) / 2};
}

void Stroke(Mesh& mesh, vec2 from, vec2 to, float width) {
    const vec2 along = glm::normalize(to - from) * (width / 2), up(-along.y, along.x);
    // Both ends reach 0.4 of the width past their points, which closes the notch where two strokes
    // meet at an angle. The points must differ, or there is no direction to normalize.
    from -= along * 0.8f;
    to += along * 0.8f;
    mesh.polygon({{from + up, 0}, {to + up, 0}, {to - up, 0}, {from - up, 0}});
}

}  // namespace

float LettersWidth(std::string_view text, float height) { return float(text.size()) * LETTER_ADVANCE * height; }

void Letters(Mesh& mesh, std::string_view text, vec3 center, float height, float boldness) {
    // Moves to the centre of the first letter, which is half of all advances but one: three
    // letters of height 1 start 0.85 to the left. The text must not be empty, since substr(1)
    // would throw.
    center.x -= LettersWidth(text.substr(1), height) / 2;
    for (const char letter : text) {
        if (!STROKES.contains(letter)) Fail("signs have no letter '{}'", letter);
        // The scope ends with each turn of the loop, so `center` keeps counting in the caller's
        // units and not in letter heights.
        const auto place = mesh.at(center, vec3(0), vec3(height));
        const std::string_view keys = STROKES.at(letter);
        for (size_t i = 1; i < keys.size(); ++i) {
            // A space in the keys lifts the pen: "17 39 46" draws three separate bars for H. The
            // blank character has no keys, draws nothing and still advances.
            if (keys[i - 1] != ' ' && keys[i] != ' ')
                Stroke(mesh, GridPoint(keys[i - 1]), GridPoint(keys[i]), boldness);
        }
        center.x += LETTER_ADVANCE * height;
    }
}

void Stripes(Mesh& mesh, vec3 center, vec2 size, Paint first, Paint second) {
    constexpr float STRIPE = 0.3f;
    const auto place = mesh.at(center - vec3(size / 2.0f, 0));
    const int count = int(std::ceil((size.x + size.y) / STRIPE));
    // Gives the x of a stripe's edge at height y, slanted by 45 degrees and clamped to the panel.
    // Neighbouring stripes share their clamped corners, so the ends fill up without gaps. A panel
    // of 3 by 0.55 needs ceil(3.55 / 0.3) = 12 stripes.
    const auto x = [&](int edge, float y) { return std::clamp(float(edge) * STRIPE - size.y + y, 0.0f, size.x); };
    for (int i = 0; i < count; ++i) {
        mesh.paint(i % 2 ? second : first);
        mesh.polygon({{x(i, size.y), size.y, 0}, {x(i + 1, size.y), size.y, 0}, {x(i + 1, 0), 0, 0}, {x(i, 0), 0, 0}});
    }
}

void Signboard(Mesh& mesh, std::string_view text, vec3 center, vec2 size, Paint board, Paint ink) {
    mesh.paint(board).panel(center, size).paint(ink);
    // Width grows linearly with height, so the width at height 1 tells the largest height that
    // fits. "POLICE" on 1.7 by 0.46 could be 0.3 high by width, but the board's height limits it
    // to 0.267.
    Letters(mesh, text, center - vec3(0, 0, PROUD), std::min(size.y * 0.58f, size.x * 0.9f / LettersWidth(text, 1)));
}

void NeonBlade(Site& site, std::string_view text, Color neon) {
    constexpr float WIDTH = 1.15f, THICKNESS = 0.2f, ROW = 0.85f, TUBE = 0.07f;
    const float height = ROW * float(text.size()) + 0.45f;
    const vec3 middle(0, height / 2, -WIDTH / 2 - 0.35f);
    site.paint(0x2a2c38);
    for (const float y : {0.4f, height - 0.4f}) site.box({0, y, -0.2f}, {0.08f, 0.08f, 0.4f}, FRONT | BACK);

    const auto edgeOn = site.at(middle, {0, 90, 0});
    site.paint(Glowing(neon * 0.75f)).box(vec3(0), {WIDTH, height, THICKNESS});
    BothWays(site, [&] {
        const float face = -THICKNESS / 2 - PROUD;
        // The dark panel is smaller than the bright box by TUBE on every side, and the rim left
        // over looks like a neon tube.
        site.paint(Glowing(neon * 0.16f + 0x0c0a14)).panel({0, 0, face}, vec2(WIDTH, height) - 2 * TUBE);
        site.paint(Glowing(Mix(neon, 0xffffff, 0.45f)));
        for (size_t i = 0; i < text.size(); ++i) {
            // The first letter goes on top: with five letters the rows run from 1.7 down to -1.7.
            Letters(site, text.substr(i, 1), {0, (float(text.size() - 1) / 2 - float(i)) * ROW, face - PROUD}, 0.58f);
        }
    });
    site.lamp({1, -height / 2, 0}, neon * 1.3f, 7.5f);
    site.halo(vec3(0), neon.withAlpha(0.4f), height * 1.5f);
}

void Chevrons(Mesh& mesh, vec3 center, vec2 size, bool pointRight) {
    // At least one arrowhead, even on a board too narrow for it, because Letters needs some text.
    // A board of 3 by 1 gets int(4.28) = 4.
    const int count = std::max(1, int(size.x / (size.y * 0.7f)));
    mesh.paint(SOOT).panel(center, size).paint(Glowing(HAZARD_YELLOW));
    Letters(mesh, std::string(size_t(count), pointRight ? '>' : '<'), center - vec3(0, 0, PROUD), size.y * 0.66f,
            0.24f);
}

// The second call runs with the paint the first one left behind, so `draw` has to set its own
// paint before its first shape.
void BothWays(Mesh& mesh, const std::function<void()>& draw) {
    draw();
    const auto back = mesh.at(vec3(0), {0, 180, 0});
    draw();
}

}  // namespace baker::streets
