/*
 * Turns authored layer and tag names into numbers, masks and yes-or-no answers. The name lists are
 * read from a JSON file at the first lookup and kept from then on.
 */
#include "engine/scene/layers.h"

#include "engine/authoring/field_list.h"

namespace engine {
namespace {

struct Names {
    std::vector<std::string> layers;
    std::vector<std::string> tags;
    AUTHORED_FIELDS(layers, tags)

    void AfterRead(const AuthoredValue& value) {
        // Cuts the list to 32 names, so that LayerNumber stays within 0 to 31. A layer 32 would
        // wrap round to bit 0 in LayerMask::Of.
        if (!value.Expect(layers.size() <= LAYER_COUNT, "at most 32 layers")) layers.resize(LAYER_COUNT);
    }
};

const Names& TheNames() {
    static const Names names = [] {
        Names read;
        ReadAuthoredFile(Resources::Locate("Engine/Layers", {".json"}).value_or("content/Engine/Layers.json"),
                         [&read](const AuthoredValue& value) { Read(read, value); });
        return read;
    }();
    return names;
}

}  // namespace

int LayerNumber(std::string_view name) {
    const std::vector<std::string>& layers = TheNames().layers;
    const auto found = std::ranges::find(layers, name);
    return found == layers.end() ? -1 : static_cast<int>(found - layers.begin());
}

bool IsKnownTag(std::string_view tag) { return std::ranges::count(TheNames().tags, tag) > 0; }

void LayerMask::ReadShorthand(const AuthoredValue& value) {
    if (value.isString() && value.AsString() == "all") {
        *this = ALL_LAYERS;
        return;
    }
    if (!value.Expect(value.isArray(), "a list of layer names or \"all\"")) return;
    // Cleared only once the value proved to be a list, so a wrong kind of value leaves the mask as
    // it was. Layers 0 and 3 give 1 | 8 = 9.
    bits = 0;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const int layer = LayerNumber(value[i].AsString());
        if (value[i].Expect(layer >= 0, "the name of a layer")) bits |= Of(layer);
    }
}

}  // namespace engine
