#pragma once

/// Lists the fields that templates may set. This one list drives loading, cloning and checking.
/// It goes in the public section of a component or of a plain record; docs/architecture.md has the field types.
#define AUTHORED_FIELDS(...)                               \
    template <class List>                                  \
    void ListAuthoredFields(List& list) {                  \
        list.Add(#__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__); \
    }

/// The same for a class whose base has authored fields of its own.
#define AUTHORED_FIELDS_AFTER(Base, ...)                   \
    template <class List>                                  \
    void ListAuthoredFields(List& list) {                  \
        Base::ListAuthoredFields(list);                    \
        list.Add(#__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__); \
    }

namespace engine {

class AuthoredValue;

}  // namespace engine
