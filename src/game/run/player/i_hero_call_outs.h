#pragma once

#include <string>

namespace brackwold {

/// The texts that rise from the hero to say what it just did, such as a skill of its weapon going off.
class IHeroCallOuts {
public:
    virtual ~IHeroCallOuts() = default;

    virtual void Announce(const std::string& text) = 0;
};

} // namespace brackwold
