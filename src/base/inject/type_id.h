#pragma once

#include <string>
#include <string_view>
#include <type_traits>

namespace brackwold {

/// Identifies a type, even one that is only forward-declared. There is one object for each type.
struct TypeInfo {
    /// The compiler's description of a function template instantiated for the type.
    const char* Signature;

    /// The name as written in the code, without the namespace.
    std::string Name() const;
};

using TypeId = const TypeInfo*;

namespace detail {

template <typename T>
constexpr const char* SignatureOf() {
    return __PRETTY_FUNCTION__;
}

template <typename T>
inline constexpr TypeInfo TypeInfoOf{SignatureOf<T>()};

} // namespace detail

template <typename T>
inline constexpr TypeId TypeIdOf = &detail::TypeInfoOf<std::remove_cv_t<T>>;

} // namespace brackwold
