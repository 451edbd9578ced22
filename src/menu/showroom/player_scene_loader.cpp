/*
 * Loads a showroom scene additively, finds it by its tag, and takes over its player model and
 * camera. Init starts the load and ManualUpdate polls until the showroom appears, then turns the
 * model by the turntable's angle. The model is either dressed at once from the profile or kept
 * hidden as a template that ResetPlayer clones. Moving the model on screen is done by shifting the
 * camera the other way.
 */
#include "menu/showroom/player_scene_loader.h"

#include "account/account.h"
#include "actors/player/player.h"
#include "actors/player/player_inventory.h"
#include "core/app.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "level/level.h"

namespace ui {
namespace {

using engine::Camera;
using engine::GameObject;
using engine::Scene;
using engine::Vec3;

constexpr const char* SHOWROOM_TAG = "ui_player";

void SwitchOffCameras(const Player& player) {
    for (Camera* camera : player.GetComponentsInChildren<Camera>(true)) camera->setEnabled(false);
}

void Dress(Player& player, const Player::EquippedItems& gear, int grenadeCount, int firstAidKitCount) {
    player.Init(gear.weaponState, gear.grenade, gear.suit, gear.funItems, 0);
    player.Inventory().Reset(0, 0, grenadeCount, firstAidKitCount, 0);
    player.EnableShowroomMode(true);
}

void DestroyWithPlayer(GameObject* object) {
    if (!object) return;
    // The player is torn down through its own ManualDestroy before its object goes.
    if (auto* player = object->GetComponentInChildren<Player>()) player->ManualDestroy();
    engine::DestroyNow(object);
}

}  // namespace

void PlayerSceneLoader::Init(const std::string& sceneName, const ks::Level* level, bool doNotInitPlayer) {
    if (sceneName.empty() || !m_sceneName.empty()) return;
    m_sceneName = sceneName;
    m_level = level;
    m_doNotInitPlayer = doNotInitPlayer;
    // Has to be noted before the load starts: the new showroom bears the same tag and is
    // recognised by not being this object.
    m_startExistPlayerObject = Scene::FindWithTag(SHOWROOM_TAG);
    m_loading = Scene::LoadAdditive(sceneName);
}

void PlayerSceneLoader::EnableManipulating(const Rect& rect, Layer* layer) {
    if (m_sceneName.empty() || !layer || m_touches) return;
    m_touches = layer->CreateEventTransmitter({
        .onTouchBeginDelegate =
            [this, rect](int x, int y) {
                const bool inside = rect.Contains(engine::Vec2(x, y));
                if (inside) m_turntable.Grab(x);
                // A touch outside the rectangle is reported as not taken, and the turntable stays
                // as it was.
                return inside;
            },
        .onTouchMoveDelegate = [this, layer](int x,
                                             int) { return m_turntable.Drag(x, layer->currentTouchDeltaTime()); },
        .onTouchEndDelegate = [this](int, int) { return m_turntable.Release(); },
        .onTouchAbortDelegate = [this](int, int) { return m_turntable.Stop(); },
    });
}

void PlayerSceneLoader::ManualUpdate() {
    if (m_loading) TryLoadPlayer();
    // Runs on real time, not on game time, and before the angle is applied below, so the model
    // shows this update's angle.
    m_turntable.Coast(App::realDeltaTime());
    if (!m_player) return;
    m_player->transform().setLocalRotation(engine::AngleAxis(m_turntable.angle(), engine::UP));
    m_player->UpdateSuit();
}

void PlayerSceneLoader::ManualDestroy() {
    // The touch delegates hold a pointer to this loader, so they are switched off before it goes
    // away.
    if (m_touches) m_touches->setEnabled(false);
    // A showroom that came after its owner had gone would stand in front of every later screen.
    if (std::exchange(m_loading, false) && !Scene::CancelLoad(m_sceneName)) engine::DestroyNow(FindNewShowroom());
    // Null if the showroom was not loaded yet, which the helper accepts.
    DestroyWithPlayer(m_playerObject);
    m_sceneName.clear();
}

Player* PlayerSceneLoader::player() const { return m_player; }

void PlayerSceneLoader::setVisible(bool visible) {
    if (m_playerCamera) m_playerCamera->setEnabled(visible);
}

void PlayerSceneLoader::SetPlayerPos(int x, int y) {
    if (!m_playerCamera || !m_player) return;
    const Camera& camera = *m_playerCamera;
    const float depth = camera._Orthographic ? 0 : m_player->transform().position().z - m_playerCameraInitialPos.z;
    // The difference between two points seen by the same camera does not depend on where the
    // camera stands now. Taken from the initial position, repeated calls therefore do not add up.
    const Vec3 offset = camera.ScreenToWorldPoint(Vec3(x, y, depth)) - camera.ScreenToWorldPoint({});
    // If an orthographic camera turns 100 pixels into 0.5 units, x = 100 moves it 0.5 to the left
    // and the model appears 100 pixels further right.
    Vec3 position = m_playerCameraInitialPos - offset;
    // Keeps a perspective camera at its distance, so the model does not change size.
    if (!camera._Orthographic) position.z = m_playerCameraInitialPos.z;
    camera.transform().setPosition(position);
}

void PlayerSceneLoader::ResetPlayer(ks::Suit* suit, const ks::WeaponState& weaponState,
                                    const std::vector<ks::FunItem*>& funItems, ks::Grenade* grenade, int grenadeCount,
                                    int firstAidKitCount) {
    // Set by TakePlayer with doNotInitPlayer alone, so before loading and in the other mode this
    // does nothing.
    if (!m_initialPlayer) return;
    if (m_player) DestroyWithPlayer(&m_player->gameObject());
    // Each outfit starts from the undressed template. The turntable is not reset, so the next
    // ManualUpdate gives the new model the angle of the last one.
    m_player = &engine::Instantiate(*m_initialPlayer);
    m_player->transform().SetParent(m_initialPlayer->transform().parent());
    // The template was deactivated, so its clone has to be switched on.
    m_player->gameObject().SetActive(true);
    Dress(*m_player, {weaponState, grenade, suit, funItems}, grenadeCount, firstAidKitCount);
    SwitchOffCameras(*m_player);
}

GameObject* PlayerSceneLoader::FindNewShowroom() const {
    for (GameObject* showroom : Scene::FindAllWithTag(SHOWROOM_TAG)) {
        if (showroom != m_startExistPlayerObject.get()) return showroom;
    }
    return nullptr;
}

void PlayerSceneLoader::TryLoadPlayer() {
    m_playerObject = FindNewShowroom();
    // The scene has not arrived yet; m_loading stays true and the next update looks again.
    if (!m_playerObject) return;
    m_loading = false;
    for (GameObject* other : Scene::FindAllWithTag(SHOWROOM_TAG)) {
        // This also removes the showroom that stood there before Init.
        if (other != m_playerObject.get()) DestroyWithPlayer(other);
    }
    // Must come before TakeCamera: it switches off the cameras inside the player, so that the
    // first enabled one left belongs to the scene.
    if (auto* player = m_playerObject->GetComponentInChildren<Player>()) TakePlayer(*player);
    TakeCamera();
}

void PlayerSceneLoader::TakePlayer(Player& player) {
    // Starts from the model's authored heading, so it does not jump when ManualUpdate first sets
    // the rotation.
    m_turntable = Turntable(engine::EulerAngles(player.transform().localRotation()).y);
    SwitchOffCameras(player);
    if (m_doNotInitPlayer) {
        m_initialPlayer = &player;
        player.gameObject().SetActive(false);
        return;
    }
    m_player = &player;
    const Player::EquippedItems gear = Player::GetEquippedItems(m_level);
    // Without a grenade in the gear the count is 0, whatever the profile holds.
    Dress(player, gear, gear.grenade ? App::account().equippedGrenade().count() : 0, App::account().firstAidKit());
}

void PlayerSceneLoader::TakeCamera() {
    for (Camera* camera : m_playerObject->GetComponentsInChildren<Camera>()) {
        if (!camera->enabled()) continue;
        m_playerCamera = camera;
        m_playerCameraInitialPos = camera->transform().position();
        return;
    }
}

}  // namespace ui
