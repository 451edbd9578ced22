#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "actors/zombie/enemy_manager.h"
#include "level/sectors/sector_container.h"
#include "level/sectors/sector_manager.h"
#include "level/track/track_follower.h"
#include "support/game_harness.h"

namespace test {

class DummyTarget;

struct Scenery {
    std::string name;
    std::string scene;

    friend std::ostream& operator<<(std::ostream& out, const Scenery& scenery) { return out << scenery.name; }
};

/// Every scenery that a level can name.
const std::vector<Scenery>& AllSceneries();

/// Loads a sector scene and answers its root, prepared as for a run.
engine::GameObject& LoadSectorScene(GameHarness& game, const Scenery& scenery);

/// A scenery's real street under a real sector manager, with a ghost in place of the runner: it follows the track
/// through everything, and turns where it must, or by chance where it can. The services must be started.
class Street {
public:
    static constexpr float SPEED = 9;

    explicit Street(GameHarness& game, const Scenery& scenery = AllSceneries().front());
    ~Street() { manager().Destroy(); }

    /// Builds the street from `data` and `container`, and clears the scene as the application does.
    /// `setGoal` runs before the first sectors are laid.
    void Start(const std::function<void()>& setGoal = {});
    void Restart();
    void Step();
    void RunTo(float meters);
    /// False if `done` does not hold within that many metres.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& done, float meters);
    /// Leaves the container only the pieces that `keep` accepts, and the finish.
    void KeepPieces(const std::function<bool(const std::string& name)>& keep);
    /// Has that piece drawn whenever it may be.
    void Favour(const std::string& piece);

    ks::SectorManager& manager() { return *m_manager; }
    /// The copies that stand on the street, the start among them.
    std::vector<ks::Sector*> placed() const;
    /// Null in a gap.
    ks::SectorDesc* sectorAt(engine::Vec3 point) const;
    engine::Vec3 position() const { return follower.CurrentPosition(); }

    engine::Ref<engine::GameObject> root;
    engine::Ref<ks::SectorContainer> container;
    ks::SectorManager::InitData data;
    ks::EnemyManager enemies;
    ks::TrackFollower follower;
    float distance = 0;
    bool steers = true;

private:
    void PlaceRunner();
    void Steer();
    void UpdateManager(float dt);

    GameHarness& m_game;
    std::unique_ptr<ks::SectorManager> m_manager;
    engine::Ref<DummyTarget> m_target;
    ks::LevelTrackPoint::Ptr m_decidedAt;
    bool m_onArc = false;
};

}  // namespace test
