#pragma once

#include <string>
#include <string_view>

namespace brackwold {

/// A string's bytes as C libraries want them.
inline const unsigned char* ReadableBytes(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

inline unsigned char* WritableBytes(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

} // namespace brackwold
