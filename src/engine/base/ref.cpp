#include "engine/base/ref.h"

#include <fmt/core.h>

#include <utility>
#include <vector>

#include "engine/base/log.h"

namespace engine {

// Plain arrays, because a Ref in a static may be read after every destructor has run. Unused pages cost nothing.
std::uint32_t detail::g_generations[MAX_TRACKED];

namespace {

std::uint32_t g_freeSlots[detail::MAX_TRACKED];
std::uint32_t g_freeCount = 0;
std::uint32_t g_slotsUsed = 1;  // slot 0 belongs to the null Ref

std::vector<std::unique_ptr<Tracked>>& Graveyard() {
    static auto* const graveyard = new std::vector<std::unique_ptr<Tracked>>;  // must outlive all other statics
    return *graveyard;
}

}  // namespace

void detail::FollowedNullRef(const char* where) { Fatal(fmt::format("followed a null reference in {}", where)); }

Tracked::Tracked() {
    if (g_freeCount == 0 && g_slotsUsed == detail::MAX_TRACKED) Fatal("too many objects are alive at once");
    m_lifetime.slot = g_freeCount > 0 ? g_freeSlots[--g_freeCount] : g_slotsUsed++;
    m_lifetime.generation = detail::g_generations[m_lifetime.slot];
}

void Tracked::MarkDead() {
    if (!alive()) return;
    ++detail::g_generations[m_lifetime.slot];
    g_freeSlots[g_freeCount++] = m_lifetime.slot;
}

void FreeAfterFrame(std::unique_ptr<Tracked> victim) {
    if (!victim) return;
    victim->MarkDead();
    Graveyard().push_back(std::move(victim));
}

void FreeTheDead() {
    // A destructor may bury more.
    while (!Graveyard().empty()) std::exchange(Graveyard(), {}).clear();
}

}  // namespace engine
