#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace engine {

namespace detail {

/// A slot of the table of the living, and the generation that slot had while its holder lived.
struct Lifetime {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool running() const;
    bool operator==(const Lifetime&) const = default;
};

constexpr std::uint32_t MAX_TRACKED = 1U << 20U;
extern std::uint32_t g_generations[MAX_TRACKED];
inline bool Lifetime::running() const { return g_generations[slot] == generation; }

[[noreturn]] void FollowedNullRef(const char* where);

}  // namespace detail

/// The base of anything a `Ref` can point at: scene objects, assets, interface layers and controls.
/// It is alive from construction until `MarkDead` or its destructor. Main thread only.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked() { MarkDead(); }

    bool alive() const { return m_lifetime.running(); }

    /// From now on every `Ref` to this reads as null. For the owner to call.
    void MarkDead();

private:
    template <class T>
    friend class Ref;

    detail::Lifetime m_lifetime;
};

/// Marks `victim` dead and keeps its memory until the frame is over, so its own methods may still be running.
void FreeAfterFrame(std::unique_ptr<Tracked> victim);

/// Frees what `FreeAfterFrame` kept. The frame loop's last step.
void FreeTheDead();

/// A weak handle that reads as null once its target is destroyed. Following a null one stops with a message.
/// `T` may be only declared, and may be an interface that a `Tracked` class implements.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* target) : m_target(target) {
        if (target) m_lifetime = dynamic_cast<const Tracked&>(*target).m_lifetime;
    }

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : m_target(other.get()), m_lifetime(other.m_lifetime) {}

    T* get() const { return m_lifetime.running() ? m_target : nullptr; }
    operator T*() const { return get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        T* target = get();
        if (!target) detail::FollowedNullRef(__PRETTY_FUNCTION__);
        return target;
    }

private:
    template <class U>
    friend class Ref;

    T* m_target = nullptr;
    detail::Lifetime m_lifetime;
};

}  // namespace engine
