/*
 * Gives classes a way to list their fields once and have them read from authored data, copied
 * between instances and remapped after cloning. A FieldList stores untyped addresses, each with a
 * table of functions made for the field's real type. The free templates Read and Remap choose at
 * compile time how to treat a type, and build a nested FieldList for a type that lists its own
 * fields. The two levels thus call each other down through records, lists and optionals until a
 * plain value is reached.
 */
#pragma once

#include <array>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/authoring/authored_value.h"
#include "engine/base/enum_names.h"
#include "engine/math/color.h"
#include "engine/math/curve.h"
#include "engine/math/geometry.h"
#include "engine/math/rotation.h"
#include "engine/scene/game_object.h"

namespace engine {

/// For each object and component of a subtree that is being cloned, its copy.
using CloneMap = std::unordered_map<const Tracked*, Tracked*>;

/// Reads a value of any authorable type; what is wrong is reported and leaves `field` as it was.
template <class T>
void Read(T& field, const AuthoredValue& value);

/// Points the references inside `field` that lead into a cloned subtree at their copies.
template <class T>
void Remap(T& field, const CloneMap& clones);

/// The authored fields of one instance, as its `AUTHORED_FIELDS` lists them.
class FieldList {
public:
    // An empty list can be filled with Add by hand, for fields that do not belong to one record.
    FieldList() = default;

    template <class Record>
    explicit FieldList(Record& record) {
        record.ListAuthoredFields(*this);
    }

    /// `names` is the comma-separated spelling of `fields`.
    template <class... T>
    void Add(std::string_view names, T&... fields) {
        // The views are stored without copying the text, and the addresses without owning the
        // fields. Both must outlive the list, so it suits short use on a living instance.
        m_names.push_back(names);
        (m_fields.push_back({&fields, &OPERATIONS<T>}), ...);
    }

    void Read(const AuthoredValue& object) const;
    /// `source` must list an instance of the same class.
    void CopyFrom(const FieldList& source) const;
    void Remap(const CloneMap& clones) const;

private:
    // What the list can do with a field once its type is forgotten. The void pointers must be
    // addresses of the type the table was made for; Add ensures this by taking both from the same
    // T.
    struct Operations {
        void (*read)(void* field, const AuthoredValue& value);
        void (*copy)(void* field, const void* source);
        void (*remap)(void* field, const CloneMap& clones);
    };

    struct Field {
        void* address;
        const Operations* operations;
    };

    // There is one constant table per field type, shared by the fields of that type, so a Field
    // costs two pointers. A type used in Add must be assignable and accepted by both engine::Read
    // and engine::Remap.
    template <class T>
    static constexpr Operations OPERATIONS{
        [](void* field, const AuthoredValue& value) { engine::Read(*static_cast<T*>(field), value); },
        [](void* field, const void* source) { *static_cast<T*>(field) = *static_cast<const T*>(source); },
        [](void* field, const CloneMap& clones) { engine::Remap(*static_cast<T*>(field), clones); }};

    const Field* Find(std::string_view name) const;

