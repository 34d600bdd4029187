#pragma once

#include <nlohmann/json_fwd.hpp>

namespace brackwold {

/// A JSON tree whose objects keep their keys in order. Headers include this file; json.h is for source files.
using Json = nlohmann::ordered_json;

} // namespace brackwold
