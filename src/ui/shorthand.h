#pragma once

#include <optional>
#include <vector>

#include "engine/authoring/field_list.h"
#include "ui/inspector_pos.h"
#include "ui/styles.h"

namespace ui {

/// The one-line form in which every control is authored: a list of what to show (the heads), then x, y and any sizes,
/// then optionally an anchor, an order, a scale rule and a tint. docs/interface.md has the forms.
class Shorthand {
public:
    /// Reports a list with more heads or sizes than its control has a use for.
    Shorthand(const engine::AuthoredValue& list, std::size_t maxHeads, std::size_t maxSizes);

    std::size_t headCount() const { return m_headCount; }
    engine::AuthoredValue head(std::size_t index) const { return m_list[index]; }
    /// Leaves `field` as it is when there is no such head.
    template <class T>
    void ReadHead(std::size_t index, T& field) const {
        if (index < m_headCount) engine::Read(field, m_list[index]);
    }
    /// From whichever head names a member of the enumeration; answers how many did.
    template <class E>
    std::size_t ReadNamedHead(E& field) const {
        for (std::size_t i = 0; i < m_headCount; ++i) {
            if (const std::optional<E> member = engine::EnumFromName<E>(m_list[i].AsString())) {
                field = *member;
                return 1;
            }
        }
        return 0;
    }

    bool hasNumbers() const { return !m_numbers.empty(); }
    /// The numbers after x and y.
    int size(std::size_t index, int fallback = 0) const;

    // Each changes only what the list gives.
    void Place(InspectorPos& pos) const;
    void Resize(Style_Image& image) const;
    void Tint(engine::Color& color) const;

private:
    bool IsTint(std::size_t index) const;

    const engine::AuthoredValue& m_list;
    std::size_t m_headCount = 0;
    std::vector<int> m_numbers;
};

}  // namespace ui
