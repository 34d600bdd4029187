#pragma once

#include "game/devtools/cheat_container.h"

namespace brackwold {

class ICheatAdService;

/// Makes the video ads look available, loading, missing or offline, whatever the ad platform says.
class AdsCheatContainer final : public CheatContainer {
public:
    static constexpr const char* KCategoryName = "Ads";

    AdsCheatContainer();
    std::string CategoryName() const override { return KCategoryName; }

private:
    ICheatAdService& _ads = Inject();
};

} // namespace brackwold
