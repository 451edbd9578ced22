#pragma once

#include "core/uid.h"

namespace ks {

/// How many grenades of one kind the player owns.
class GrenadeState {
public:
    static const GrenadeState EMPTY;

    GrenadeState() = default;
    GrenadeState(const UID& uid, int count) : m_uid(uid), m_count(count) {}

    const UID& uid() const { return m_uid; }
    int count() const { return m_count; }
    void SetGrenadeCount(int count) { m_count = count; }

private:
    UID m_uid;
    int m_count = 0;
};

inline const GrenadeState GrenadeState::EMPTY;

/// A suit that the player owns.
class SuitState {
public:
    SuitState() = default;
    explicit SuitState(const UID& uid) : m_uid(uid) {}

    const UID& uid() const { return m_uid; }

private:
    UID m_uid;
};

}  // namespace ks
