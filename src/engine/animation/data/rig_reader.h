#pragma once

#include "engine/animation/data/rig_data.h"

#include <functional>

namespace brackwold {

/// Gives the text of a file below the assets folder, or throws.
using RigFileSource = std::function<std::string(const std::string& path)>;

/// "plans/biped" lies in "rigs/plans/biped.json".
std::string RigFilePath(std::string_view name);

/// Reads a rig with the files that it includes. Throws an error that names the file and the place.
RigData ReadRig(const std::string& name, const RigFileSource& source);

} // namespace brackwold
