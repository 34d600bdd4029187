#pragma once

#include <string>

namespace brackwold {

class Harness;

/// The jewels' share of the gear benchmark, on a launched game: 2,000 jewels, each jewel screen opened and scrolled,
/// and a bulk merge of levels 1 to 5. Gives JSON members, as in `"jewels_open_ms": 12`.
std::string BenchJewels(Harness& game);

} // namespace brackwold
