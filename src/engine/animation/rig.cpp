/*
 * Draws a figure slot by slot and keeps its clips running. Choosing a figure or skin fills in what
 * each slot shows and works out the frame, which leads from drawing pixels to the node. Updates
 * only advance the animation state; the pose and the bones' placements are cached and renewed when
 * drawing or a question about a bone finds that the state's revision has changed.
 */
#include "engine/animation/rig.h"

#include "base/collections/prefetch.h"
#include "engine/animation/rig_bone.h"
#include "engine/animation/rig_library.h"
#include "engine/assets/assets.h"
#include "engine/canvas/widget.h"
#include "engine/render/draw_list.h"

#include <fmt/format.h>

namespace brackwold {
namespace {

// How far clips may carry pieces beyond the figure at rest, as a share of its size.
constexpr float Reach = 0.15f;

} // namespace

Rig::Rig() = default;
Rig::~Rig() = default;

void Rig::Awake() {
    // A figure set before waking is kept, with whatever it is playing.
    if (!_shown)
        SetFigure(_figure);
}

void Rig::OnEnable() {
    _usesUnscaledTime = _unscaled.value_or(GetNode().GetInParent<Widget>() != nullptr);
}

void Rig::Update() {
    if (!_isDriven)
        _state.Advance(_speed * (_usesUnscaledTime ? UnscaledDeltaTime() : DeltaTime()));
}

void Rig::SetFigure(const FigureRef& figure) {
    // Looked up before anything is changed, so that an unknown name throws and leaves the old
    // figure in place.
    _shown = figure ? &_assets.Shared<RigLibrary>().GetFigure(figure.Name) : nullptr;
    _figure = figure;
    _state.SetRig(_shown ? _shown->Rig : nullptr);
    _pins.clear();
    // Slot choices and tints are dropped, as their indices belong to the old rig.
    _pieces.assign(_shown ? _shown->Usual.size() : 0, std::nullopt);
    _looks.assign(_pieces.size(), {});
    Dress();
    if (HasClip(_clip))
        Play(_clip, true);
}

void Rig::SetSkin(const FigureRef& figure) {
    const Figure& skin = _assets.Shared<RigLibrary>().GetFigure(figure.Name);
    // Slots, bones and pins are stored by index, which holds only within one rig. Any other rig
    // needs a fresh start.
    if (!_shown || skin.Rig != _shown->Rig)
        return SetFigure(figure);
    _shown = &skin;
    _figure = figure;
    Dress();
}

void Rig::Dress() {
    for (int slot = 0; slot < std::ssize(_pieces); ++slot)
        _looks[slot].Shown = _pieces[slot] ? _shown->Attach(slot, *_pieces[slot]) : _shown->Usual[slot];
    Frame();
}

void Rig::Frame() {
    // Comes before the early return, since taking the figure away changes the bounds too.
    BoundsChanged();
    if (!_shown)
        return;
    const Rect& bounds = _shown->Bounds;
    const bool fits = _fit > 0 && !bounds.IsEmpty();
    // A fit of 300 for bounds of 200 by 400 gives a scale of 0.75. Empty bounds have no side to
    // divide by and keep the figure's own scale.
    const float scale = fits ? _fit / std::max(bounds.Width(), bounds.Height()) : _shown->Scale;
    _frame = Affine::From({}, 0, {_flipX ? -scale : scale, scale});
    // Brings the scaled centre of the bounds to the node. Without a fit, the origin of the drawing
    // stays there.
    if (fits)
        _frame.Origin = -_frame.ApplyToVector(bounds.Center());
}

void Rig::SetFlipX(bool flip) {
    _flipX = flip;
    Frame();
}

void Rig::SetFit(float size) {
    _fit = size;
    Frame();
}

bool Rig::HasClip(std::string_view clip) const {
    return _shown && _shown->Rig->FindClip(clip);
}

bool Rig::HasSlot(std::string_view slot) const {
    return _shown && _shown->Rig->FindSlot(slot);
}

bool Rig::HasBone(std::string_view bone) const {
    return _shown && _shown->Rig->FindBone(bone);
}

int Rig::SlotIndex(std::string_view slot) const {
    if (!HasSlot(slot))
        throw ContentError(GetNode().Path(), fmt::format("the figure '{}' has no slot '{}'", _figure.Name, slot));
    return *_shown->Rig->FindSlot(slot);
}

int Rig::BoneIndex(std::string_view bone) const {
    if (!HasBone(bone))
        throw ContentError(GetNode().Path(), fmt::format("the figure '{}' has no bone '{}'", _figure.Name, bone));
    return *_shown->Rig->FindBone(bone);
}

void Rig::SetAttachment(std::string_view slot, std::string_view piece) {
    // The name is kept as well as the piece it finds, so that `SetSkin` can look it up again in
    // the new figure.
    _pieces[SlotIndex(slot)] = piece;
    Dress();
}

void Rig::SetSlotColor(std::string_view slot, Color color) {
    _looks[SlotIndex(slot)].Tint = color;
}

void Rig::RefreshPose() const {
    // Stores the new revision and compares the old one, so that several calls between two changes
    // pose only once. A figure must be shown.
    if (std::exchange(_posedRevision, _state.Revision()) == _state.Revision())
        return;
    _state.Pose(_pose);
    _shown->Rig->PlaceBones(_pose, _pins, _placements);
}

Vec2 Rig::BonePosition(std::string_view bone) const {
    const int index = BoneIndex(bone);
    RefreshPose();
    // From the pivot at rest, the placement leads to the pose, the frame to the node, and the node
    // to the world.
    return GetNode().ToWorld((_frame * _placements[index]).ApplyToPoint(_shown->Rig->Bones[index].Pivot));
}

float Rig::BoneRotation(std::string_view bone) const {
    const int index = BoneIndex(bone);
    RefreshPose();
    const Affine world = GetNode().WorldTransform() * _frame * _placements[index];
    // Turns a direction instead of adding angles, so that a flip counts: on an unturned node, a
    // bone at rest angle 0 points left when flipped.
    return world.ApplyToVector(Vec2::FromAngle(_shown->Rig->Bones[index].Angle)).Angle();
}

void Rig::PinBone(std::string_view bone, std::optional<Vec2> position) {
    const int index = BoneIndex(bone);
    // Stays empty until the first pin, which `PlaceBones` accepts.
    _pins.resize(_shown->Rig->Bones.size());
    _pins[index] = position ? std::optional(_frame.Inverse().ApplyToPoint(GetNode().ToLocal(*position))) : std::nullopt;
    // The state's revision does not count pins, so the mark goes back to its starting value to
    // have the bones placed again.
    _posedRevision = 0;
}

RigBone& Rig::Bone(std::string_view bone) {
    // Asked first, so that an unknown bone throws before a child is made.
    const Vec2 position = BonePosition(bone);
    for (RigBone* known : GetNode().GetAllInChildren<RigBone>()) {
        if (known->BoneName() == bone)
            return *known;
    }
    Node& node = GetNode().CreateChild(std::string(bone));
    node.SetPosition(position);
    return node.Add<RigBone>();
}

Rect Rig::RestBounds() const {
    if (!_shown)
        return {};
    // Takes the scale from the Y axis, because a flip makes that of the X axis negative.
    return Rect::FromCenter(_frame.ApplyToPoint(_shown->Bounds.Center()), _shown->Bounds.Size() * _frame.YAxis.Y);
}

std::optional<Rect> Rig::LocalBounds() const {
    const Rect rest = RestBounds();
    return rest.Expanded(Reach * std::max(rest.Width(), rest.Height()));
}

void Rig::PrefetchDrawing(bool isNear) const {
    if (!isNear) {
        // The node's pointer, the paint and the rig's fields up to its state.
        PrefetchBytes(this, reinterpret_cast<const char*>(&_state) - reinterpret_cast<const char*>(this));
        _state.PrefetchOwn();
        return;
    }
    // Reads pointers and sizes from the rig itself, which the earlier, far call has fetched.
    _state.Prefetch();
    PrefetchBytes(_looks.data(), _looks.size() * sizeof(SlotLook));
    PrefetchBytes(_pose.data(), _pose.size() * sizeof(TargetPose));
    PrefetchBytes(_placements.data(), _placements.size() * sizeof(Affine));
}

void Rig::Draw(DrawList& list, const Affine& transform) {
    if (!_shown)
        return;
    RefreshPose();
    const RigData& rig = *_shown->Rig;
    const Affine world = transform * _frame;
    Paint paint = CurrentPaint();
    // Copied because `paint` is reused, and its tint overwritten, for each slot.
    const Color tint = paint.Tint;
    // The poses of the slots follow those of the bones.
    const TargetPose* const slotPoses = _pose.data() + rig.Bones.size();
    for (int slot = 0; slot < std::ssize(_looks); ++slot) {
        const TargetPose& pose = slotPoses[slot];
        const SlotLook& look = _looks[slot];
        // A piece keyed by a clip wins over the slot's usual or attached one.
        const auto [picture, mirrored] = pose.Show == TargetPose::Unkeyed
                                             ? look.Shown
                                             : _shown->Attach(slot, rig.ShownNames[static_cast<int>(pose.Show)]);
        paint.Tint = tint * look.Tint;
        paint.Tint.A *= Clamp01(pose.Alpha);
        if (!picture || paint.Tint.A <= 0)
            continue;
        Affine placement = world * _placements[rig.Slots[slot].Bone];
        // Mirrors about the drawing's own line X = 0, not the middle of the picture: what is drawn
        // at X 10 lands where -10 would.
        if (mirrored)
            placement.XAxis = -placement.XAxis;
        list.AddSprite(placement, *picture, paint);
    }
}

template const ComponentType& ComponentTypeOf<Rig>();

} // namespace brackwold
