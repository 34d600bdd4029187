#pragma once

#include "base/reactive/subject.h"
#include "engine/particles/particle_range.h"
#include "engine/render/drawable.h"
#include "engine/render/sprite_ref.h"

#include <vector>

namespace brackwold {

struct Sprite;

/// What an emitter does to its node once it and those below it have nothing more to show.
NAMED_ENUM(ParticleEnding, Stay, Deactivate, Destroy);

/// A spray of sprites. An effect is one emitter, with others below it that play and stop with it.
///
///     <ParticleEmitter sprite="effects/spark" burst="8" speed="4..9" drag="5" life="0.2..0.4" align="true"/>
///
/// It plays whenever it is enabled, unless `autoplay` is false, and is cleared when disabled. Lengths are in the
/// node's units: `scale="50"` brings an effect of the field into a panel, where it should also be `unscaled`.
/// A particle's path is a formula of its age, so particles that nobody draws cost next to nothing.
class ParticleEmitter final : public Drawable {
public:
    COMPONENT(ParticleEmitter, SetSprite, SetSprites, Autoplay, Loop, Prewarm, Duration, Delay, Burst, Rate,
              RatePerUnit, MaxParticles, Radius, InnerRadius, Area, Direction, Arc, Evenly, Life, Speed, Size, Angle,
              Spin, StartColor, Palette, Gravity, Drag, Orbit, Align, Stretch, SizeOverLife, AlphaOverLife,
              ColorOverLife, Local, Unscaled, SimulationSpeed, Ending);

    ParticleEmitter();

    /// "effects/glow" until one of these is called. Of several, each particle takes one.
    void SetSprite(const SpriteRef& sprite) { SetSprites({sprite}); }
    void SetSprites(const std::vector<SpriteRef>& sprites);

    /// Starts a cycle, whose burst comes at the end of this frame. A looping emitter that is playing just goes on.
    void Play(bool withChildren = true);
    /// Ends the emission. Living particles run out.
    void Stop(bool withChildren = true);
    /// Removes the living particles.
    void Clear(bool withChildren = true);
    void StopAndClear(bool withChildren = true);
    void SetPlaying(bool playing) { playing ? Play() : Stop(); }
    /// Lets out particles now, playing or not. One emitter can so serve a whole crowd: move it, then emit.
    void Emit(int count);
    /// Gives this emitter and those below it a `StartColor`.
    void SetStartColor(Color color, bool withChildren = true);

    bool IsEmitting() const { return _emitting; }
    /// True while it emits or has particles.
    bool IsAlive(bool withChildren = true) const;
    int ParticleCount() const { return static_cast<int>(_particles.size()); }
    /// Fires when, after a `Play`, it and the emitters below it are no longer alive; not when it is disabled first.
    Observable<Unit> OnStopped() { return _stopped; }

    void Draw(DrawList& list, const Affine& transform) override;
    std::optional<Rect> LocalBounds() const override;

    // When particles come. A cycle lasts `Duration` seconds, starts with the burst, and repeats if it loops.
    bool Autoplay = true;
    bool Loop = false;
    /// Starts as if it had long been playing.
    bool Prewarm = false;
    float Duration = 1;
    float Delay = 0;
    int Burst = 0;
    /// Particles a second, and for each unit that the node travels.
    float Rate = 0;
    float RatePerUnit = 0;
    int MaxParticles = 500;

    // Where they start: in a sector of a ring, plus anywhere in a centred box. They fly along the sector's rays.
    float Radius = 0;
    float InnerRadius = 0;
    Vec2 Area;
    /// The middle of the sector and its width, in degrees.
    float Direction = 0;
    float Arc = 360;
    /// Spreads a burst over the arc at equal steps.
    bool Evenly = false;

    // What each starts with. Changing these leaves the living particles as they are.
    ParticleRange Life = 0.5f;
    ParticleRange Speed;
    /// The sprite's width; its height keeps the proportion.
    ParticleRange Size = 0.5f;
    ParticleRange Angle;
    /// Degrees a second.
    ParticleRange Spin;
    Color StartColor;
    /// Each particle's start colour is multiplied by one of these.
    std::vector<Color> Palette;

    // What happens to them.
    Vec2 Gravity;
    /// The rate at which speed is lost: a particle gets at most `Speed / Drag` far.
    float Drag = 0;
    /// Degrees a second round the point where the emitter stood.
    float Orbit = 0;
    /// Points the sprite's X axis along the flight.
    bool Align = false;
    /// Multiplies the sprite's width alone.
    float Stretch = 1;
    /// Factors at equal steps from birth to death, as in "0 1 1 0".
    std::vector<float> SizeOverLife;
    std::vector<float> AlphaOverLife{1, 1, 0};
    std::vector<Color> ColorOverLife;

    /// Living particles move with the node, instead of staying in the world.
    bool Local = false;
    /// Runs in real time, so also while the game is paused.
    bool Unscaled = false;
    float SimulationSpeed = 1;
    ParticleEnding Ending = ParticleEnding::Stay;

private:
    /// All but the age is fixed at birth.
    struct Particle {
        /// The node's place in the world at birth.
        Affine Frame;
        Vec2 Start;
        Vec2 Velocity;
        Color Tint;
        const Sprite* Look;
        float Age;
        float Life;
        float Size;
        float Angle;
        float Spin;
    };

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    std::vector<ParticleEmitter*> Below(bool withChildren) const;
    void Advance(float seconds);
    void RunCycle(float seconds);
    void EmitAlongWay(float seconds);
    void Spawn(float shareOfArc, float age, Vec2 worldOffset = {});
    void Finish();
    Affine PoseOf(const Particle& particle) const;

    std::vector<const Sprite*> _sprites;
    std::vector<Particle> _particles;
    EffectRandom _random;
    Subject<Unit> _stopped;
    std::optional<Vec2> _lastPosition;
    /// Seconds into the cycle; negative during the delay.
    float _cycleTime = 0;
    /// The fraction of a particle that the rates still owe.
    float _owed = 0;
    bool _emitting = false;
    bool _burstIsDue = false;
    bool _awaitsEnd = false;
};

extern template const ComponentType& ComponentTypeOf<ParticleEmitter>();

} // namespace brackwold
