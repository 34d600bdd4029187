#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace brackwold {

/// The base of objects that can be held by Handle. Main thread only.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    bool IsExpired() const { return _generation == nullptr; }

protected:
    ~Tracked() { Expire(); }

    /// Makes every handle test false, now and from now on. For objects that end before their memory is released.
    void Expire();

private:
    template <typename>
    friend class Handle;

    /// A counter that outlives the object and goes up when the object ends.
    std::uint32_t* _generation;
};

namespace detail {
[[noreturn]] void ThrowExpiredHandle();
}

/// A pointer that may be kept across frames: it tests false once the object is gone, and using it then throws.
template <typename T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T& object) : Handle(&object, object) {}
    Handle(T* object) : Handle(object ? Handle(*object) : Handle()) {}

    /// Points at one thing for as long as another lives, such as an interface of a component.
    Handle(T* object, const Tracked& lifetime)
        : _object(object), _generation(lifetime._generation), _expected(_generation ? *_generation : 0) {}

    template <typename U>
        requires std::convertible_to<U*, T*>
    Handle(const Handle<U>& other) : _object(other.Get()), _generation(other._generation), _expected(other._expected) {}

    /// Null once the object is gone.
    T* Get() const { return _generation && *_generation == _expected ? _object : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!*this)
            detail::ThrowExpiredHandle();
        return *_object;
    }

    bool operator==(const Handle& other) const { return Get() == other.Get(); }

private:
    template <typename>
    friend class Handle;

    T* _object = nullptr;
    const std::uint32_t* _generation = nullptr;
    std::uint32_t _expected = 0;
};

} // namespace brackwold
