#pragma once

#include "engine/animation/animation_state.h"
#include "engine/animation/attachment.h"
#include "engine/animation/data/clip.h"
#include "engine/animation/figure_ref.h"
#include "engine/render/drawable.h"

#include <optional>

namespace brackwold {

class Assets;
class RigBone;
struct Figure;

/// Shows a figure and plays its clips, on the field or in a panel.
///
///     <Rig figure="goblin" clip="walk" order="2"/>     <Rig figure="goblin" fit="300"/>
///
/// Clips and their events run every frame. The bones are worked out only when the figure is drawn or one is asked for.
/// The name of a figure, bone or slot that does not exist throws `ContentError`.
class Rig final : public Drawable {
public:
    COMPONENT(Rig, _figure, _clip, _flipX, _fit, _speed, _unscaled);

    Rig();
    ~Rig() override;

    /// Starts afresh, looping the clip of the attribute `clip` ("idle") if the figure has it. None shows nothing.
    void SetFigure(const FigureRef& figure);
    /// Changes to another figure of the same rig, and plays on.
    void SetSkin(const FigureRef& figure);
    const FigureRef& GetFigure() const { return _figure; }

    /// The short form of `State().Play`.
    TrackEntryPtr Play(std::string_view clip, bool loop = false, int track = 0) {
        return _state.Play(clip, loop, track);
    }
    AnimationState& State() { return _state; }
    Observable<std::string> OnEvent() { return _state.OnEvent(); }
    bool HasClip(std::string_view clip) const;

    /// At 0 the figure holds still and raises no events.
    void SetSpeed(float speed) { _speed = speed; }
    float Speed() const { return _speed; }
    void SetFlipX(bool flip);
    /// Centres the figure on the node and scales its longer side to this size; 0 is its own size on the field.
    void SetFit(float size);

    /// Shows another of the figure's pieces in a slot; nothing, if it has no such piece.
    void SetAttachment(std::string_view slot, std::string_view piece);
    void SetSlotColor(std::string_view slot, Color color);
    bool HasSlot(std::string_view slot) const;

    bool HasBone(std::string_view bone) const;
    /// In the world, as posed now.
    Vec2 BonePosition(std::string_view bone) const;
    float BoneRotation(std::string_view bone) const;
    /// Holds a bone at a point of the world, as the node stands now, so that the bones that aim at it turn there.
    /// Nothing lets it go.
    void PinBone(std::string_view bone, std::optional<Vec2> position);
    /// The child that follows or drives a bone, which is made if the template has none.
    RigBone& Bone(std::string_view bone);

    /// The figure at rest, in the node's units.
    Rect RestBounds() const;

    void Draw(DrawList& list, const Affine& transform) override;
    void PrefetchDrawing(bool isNear) const override;
    std::optional<Rect> LocalBounds() const override;
    /// They change with the figure, its size and its side, whatever the clips do.
    bool HasSteadyBounds() const override { return true; }

private:
    friend class Animator;

    /// What a slot shows, as each frame reads it.
    struct SlotLook {
        Attachment Shown;
        Color Tint;
    };

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void Dress();
    void Frame();
    void RefreshPose() const;
    int BoneIndex(std::string_view bone) const;
    int SlotIndex(std::string_view slot) const;

    // What each frame reads comes first, so that a crowd of rigs costs few cache lines each.
    const Figure* _shown = nullptr;
    /// Set while an `Animator` keeps the time.
    bool _isDriven = false;
    bool _usesUnscaledTime = false;
    float _speed = 1;
    mutable std::uint32_t _posedRevision = 0;
    /// From drawing pixels to the node.
    Affine _frame;
    std::vector<SlotLook> _looks;
    mutable std::vector<TargetPose> _pose;
    mutable std::vector<Affine> _placements;
    std::vector<std::optional<Vec2>> _pins;
    AnimationState _state;

    Assets& _assets = Inject();
    FigureRef _figure;
    std::string _clip = "idle";
    bool _flipX = false;
    float _fit = 0;
    /// Unless this is given, a rig in a panel runs while the game is paused and one on the field does not.
    std::optional<bool> _unscaled;
    /// The piece that each slot was told to show in place of its usual one.
    std::vector<std::optional<std::string>> _pieces;
};

extern template const ComponentType& ComponentTypeOf<Rig>();

} // namespace brackwold
