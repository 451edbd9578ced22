/*
 * Passes the calls of a run on to `_GeneratedLevel`, and hands out its sector manager only after
 * `Init` has been forwarded.
 */
#include "level/level_desc.h"

#include "level/generated_level_base.h"
#include "level/sector_manager_interface.h"

void LevelDesc::Init() {
    if (!_GeneratedLevel) return;
    _GeneratedLevel->Init();
    m_initialized = true;
}

void LevelDesc::Restart() {
    if (_GeneratedLevel) _GeneratedLevel->Restart();
}

void LevelDesc::ManualDestroy() {
    if (_GeneratedLevel) _GeneratedLevel->ManualDestroy();
}

void LevelDesc::ManualUpdate() {
    if (_GeneratedLevel) _GeneratedLevel->ManualUpdate();
}

void LevelDesc::OnAppPause() {
    if (_GeneratedLevel) _GeneratedLevel->OnAppPause();
}

ks::ISectorManager* LevelDesc::sectorManager() const {
    // `ManualDestroy` leaves the flag set, but `GeneratedLevel` drops its manager there, so the
    // light probe calls below then get null and do nothing.
    return m_initialized && _GeneratedLevel ? _GeneratedLevel->sectorManager() : nullptr;
}

void LevelDesc::AddLightProbeObject(engine::GameObject* object, bool autoDestroy) {
    if (ks::ISectorManager* sectors = sectorManager()) sectors->AddLightProbeObject(object, autoDestroy);
}

void LevelDesc::RemoveLightProbeObject(engine::GameObject* object) {
    if (ks::ISectorManager* sectors = sectorManager()) sectors->RemoveLightProbeObject(object);
}
