#pragma once

namespace brackwold {

/// A flexible update can wait; without an immediate one the game cannot be played.
enum class UpdatePriorityType { Flexible, Immediate };

/// Compares this build with the releases that the server names.
class IUpdateService {
public:
    virtual ~IUpdateService() = default;

    virtual UpdatePriorityType UpdatePriority() const = 0;
};

} // namespace brackwold
