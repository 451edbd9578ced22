#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/prefab_uid.h"

namespace ks {

/// The catalogue's definition of something the runner wears, one item to a slot.
class FunItem : public PrefabUID {
public:
    enum class Type { Hat, Glass, Bracelets };

    Type _Type = Type::Hat;
    std::string _ItemID;  ///< Names the model, "FunItems/" + id, and the item in friends' equipment.
    AUTHORED_FIELDS_AFTER(PrefabUID, _Type, _ItemID)
};

}  // namespace ks

using KS_FunItem = ks::FunItem;

/// The model of a worn item: parts that hang on named points of the runner.
class FunItem : public engine::Component {
public:
    struct Item {
        std::string _PointName;
        engine::Ref<engine::GameObject> _Item;
        AUTHORED_FIELDS(_PointName, _Item)
    };
    using Parts = std::map<std::string, engine::Ref<engine::GameObject>>;

    std::vector<Item> _Items;
    AUTHORED_FIELDS(_Items)

    /// Dresses `owner`; null when the item has no model. The caller owns the result, the points own the parts.
    static FunItem* CreateFunItem(ks::FunItem* definition, engine::Transform* owner);

    ks::FunItem* param() const { return m_params.get(); }
    /// The placed parts by point name.
    Parts items() const { return m_items; }

private:
    void PlacePart(const Item& part, engine::Transform& owner);

    engine::Ref<ks::FunItem> m_params;
    Parts m_items;
};
