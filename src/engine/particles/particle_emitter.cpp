/*
 * Emits, ages and draws the sprites of an effect. Each frame LateUpdate calls Advance, which drops
 * the particles that have outlived their time and then lets RunCycle spawn new ones. A particle
 * keeps what it was born with plus its age, and Draw works out its place, size and colour from
 * these. Calls that reach the emitters below pass them false, because Below has already gathered
 * them. After a Play, _awaitsEnd keeps the updates going until the whole effect is over and Finish
 * can run.
 */
#include "engine/particles/particle_emitter.h"

#include "engine/render/render_system.h"

namespace brackwold {

namespace {

/// A node that moves further than this in one frame has jumped, and leaves no particles on the way.
constexpr float JumpDistance = 10;

// Keeps the divisor in RunCycle above zero, as fmod by zero gives NaN.
constexpr float MinDuration = 0.01f;

// Reads the keys as a curve over a share of 0..1. With keys 1, 1, 0 a share of 0.75 gives place
// 1.5, halfway between the second and third key: 0.5. A single key holds throughout.
template <typename T>
T SampleEvenly(const std::vector<T>& keys, float share, T otherwise) {
    if (keys.empty())
        return otherwise;
    const float place = share * static_cast<float>(keys.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    return LerpUnclamped(keys[index], keys[std::min(index + 1, keys.size() - 1)], place - static_cast<float>(index));
}

} // namespace

ParticleEmitter::ParticleEmitter()
    : _sprites{Rendering().Sprites().Find("effects/glow")}, _random(Rendering().NewRandom()) {
    SetSortingLayer(SortingLayer::Effects);
}

// Living particles keep the sprite they were born with. After an empty list, new ones live but are
// not drawn.
void ParticleEmitter::SetSprites(const std::vector<SpriteRef>& sprites) {
    _sprites.clear();
    for (const SpriteRef& sprite : sprites)
        _sprites.push_back(Rendering().Sprites().Get(sprite));
}

void ParticleEmitter::Play(bool withChildren) {
    for (ParticleEmitter* child : Below(withChildren))
        child->Play(false);
    // The emitters below have been started even so. One that does not loop starts over, and its
    // living particles stay.
    if (_emitting && Loop)
        return;
    _emitting = _burstIsDue = _awaitsEnd = true;
    // A delay of 0.5 starts the clock at -0.5, and RunCycle emits nothing before it reaches 0.
    _cycleTime = -Delay;
    _owed = 0;
    // Marks the next emission as the first: no trail from the old place, and Prewarm applies.
    _lastPosition.reset();
}

void ParticleEmitter::Stop(bool withChildren) {
    for (ParticleEmitter* child : Below(withChildren))
        child->Stop(false);
    _emitting = false;
}

void ParticleEmitter::Clear(bool withChildren) {
    for (ParticleEmitter* child : Below(withChildren))
        child->Clear(false);
    _particles.clear();
}

void ParticleEmitter::StopAndClear(bool withChildren) {
    Stop(withChildren);
    Clear(withChildren);
}

// Evenly over an arc of 90, four particles have 3 steps and sit at -45, -15, 15 and 45 degrees
// from Direction. Over 360 they sit 90 apart. One alone in a narrower arc takes the middle.
void ParticleEmitter::Emit(int count) {
    // The two ends of a full circle are the same ray.
    const int steps = Arc >= 360 ? count : count - 1;
    for (int i = 0; i < count; ++i)
        Spawn(!Evenly ? _random.Value() : steps > 0 ? static_cast<float>(i) / steps : 0.5f, 0);
}

void ParticleEmitter::SetStartColor(Color color, bool withChildren) {
    for (ParticleEmitter* child : Below(withChildren))
        child->StartColor = color;
    StartColor = color;
}

bool ParticleEmitter::IsAlive(bool withChildren) const {
    const auto isAlive = [](const ParticleEmitter* child) {
        return child->IsActiveAndEnabled() && child->IsAlive(false);
    };
    return _emitting || !_particles.empty() || std::ranges::any_of(Below(withChildren), isAlive);
}

void ParticleEmitter::OnEnable() {
    // The parts of an effect follow its top emitter, so that a template which nests the effect need only tell that one.
    bool plays = Autoplay;
    // Climbs until a node without an emitter. One emitter above with Autoplay off keeps this one
    // still, and one unscaled makes it unscaled.
    for (const Node* node = GetNode().Parent(); const auto* above = node->Get<ParticleEmitter>();
         node = node->Parent()) {
        plays &= above->Autoplay;
        Unscaled |= above->Unscaled;
    }
    if (plays)
        Play(false);
}

void ParticleEmitter::OnDisable() {
    StopAndClear(false);
    _awaitsEnd = false;
}

void ParticleEmitter::LateUpdate() {
    // Particles from a bare Emit still have to age, though they do not lead to Finish.
    if (!_awaitsEnd && _particles.empty())
        return;
    Advance((Unscaled ? UnscaledDeltaTime() : DeltaTime()) * SimulationSpeed);
    if (_awaitsEnd && !IsAlive())
        Finish();
}

std::vector<ParticleEmitter*> ParticleEmitter::Below(bool withChildren) const {
    if (!withChildren || GetNode().Children().empty())
        return {};
    std::vector<ParticleEmitter*> emitters = GetNode().GetAllInChildren<ParticleEmitter>();
    std::erase(emitters, this);
    return emitters;
}

void ParticleEmitter::Advance(float seconds) {
    // Ageing comes before emission: it makes room under MaxParticles, and new particles get their
    // age from Spawn instead.
    for (Particle& particle : _particles)
        particle.Age += seconds;
    std::erase_if(_particles, [](const Particle& particle) { return particle.Age >= particle.Life; });
    if (_emitting)
        RunCycle(seconds);
}

void ParticleEmitter::RunCycle(float seconds) {
    // Counts just the time inside the cycle. From -0.1, a frame of 0.3 emits for 0.2; without
    // Loop, from 0.9 of a Duration of 1, it emits for 0.1.
    const float before = std::max(_cycleTime, 0.0f);
    _cycleTime += seconds;
    if (_cycleTime < 0)
        return;
    if (std::exchange(_burstIsDue, false))
        Emit(Burst);

    // The first emission after Play then covers Life.High seconds at once, and Spawn drops those
    // that would be dead by now.
    const bool warms = Prewarm && !_lastPosition;
    EmitAlongWay(warms ? Life.High : (Loop ? _cycleTime : std::min(_cycleTime, Duration)) - before);

    const bool streams = Rate > 0 || RatePerUnit > 0;
    if (!Loop) {
        _emitting = streams && _cycleTime < Duration;
    } else if (_cycleTime >= Duration) {
        // Keeps the overshoot: 1.2 of a Duration of 1 goes on at 0.2, and the next burst comes
        // with the following frame.
        _cycleTime = std::fmod(_cycleTime, std::max(Duration, MinDuration));
        _burstIsDue = true;
    }
}

/// Spreads the particles of one frame over its time and the node's way, so that a fast shot leaves no clumps.
void ParticleEmitter::EmitAlongWay(float seconds) {
    Vec2 back = _lastPosition.value_or(Position()) - Position();
    _lastPosition = Position();
    // The world length of one node unit, since JumpDistance and RatePerUnit count in node units.
    const float unit = GetNode().WorldTransform().XAxis.Length();
    if (back.Length() > JumpDistance * unit)
        back = {};

    // A Rate of 10 over 0.25 seconds owes 2.5: two particles come now and 0.5 carries over. What
    // MaxParticles cuts off is not made up later.
    _owed += Rate * seconds + (unit > 0 ? RatePerUnit * back.Length() / unit : 0);
    const int count = std::min(FloorToInt(_owed), MaxParticles);
    _owed -= std::floor(_owed);
    // Oldest first. Four particles lie 0.75, 0.5, 0.25 and 0 of the way back, in age as in place.
    for (int i = count - 1; i >= 0; --i) {
        const float ago = static_cast<float>(i) / count;
        Spawn(_random.Value(), seconds * ago, back * ago);
    }
}

void ParticleEmitter::Spawn(float shareOfArc, float age, Vec2 worldOffset) {
    const float life = Life.Draw(_random);
    if (age >= life || ParticleCount() >= MaxParticles)
        return;
    const Vec2 ray = Vec2::FromAngle(Direction + Arc * (shareOfArc - 0.5f));
    const float inner = std::min(InnerRadius, Radius);
    // Drawn from the squares, so that particles cover the ring evenly by area; a plain draw of the
    // radius would crowd the middle.
    const float distance = std::sqrt(_random.Between(inner * inner, Radius * Radius));
    const Vec2 inBox{_random.Between(-0.5f, 0.5f), _random.Between(-0.5f, 0.5f)};

    _particles.push_back({.Frame = Affine{.Origin = worldOffset} * GetNode().WorldTransform(),
                          .Start = ray * distance + inBox * Area,
                          .Velocity = ray * Speed.Draw(_random),
                          .Tint = Palette.empty() ? StartColor : StartColor * Palette[_random.Index(Palette.size())],
                          .Look = _sprites.empty() ? nullptr : _sprites[_random.Index(_sprites.size())],
                          .Age = age,
                          .Life = life,
                          .Size = Size.Draw(_random),
                          .Angle = Angle.Draw(_random),
                          .Spin = Spin.Draw(_random)});
}

void ParticleEmitter::Finish() {
    // Cleared before subscribers hear of it, so that a Play of theirs counts as a new run.
    _awaitsEnd = false;
    if (Ending == ParticleEnding::Deactivate)
        SetActive(false);
    else if (Ending == ParticleEnding::Destroy)
        DestroyNode();
    _stopped.OnNext();
}

// Living particles may be far from the node, so there are no bounds to give, and Draw tests each
// against the visible area.
std::optional<Rect> ParticleEmitter::LocalBounds() const {
    return _particles.empty() ? std::optional(Rect{}) : std::nullopt;
}

void ParticleEmitter::Draw(DrawList& list, const Affine& transform) {
    Paint paint = CurrentPaint();
    const Color tint = paint.Tint;
    for (const Particle& particle : _particles) {
        if (!particle.Look)
            continue;
        const float share = particle.Age / particle.Life;
        // Turns a width in units into a factor on the sprite: size 0.5 on a sprite 2 wide gives
        // 0.25.
        const float scale = particle.Size * SampleEvenly(SizeOverLife, share, 1.0f) / particle.Look->Size.X;
        const Rect area = particle.Look->BoundsAt(particle.Look->Size * Vec2{scale * Stretch, scale});
        const Affine placed = (Local ? transform : particle.Frame) * PoseOf(particle);
        if (!list.VisibleArea().Overlaps(TransformedBounds(placed, area)))
            continue;
        paint.Tint = tint * particle.Tint * SampleEvenly(ColorOverLife, share, Color::White());
        paint.Tint.A *= SampleEvenly(AlphaOverLife, share, 1.0f);
        list.AddSprite(placed, *particle.Look, area, paint);
    }
}

Affine ParticleEmitter::PoseOf(const Particle& particle) const {
    const float age = particle.Age;
    const float speedLeft = Drag > 0 ? std::exp(-Drag * age) : 1;
    // The speed summed over the age. With Drag 2 and speed 6 it carries a particle towards 3
    // units; without drag the division would be by zero. Gravity is not slowed.
    const float glide = Drag > 0 ? (1 - speedLeft) / Drag : age;
    const Vec2 position = particle.Start + particle.Velocity * glide + Gravity * (age * age / 2);

    Affine pose = Affine::From({}, particle.Angle + particle.Spin * age, Vec2::One());
    if (Align) {
        const Vec2 velocity = particle.Velocity * speedLeft + Gravity * age;
        // At a standstill the birth direction serves, and then the X axis, since a zero vector has
        // no direction.
        const Vec2 heading = velocity.IsZero() ? particle.Velocity : velocity;
        const Vec2 forward = heading.IsZero() ? Vec2::Right() : heading.Normalized();
        // Angle and Spin apply first, so they count from the line of flight.
        pose = Affine{forward, forward.Perpendicular()} * pose;
    }
    pose.Origin = position;
    // Turns place and sprite together about the frame's origin, so it has to come last.
    return Orbit == 0 ? pose : Affine::From({}, Orbit * age, Vec2::One()) * pose;
}

template const ComponentType& ComponentTypeOf<ParticleEmitter>();

} // namespace brackwold
