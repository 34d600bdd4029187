#pragma once

#include <string>
#include <vector>

namespace brackwold {

/// Hears which items a fuse consumed and which one it made, so that what refers to items by instance id (a saved
/// load-out) can follow the fused item. Bind any number; they are told in the order of binding.
class IEquipmentMergeListener {
public:
    virtual ~IEquipmentMergeListener() = default;

    virtual void EquipmentMerged(const std::vector<std::string>& consumedInstanceIds,
                                 const std::string& newInstanceId) = 0;
};

} // namespace brackwold
