/*
 * Blends one pose into another, and writes a clip's keys into a pose while leaving what it does
 * not key untouched.
 */
#include "engine/animation/data/clip.h"

#include "base/math/scalar.h"

namespace brackwold {

void TargetPose::MixTowards(const TargetPose& to, float share) {
    for (const auto property :
         {&TargetPose::X, &TargetPose::Y, &TargetPose::ScaleX, &TargetPose::ScaleY, &TargetPose::Alpha})
        this->*property = Lerp(this->*property, to.*property, share);
    Turn = LerpAngle(Turn, to.Turn, share);
    Show = to.Show;
}

void Clip::Apply(float time, std::span<TargetPose> pose) const {
    for (const Channel& channel : Channels) {
        // With a lead of 0.5, time 0.7 reads the keys at 1.2 - 1 = 0.2. Exactly 1 is not wrapped,
        // so the last key is reached.
        const float own = time + channel.Lead;
        pose[channel.Target].*channel.Property = channel.Sign * channel.Keys.At(own > 1 ? own - 1 : own);
    }
}

} // namespace brackwold
