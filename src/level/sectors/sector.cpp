/*
 * Links the edges of neighbouring sectors and gives each kind of sector its sides. Init turns
 * authored references into points, which PointAt hands out. A link is held by both connection
 * points, so Join and Unjoin change the two together.
 */
#include "level/sectors/sector.h"

#include <utility>

#include "core/ksi_app.h"
#include "engine/scene/game_object.h"

namespace ks {

engine::Vec3 SectorConnectionPoint::position() const { return transform().position(); }

void SectorConnectionPoint::Join(SectorConnectionPoint& neighbour) {
    // Old links go first: if A was joined to B and now joins C, B loses its pointer to A and shows
    // its cover.
    Unjoin();
    neighbour.Unjoin();
    m_neighbour = &neighbour;
    neighbour.m_neighbour = this;
    SetJoined(true);
    neighbour.SetJoined(true);
}

void SectorConnectionPoint::Unjoin() {
    // Without a neighbour only the own cover is shown, so a repeated call changes nothing.
    if (SectorConnectionPoint* neighbour = std::exchange(m_neighbour, nullptr)) {
        neighbour->m_neighbour = nullptr;
        neighbour->SetJoined(false);
    }
    SetJoined(false);
}

void SectorConnectionPoint::SetJoined(bool joined) const {
    if (_Cover) _Cover->SetActive(!joined);
}

// The pointer leads into this sector, so it must not be kept beyond the sector's life or another
// Init.
const Sector::Point* Sector::PointAt(Side side) const { return m_points[side] ? &*m_points[side] : nullptr; }

std::optional<Sector::Point> Sector::CreatePointFromInspector(const Sector_InspectorPoint& ip) {
    if (ip.connectionPoint && ip.trackPoint) return Point{ip.connectionPoint, ip.trackPoint};
    ksi::App::Error("unable to create sector point ");
    return std::nullopt;
}

void Sector_Street::Init() {
    InitPoint(Side::Down, _Points.Down);
    InitPoint(Side::Up, _Points.Up);
}

void Sector_LeftTurn::Init() {
    InitPoint(Side::Down, _Points.Down);
    InitPoint(Side::Left, _Points.Left);
}

void Sector_RightTurn::Init() {
    InitPoint(Side::Down, _Points.Down);
    InitPoint(Side::Right, _Points.Right);
}

void Sector_Crossroads::Init() {
    InitPoint(Side::Down, _Points.Down);
    InitPoint(Side::Up, _Points.Up);
    InitPoint(Side::Left, _Points.Left);
    InitPoint(Side::Right, _Points.Right);
}

void Sector_TJunction::Init() {
    InitPoint(Side::Down, _Points.Down);
    InitPoint(Side::Left, _Points.Left);
    InitPoint(Side::Right, _Points.Right);
}

// Sides not set here stay empty, so PointAt gives null for them.
void Sector_Finish::Init() { InitPoint(Side::Down, _Points.Down); }

engine::Vec3 Sector_Finish::CameraFinishPoint() const {
    return _CameraFinishPoint ? _CameraFinishPoint->transform().position() : engine::Vec3();
}

}  // namespace ks
