#pragma once

#include <optional>

#include "core/uid.h"
#include "engine/scene/component.h"

namespace ks {

/// The base of every catalogue template. Saves refer to a template by its identifier, so a shipped one never changes.
class PrefabUID : public engine::Component {
public:
    /// Authored as text: "m_ids": "00000001.000000ff.ffffffff.00000000".
    std::optional<UID> m_ids;
    AUTHORED_FIELDS(m_ids)

    /// Empty when none was authored.
    UID prefabUID() const { return m_ids.value_or(UID::EMPTY); }
    /// Gives a template its identifier, or takes it away with none, as a tool that writes templates does.
    void Editor_SetUID(std::optional<UID> uid) { m_ids = uid; }

    void OnCreate() override;
};

}  // namespace ks
