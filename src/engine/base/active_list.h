#pragma once

#include <algorithm>
#include <vector>

namespace engine {

/// The members of a system in the order they joined, typically from `OnEnable` until `OnDisable`.
/// Members may join and leave during `ForEach`; those that join are first visited by the next walk.
template <class T>
class ActiveList {
public:
    void Add(T* member) { m_members.push_back(member); }

    void Remove(T* member) {
        const auto found = std::find(m_members.rbegin(), m_members.rend(), member);
        if (found == m_members.rend()) return;
        *found = nullptr;
        m_hasGaps = true;
    }

    template <class Visit>
    void ForEach(Visit&& visit) {
        if (m_hasGaps && m_walks == 0) {
            std::erase(m_members, nullptr);
            m_hasGaps = false;
        }
        ++m_walks;
        for (std::size_t i = 0, count = m_members.size(); i < count; ++i) {
            if (T* member = m_members[i]) visit(*member);
        }
        --m_walks;
    }

private:
    std::vector<T*> m_members;
    int m_walks = 0;
    bool m_hasGaps = false;
};

}  // namespace engine
