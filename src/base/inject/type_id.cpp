/*
 * Cuts a type's readable name out of the signature text that the compiler writes for it.
 */
#include "base/inject/type_id.h"

namespace brackwold {

std::string TypeInfo::Name() const {
    constexpr std::string_view Opening = "[T = ";
    std::string name = Signature;
    name.erase(0, name.find(Opening) + Opening.size());
    // The signature ends in a bracket that is no part of the name.
    name.pop_back();
    for (const std::string_view noise : {"brackwold::", "(anonymous namespace)::"}) {
        for (auto at = name.find(noise); at != std::string::npos; at = name.find(noise, at))
            name.erase(at, noise.size());
    }
    return name;
}

} // namespace brackwold
