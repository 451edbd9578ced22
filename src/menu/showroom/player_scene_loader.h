#pragma once

#include <string>
#include <vector>

#include "menu/showroom/turntable.h"
#include "ui/layer.h"

class Player;

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace ks {
class FunItem;
class Grenade;
class Level;
class Suit;
class WeaponState;
}  // namespace ks

namespace ui {

/// Shows the runner beside a screen: loads a showroom scene, dresses its model and lets a finger turn him. A screen or
/// a widget owns it, and the showroom goes with it. Only one is shown at a time: a new one removes the others.
class PlayerSceneLoader {
public:
    PlayerSceneLoader() = default;
    PlayerSceneLoader(const PlayerSceneLoader&) = delete;
    PlayerSceneLoader& operator=(const PlayerSceneLoader&) = delete;
    ~PlayerSceneLoader() { ManualDestroy(); }

    /// The model wears what the profile has equipped and what `level`, if any, lends. With `doNotInitPlayer` the stage
    /// stays empty until `ResetPlayer`. Once only, and nothing happens for an empty name.
    void Init(const std::string& sceneName, const ks::Level* level = nullptr, bool doNotInitPlayer = false);
    /// Drags that start in `rect`, which is in the layer's pixels, turn the model. Once only, after `Init`.
    void EnableManipulating(const Rect& rect, Layer* layer);
    void ManualUpdate();
    void ManualDestroy();

    bool loaded() const { return m_playerObject; }
    /// Null while none is shown.
    Player* player() const;
    void setVisible(bool visible);
    /// Shows the model so many screen pixels to the right of and above its authored place.
    void SetPlayerPos(int x, int y);
    /// Shows a new model in this gear. Only with `doNotInitPlayer`, once loaded.
    void ResetPlayer(ks::Suit* suit, const ks::WeaponState& weaponState, const std::vector<ks::FunItem*>& funItems,
                     ks::Grenade* grenade, int grenadeCount, int firstAidKitCount);
    void AbortRotation() { m_turntable.Stop(); }

private:
    engine::GameObject* FindNewShowroom() const;
    void TryLoadPlayer();
    void TakePlayer(Player& player);
    void TakeCamera();

    std::string m_sceneName;  // empty before Init and after ManualDestroy
    Ref<const ks::Level> m_level;
    bool m_doNotInitPlayer = false;
    bool m_loading = false;
    Ref<engine::GameObject> m_startExistPlayerObject;
    Ref<engine::GameObject> m_playerObject;
    Ref<engine::Camera> m_playerCamera;
    engine::Vec3 m_playerCameraInitialPos;
    Ref<Player> m_player;
    Ref<Player> m_initialPlayer;
    Turntable m_turntable;
    Ref<EventTransmitter> m_touches;
};

}  // namespace ui
