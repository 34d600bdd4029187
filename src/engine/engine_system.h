#pragma once

namespace brackwold {

/// An area of the engine that has work to do in every frame. The steps are listed in the order in which they run.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;

    virtual void BeginFrame() {}
    virtual void ReadInput() {}
    /// After the components' `FixedUpdate`: none to several times a frame, and never at time scale 0.
    virtual void FixedStep(float /*seconds*/) {}
    /// After the fixed steps and before `Update`. The fraction (0..1) is how far the frame lies into the next step.
    virtual void Interpolate(float /*fraction*/) {}
    /// Between `Update` and `LateUpdate`: rigs, animators, particles.
    virtual void Animate() {}
    /// After `LateUpdate`.
    virtual void Layout() {}
    /// Fills the draw list.
    virtual void Draw() {}
    virtual void EndFrame() {}
};

} // namespace brackwold