    // Holds one string per Add call, not one per field, while m_fields has one entry per field.
    // Find bridges the two by counting names.
    std::vector<std::string_view> m_names;
    std::vector<Field> m_fields;
};

namespace detail {

// A type counts as a record if it has a ListAuthoredFields that takes a FieldList; no base class
// is needed.
template <class T>
concept Record = requires(T& record, FieldList& list) {
    record.ListAuthoredFields(list);
};

// A record with this hook may also be written as something other than an object. A type that is no
// record is read through the hook alone.
template <class T>
concept HasShorthand = requires(T& field, const AuthoredValue& value) {
    field.ReadShorthand(value);
};

// Runs after a record has been read, from an object or a shorthand, and receives the same value,
// so it can check fields against each other and report at the right place.
template <class T>
concept HasAfterRead = requires(T& field, const AuthoredValue& value) {
    field.AfterRead(value);
};

// These overloads must be declared ahead of the Read template below. Argument-dependent lookup
// finds nothing for built-in types such as float, so a later declaration would not be seen there.
void ReadField(bool& field, const AuthoredValue& value);
void ReadField(int& field, const AuthoredValue& value);
void ReadField(std::int64_t& field, const AuthoredValue& value);
void ReadField(float& field, const AuthoredValue& value);
void ReadField(double& field, const AuthoredValue& value);
void ReadField(std::string& field, const AuthoredValue& value);
void ReadField(Vec2& field, const AuthoredValue& value);
void ReadField(Vec3& field, const AuthoredValue& value);
void ReadField(Vec4& field, const AuthoredValue& value);
void ReadField(Quat& field, const AuthoredValue& value);
void ReadField(Rect& field, const AuthoredValue& value);
void ReadField(Color& field, const AuthoredValue& value);
void ReadField(Curve& field, const AuthoredValue& value);

/// The object that a reference names; with "^", the nearest one upwards that `accepts`. Null is reported.
GameObject* ResolveObject(const AuthoredValue& value, bool (*accepts)(GameObject&));

template <class E>
requires std::is_enum_v<E>
void ReadField(E& field, const AuthoredValue& value) {
    if (!value.Expect(value.isString(), "the name of an enum member")) return;
    if (const std::optional<E> member = EnumFromName<E>(value.AsString())) {
        field = *member;
    } else {
        value.Report("unknown enum name \"" + value.AsString() + "\"");
    }
}

template <class T>
void ReadField(Ref<T>& field, const AuthoredValue& value) {
    // NOLINTNEXTLINE(bugprone-sizeof-expression): a deliberate test that the type is complete here
    static_assert(sizeof(T) > 0, "include the header of the class that this authored reference points at");
    if (value.isNull()) {
        field = nullptr;
    } else if constexpr (std::is_base_of_v<Asset, T>) {  // NOLINT(bugprone-branch-clone): they differ by type
        if (!value.Expect(value.isString(), "a resource path")) return;
        field = Resources::Load<T>(value.AsString());
        if (!field) value.Report("unknown resource \"" + value.AsString() + "\"");
    } else if constexpr (std::is_same_v<T, GameObject>) {
        // For a GameObject field "^" means the root above the owner: the nearest object upwards
        // that has no parent.
        field = ResolveObject(value, [](GameObject& object) { return !object.transform().parent(); });
    } else {
        GameObject* object = ResolveObject(value, [](GameObject& it) { return it.GetComponent<T>() != nullptr; });
        field = object ? object->GetComponent<T>() : nullptr;
        // "^" has already picked an object with the component, but a path or template may name one
        // without it, hence this second check.
        if (object && !field) value.Report("\"" + object->name() + "\" lacks the component that this field needs");
    }
}

template <class T>
void ReadField(std::vector<T>& field, const AuthoredValue& value) {
    if (!value.Expect(value.isArray(), "a list")) return;
    field.clear();
    for (std::size_t i = 0; i < value.size(); ++i) {
        // Elements start from their defaults, not from what the list held before. An element that
        // fails to read is still added, so later ones keep their positions.
        T element{};
        engine::Read(element, value[i]);
        field.push_back(std::move(element));
    }
}

template <class T, std::size_t N>
void ReadField(std::array<T, N>& field, const AuthoredValue& value) {
    if (!value.Expect(value.size() == N, "a list of " + std::to_string(N))) return;
    // Elements are read in place, so a record in the array keeps the values of fields that are not
    // written.
    for (std::size_t i = 0; i < N; ++i) engine::Read(field[i], value[i]);
}

template <class T>
void ReadField(std::optional<T>& field, const AuthoredValue& value) {
    if (value.isNull()) return field.reset();
    // emplace discards a value already present, so unwritten fields of a record return to their
    // defaults.
    engine::Read(field.emplace(), value);
}

template <class T>
constexpr bool IS_REF = false;
template <class T>
constexpr bool IS_REF<Ref<T>> = true;

}  // namespace detail

template <class T>
void Read(T& field, const AuthoredValue& value) {
    if constexpr (detail::Record<T>) {
        if constexpr (detail::HasShorthand<T>) {
            value.isObject() ? FieldList(field).Read(value) : field.ReadShorthand(value);
        } else {
            FieldList(field).Read(value);
        }
        // This stands outside the branch on the shorthand, so both ways of writing a record reach
        // it.
        if constexpr (detail::HasAfterRead<T>) field.AfterRead(value);
    } else if constexpr (detail::HasShorthand<T>) {
        field.ReadShorthand(value);
    } else {
        detail::ReadField(field, value);
    }
}

template <class T>
void Remap(T& field, const CloneMap& clones) {
    if constexpr (detail::IS_REF<T>) {
        // The map is keyed by the address of the Tracked base, so the pointer is converted before
        // the lookup. The second cast turns the copy back into the type of the reference. A target
        // outside the cloned subtree has no entry and stays shared with the original.
        const auto clone = clones.find(dynamic_cast<const Tracked*>(field.get()));
        if (clone != clones.end()) field = dynamic_cast<decltype(field.get())>(clone->second);
    } else if constexpr (detail::Record<T>) {
        // Records are tested before optionals and containers, so a record that also has begin or
        // has_value is still handled through its listed fields.
        FieldList(field).Remap(clones);
    } else if constexpr (requires { field.has_value(); }) {
        if (field) engine::Remap(*field, clones);
    } else if constexpr (requires { field.begin(); }) {
        // Elements that are no classes, such as the characters of a string or the floats of a
        // list, cannot hold references and are skipped.
        if constexpr (std::is_class_v<typename T::value_type>) {
            for (auto& element : field) engine::Remap(element, clones);
        }
    }
}

}  // namespace engine
