#pragma once

#include <string>
#include <vector>

#include "core/prefab_uid.h"
#include "engine/math/color.h"

namespace engine {
class Material;
}

namespace ks {

/// The look of a suit, "Suits/" + id: the runner's material and the things that hang on named points.
class SuitData : public engine::Component {
public:
    struct Item {
        std::string _PointName;
        engine::Ref<engine::GameObject> _Item;
        AUTHORED_FIELDS(_PointName, _Item)
    };

    engine::Ref<engine::Material> _Material;
    std::vector<Item> _Items;
    AUTHORED_FIELDS(_Material, _Items)
};

/// The catalogue's definition of a suit. Each class below is one kind, with one advantage.
class Suit : public PrefabUID {
public:
    enum class SuitType { Default, QuickReload, MegaHealth, Magnet, MegaReward, AdditionalHealth };

    std::string _SuitID;
    AUTHORED_FIELDS_AFTER(PrefabUID, _SuitID)

    virtual SuitType suitType() const { return SuitType::Default; }

    /// Null when the resource is missing.
    SuitData* LoadSuitData() const;
};

}  // namespace ks

using SuitData = ks::SuitData;

class Suit_Default : public ks::Suit {};

/// Reloads twice as fast.
class Suit_QuickReload : public ks::Suit {
public:
    SuitType suitType() const override { return SuitType::QuickReload; }
};

/// Doubles the lives.
class Suit_MegaHealth : public ks::Suit {
public:
    SuitType suitType() const override { return SuitType::MegaHealth; }
};

/// Pulls pickups to the runner, and glows while it does.
class Suit_Magnet : public ks::Suit {
public:
    float _Distance = 0;
    float _MagnetSpeed = 0;
    engine::Color _OffColor;
    engine::Color _OnColor;
    AUTHORED_FIELDS_AFTER(ks::Suit, _Distance, _MagnetSpeed, _OffColor, _OnColor)

    SuitType suitType() const override { return SuitType::Magnet; }
};

/// Doubles the money that a run pays.
class Suit_MegaReward : public ks::Suit {
public:
    SuitType suitType() const override { return SuitType::MegaReward; }
};

/// Gives one more life.
class Suit_AdditionalHealth : public ks::Suit {
public:
    SuitType suitType() const override { return SuitType::AdditionalHealth; }
};
