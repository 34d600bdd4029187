#pragma once

#include "engine/animation/data/key_track.h"

#include <array>
#include <span>
#include <string>
#include <vector>

namespace brackwold {

/// The state of one bone, slot or node, as a change from its rest. Y runs up and turns are anticlockwise.
struct TargetPose {
    /// The value of `Show` while no clip keys it.
    static constexpr float Unkeyed = -1;

    float X = 0;
    float Y = 0;
    float Turn = 0;
    float ScaleX = 1;
    float ScaleY = 1;
    float Alpha = 1;
    /// An index into `RigData::ShownNames`.
    float Show = Unkeyed;

    /// What is shown cannot be blended, and is taken from `to`.
    void MixTowards(const TargetPose& to, float share);
};

/// One keyed property of one target.
struct Channel {
    int Target = 0;
    float TargetPose::* Property = nullptr;
    KeyTrack Keys;
    /// -1 where the keys are mirrored.
    float Sign = 1;
    /// The share of the clip by which it runs ahead, for the other one of a pair of limbs.
    float Lead = 0;
};

struct ClipEvent {
    /// From 0 to 1.
    float Time = 0;
    std::string Name;
};

/// A named movement. It changes only what it keys, so clips on several tracks combine.
struct Clip {
    std::string Name;
    /// In seconds; above zero.
    float Length = 1;
    /// What an `Animator` does at the end: repeat, go on to another clip, or else hold.
    bool Loops = false;
    std::string Next;
    std::vector<Channel> Channels;
    /// In the order of time.
    std::vector<ClipEvent> Events;

    /// Writes what is keyed at a time from 0 to 1.
    void Apply(float time, std::span<TargetPose> pose) const;
};

} // namespace brackwold
