#include "game/meta/jewels/i_jewels_model.h"
#include "game/meta/jewels/jewels_config.h"
#include "playtest/core/script.h"

namespace brackwold {
namespace {

/// One jewel of every kind at every level, for pictures of full panels.
void EveryJewel(Harness& game, CommandLine&) {
    IJewelsModel& jewels = game.Resolve<IJewelsModel>();
    for (const JewelData& jewel : game.Resolve<const JewelsConfig>().Jewels) {
        for (int level = 1; level <= JewelsConfig::MaxJewelLevel; ++level)
            jewels.AddJewel(jewel.Type, level);
    }
}

using Step = Registered<ScriptStep>;
const Step Steps[] = {
    Step({"every-jewel", "", "gives one jewel of every kind at every level", EveryJewel}),
};

} // namespace
} // namespace brackwold
