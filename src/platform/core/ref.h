// Ref<T>: a handle to a scene object or a component that reads as none once its target is destroyed.
// Main thread only.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace kestrava {

class Referable;

namespace detail {

struct Handle {
    std::uint32_t slot = 0; // slot 0 is never given out
    std::uint32_t generation = 0;

    bool operator==(const Handle&) const = default;
};

struct HandleSlot {
    Referable* target = nullptr;
    std::uint32_t generation = 0;
    Handle twin; // during a deep copy: the handle of this target's copy
};

extern HandleSlot* handleSlots;
extern bool deepCopying;

inline Referable* resolve(Handle handle) {
    if (handle.slot == 0) return nullptr;
    const HandleSlot& slot = handleSlots[handle.slot];
    return slot.generation == handle.generation ? slot.target : nullptr;
}

// During a deep copy, the twin of a handle that points inside the copied subtree; otherwise the handle itself.
inline Handle remapped(Handle handle) {
    if (!deepCopying || !resolve(handle)) return handle;
    const Handle twin = handleSlots[handle.slot].twin;
    return twin.slot != 0 ? twin : handle;
}

[[noreturn]] void throwMissingTarget();

// While one lives, copying a Ref to one of `originals` gives a Ref to that original's copy.
class DeepCopyScope {
public:
    explicit DeepCopyScope(const std::vector<const Referable*>& originals);
    DeepCopyScope(const DeepCopyScope&) = delete;
    ~DeepCopyScope();

private:
    std::vector<Handle> handles;
};

} // namespace detail

// The base of whatever a Ref can point at.
class Referable {
public:
    virtual ~Referable() { retireHandle(); }
    Referable& operator=(const Referable&) = delete;

    detail::Handle handle() const { return ownHandle; }

protected:
    Referable();
    Referable(const Referable& original);

    // From here on every Ref to this reads as none.
    void retireHandle();

private:
    detail::Handle ownHandle;
};

// T is a scene object, a component, or an interface that components implement. It may be incomplete where the Ref is
// only stored. `->` and `*` on none throw.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : handle(handleOf(target)) {}
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires(!std::same_as<T, U> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : handle(other.handle) {}

    Ref(const Ref& other) : handle(detail::remapped(other.handle)) {}
    Ref(Ref&&) noexcept = default;
    Ref& operator=(const Ref& other) {
        handle = detail::remapped(other.handle);
        return *this;
    }
    Ref& operator=(Ref&&) noexcept = default;

    T* get() const {
        if constexpr (std::is_base_of_v<Referable, T>) {
            return static_cast<T*>(detail::resolve(handle));
        } else {
            return dynamic_cast<T*>(detail::resolve(handle));
        }
    }
    T* operator->() const {
        T* target = get();
        if (!target) detail::throwMissingTarget();
        return target;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return detail::resolve(handle) != nullptr; }

    // None unless the target is a U.
    template <class U>
    Ref<U> as() const {
        return dynamic_cast<U*>(detail::resolve(handle));
    }

    // Refs to destroyed targets all equal none.
    friend bool operator==(const Ref& left, const Ref& right) {
        return detail::resolve(left.handle) == detail::resolve(right.handle);
    }

private:
    template <class>
    friend class Ref;

    static detail::Handle handleOf(T* target) {
        const Referable* referable = nullptr;
        if constexpr (std::is_base_of_v<Referable, T>) {
            referable = target;
        } else {
            referable = dynamic_cast<const Referable*>(target);
        }
        return referable ? referable->handle() : detail::Handle{};
    }

    detail::Handle handle;
};

// A member that a deep copy does not take along: the copy starts with a fresh T. For caches and owned resources.
template <class T>
struct Uncopied {
    T value{};

    Uncopied() = default;
    Uncopied(const Uncopied&) {}
    Uncopied& operator=(const Uncopied&) = delete;

    T& operator*() { return value; }
    const T& operator*() const { return value; }
    T* operator->() { return &value; }
    const T* operator->() const { return &value; }
};

} // namespace kestrava
