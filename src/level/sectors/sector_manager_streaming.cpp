/*
 * Lays the street ahead of the runner and takes it away behind him, spreading the work over the
 * updates. ManualUpdate first changes sector if the camera has entered the next one and queues the
 * chains that are out of reach. Unless a sector was entered, it then removes a queued sector, or
 * else loads a new one, or else spawns. The objects come last, so they see the street as it now
 * stands.
 */
#include <algorithm>
#include <utility>

#include "level/sectors/sector_manager.h"

namespace ks {

namespace {

// The counter goes up before it is tested, so after a load at 0 the next two updates see 1 and 2,
// and the third may load again.
constexpr int UPDATES_BETWEEN_LOADS = 3;

}  // namespace

void SectorManager::ManualUpdate(float dt, engine::Vec3 cameraPos, engine::Vec3 cameraDir, float distance) {
    if (!m_initialized) return;
    UpdateProgress(distance);
    m_cameraPos = cameraPos;
    m_cameraDir = cameraDir;
    m_progressCorrection.Update(dt);
    ++m_framesFromLastSectorLoad;

    const bool entered = EnterNextSector();
    DropUnreachableChains();
    if (!entered && !RemoveQueuedSector() && !ExtendStreet()) SpawnAhead();
    UpdateObjects();
}

void SectorManager::BeginTurn(bool right) {
    if (m_initialized) m_onTurn = right ? Side::Right : Side::Left;
}

void SectorManager::TurnDone() {
    if (m_initialized) m_turnDone = true;
}

void SectorManager::SetShowFinishSectorInMeters(float distance) {
    if (distance < m_finishDistance) return;
    m_finishDistance = distance;
    m_showFinishSector = ShowFinishSector::InMeters;
}

void SectorManager::UpdateProgress(float distance) {
    if (distance <= m_currentDistance) return;
    m_currentDistance = distance;
    // At 250 of 1000 metres with a correction of 0.05 this gives 0.3. If the finish then moves out
    // to 2000, the quotient falls, but the maximum below keeps the progress at 0.3.
    const float progress = m_finishDistance > 0 ? distance / m_finishDistance + m_progressCorrection.Value() : 1;
    m_currentProgress = std::max(m_currentProgress, engine::Clamp01(progress));
}

bool SectorManager::EnterNextSector() {
    if (m_currentSector->bounds.Contains(m_cameraPos)) return false;
    for (const Side side : EXITS) {
        if (m_sectors[side].empty() || !m_sectors[side].front()->bounds.Contains(m_cameraPos)) continue;
        EnterChain(side);
        return true;
    }
    return false;
}

void SectorManager::EnterChain(Side entered) {
    m_onTurn = Side::None;
    // Taken out before the loop, which would otherwise queue the very chain that the runner has
    // entered.
    Chain ahead = std::exchange(m_sectors[entered], {});
    for (const Side side : SIDES) AddToDestroy(m_sectors[side]);

    m_sectors[Side::Down].push_back(std::move(m_currentSector));
    m_currentSector = std::move(ahead.front());
    // The first element is an empty pointer after the move above and must not become part of the
    // street ahead.
    ahead.erase(ahead.begin());
    m_sectors[Side::Up] = std::move(ahead);

    m_currentSector->ActivatePhysicObjects();
    m_lastSetcorsID.push_back(m_currentSector->sectorID);
    if (std::ssize(m_lastSetcorsID) > UNIQ_SECTOR_COUNT) m_lastSetcorsID.erase(m_lastSetcorsID.begin());
    if (m_showFinishSector == ShowFinishSector::InMeters) RebaseDistances();
}

/// Cut corners make the real run shorter than the street's axis.
void SectorManager::RebaseDistances() {
    m_currentSector->UpdateSectorDistances(m_currentDistance);
    float distance = m_currentSector->pointDistances[Side::Up];
    for (const auto& sector : m_sectors[Side::Up]) {
        sector->UpdateSectorDistances(distance);
        distance = sector->pointDistances[Side::Up];
    }
}

void SectorManager::DropUnreachableChains() {
    Chain& behind = m_sectors[Side::Down];
    if (!behind.empty()) {
        // Measured to the nearest point of the box, so a long sector is not dropped while its near
        // end is still close.
        const engine::Vec3 gap = behind.front()->bounds.ClosestPoint(m_cameraPos) - m_cameraPos;
        if (engine::LengthSquared(gap) >= m_unloadDistanceSq) AddToDestroy(behind);
    }

    if (!std::exchange(m_turnDone, false) || m_onTurn == Side::None) return;
    // On a left turn this queues the chains behind, ahead and to the right, and leaves the left
    // one.
    for (const Side side : {Side::Down, Side::Up, m_onTurn == Side::Left ? Side::Right : Side::Left}) {
        AddToDestroy(m_sectors[side]);
    }
}

void SectorManager::AddToDestroy(Chain& chain) {
    std::ranges::move(chain, std::back_inserter(m_sectorsToDestroy));
    chain.clear();
}

bool SectorManager::RemoveQueuedSector() {
    if (m_sectorsToDestroy.empty()) return false;
    std::unique_ptr<SectorDesc> oldest = std::move(m_sectorsToDestroy.front());
    m_sectorsToDestroy.erase(m_sectorsToDestroy.begin());
    DestroySector(std::move(oldest));
    return true;
}

bool SectorManager::ExtendStreet() {
    if (m_framesFromLastSectorLoad < UPDATES_BETWEEN_LOADS || m_forwardVisibleDistance <= 0) return false;
    if (!m_currentSector->points[sideAhead()]) return false;

    Chain& chain = m_sectors[sideAhead()];
    std::unique_ptr<SectorDesc> loaded;
    if (chain.empty()) {
        loaded = LoadSector(*m_currentSector, sideAhead(), chain);
    } else if (SectorDesc& last = *chain.back(); last.points[Side::Up]) {
        const bool endInSight = engine::Distance(last.ConnectionAt(Side::Up), m_cameraPos) <= m_forwardVisibleDistance;
        if (endInSight) loaded = LoadSector(last, Side::Up, chain);
    }
    // A load that fails does not reset the counter, so the next update may try again.
    if (!loaded) return false;

    chain.push_back(std::move(loaded));
    m_framesFromLastSectorLoad = 0;
    return true;
}

}  // namespace ks
