#pragma once

#include "engine/scene/component.h"

namespace ks {

/// On the root of a sector scene, whose children are the templates and their prepared data.
/// All sectors of a scenery have the same lanes.
class SectorPrefabs : public engine::Component {
public:
    int _LineCount = 0;
    float _LineDistance = 0;  ///< Metres between neighbouring lanes.
    AUTHORED_FIELDS(_LineCount, _LineDistance)
};

/// Marks an authored object, and does nothing.
class Empty : public engine::Component {};

}  // namespace ks
