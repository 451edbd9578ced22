/*
 * Reads a control's one-line list into its parts. The constructor finds where the heads end and
 * collects the run of numbers after them; Place, Resize and Tint later apply these and the
 * remaining words to a control. The list is held by reference, so it must outlive the Shorthand.
 */
#include "ui/shorthand.h"

#include <algorithm>
#include <string_view>

namespace ui {
namespace {

/// By column and row, the names of a rectangle's corners, edges and centre.
std::optional<glm::ivec2> FindSpot(std::string_view name) {
    constexpr std::string_view SPOTS[] = {"TL", "T", "TR", "L", "C", "R", "BL", "B", "BR"};
    // An unknown name gives index 9, one past the table. "TR" is index 2, so column 2, row 0; "L"
    // is index 3, so column 0, row 1.
    const auto index = static_cast<int>(std::ranges::find(SPOTS, name) - SPOTS);
    return index < std::ssize(SPOTS) ? std::optional(glm::ivec2(index % 3, index / 3)) : std::nullopt;
}

/// "TR" puts the element's top right corner on the parent's; "TR/C" puts its centre there.
bool ReadAnchor(std::string_view text, InspectorPos& pos) {
    constexpr HAlign H_ALIGNS[3][3] = {{HAlign::Left, HAlign::Left_C, HAlign::Left_R},
                                       {HAlign::Center_L, HAlign::Center_C, HAlign::Center_R},
                                       {HAlign::Right_L, HAlign::Right_C, HAlign::Right}};
    constexpr VAlign V_ALIGNS[3][3] = {{VAlign::Top, VAlign::Top_C, VAlign::Top_B},
                                       {VAlign::Center_T, VAlign::Center_C, VAlign::Center_B},
                                       {VAlign::Bottom_T, VAlign::Bottom_C, VAlign::Bottom}};
    const std::size_t slash = text.find('/');
    const auto parent = FindSpot(text.substr(0, slash));
    // Without a slash the whole text names one spot, used for both sides. "TR/C" gives parent (2,
    // 0) and own (1, 1), hence Right_C and Top_C.
    const auto own = slash == std::string_view::npos ? parent : FindSpot(text.substr(slash + 1));
    if (!parent || !own) return false;
    pos._HAlign = H_ALIGNS[parent->x][own->x];
    pos._VAlign = V_ALIGNS[parent->y][own->y];
    return true;
}

}  // namespace

Shorthand::Shorthand(const engine::AuthoredValue& list, std::size_t maxHeads, std::size_t maxSizes) : m_list(list) {
    if (!list.isNull()) list.Expect(list.isArray(), "a list or an object");
    while (m_headCount < list.size() && !list[m_headCount].isNumber() && !IsTint(m_headCount)) ++m_headCount;
    // The loop relies on an index past the end not being a number.
    for (std::size_t i = m_headCount; list[i].isNumber(); ++i) engine::Read(m_numbers.emplace_back(), list[i]);

    if (m_headCount > maxHeads) list[maxHeads].Report("expected the x of a placement");
    // A single number is an x without a y. With maxSizes 2, lists of 0, 2, 3 or 4 numbers pass and
    // 5 are reported.
    if (m_numbers.size() == 1 || m_numbers.size() > 2 + maxSizes) {
        list.Report("expected x, y and at most " + std::to_string(maxSizes) + " sizes; an order follows the anchor");
    }
}

bool Shorthand::IsTint(std::size_t index) const {
    // The first item is never a tint, so a text to show may begin with '#'.
    return index > 0 && m_list[index].isString() && m_list[index].AsString().starts_with('#');
}

int Shorthand::size(std::size_t index, int fallback) const {
    return index + 2 < m_numbers.size() ? m_numbers[index + 2] : fallback;
}

void Shorthand::Place(InspectorPos& pos) const {
    if (m_numbers.size() < 2) return;
    pos._X = m_numbers[0];
    pos._Y = m_numbers[1];
    // In ["Play", 10, 20, "TR", 3] there is one head and two numbers, so the words start at index
    // 3: the anchor, then 3 as the order.
    for (std::size_t i = m_headCount + m_numbers.size(); i < m_list.size(); ++i) {
        const engine::AuthoredValue word = m_list[i];
        if (word.isNumber()) {
            engine::Read(pos._Order, word);
        } else if (const auto scale = engine::EnumFromName<SizeScale>(word.AsString())) {
            pos._Scale = *scale;
        } else if (!IsTint(i)) {
            // A word that is no scale rule, tint or anchor is reported here.
            word.Expect(ReadAnchor(word.AsString(), pos), "an anchor, a scale rule or a tint");
        }
    }
}

void Shorthand::Resize(Style_Image& image) const {
    // With one size given, the second is passed as 0.
    if (m_numbers.size() > 2) image = image.Sized(size(0), size(1));
}

void Shorthand::Tint(engine::Color& color) const {
    // The whole list is searched, as a tint may directly follow the heads with no numbers between.
    for (std::size_t i = 0; i < m_list.size(); ++i) {
        if (IsTint(i)) engine::Read(color, m_list[i]);
    }
}

}  // namespace ui
