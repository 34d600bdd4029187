/*
 * Runs four layered tracks, each with a current entry, one it fades from and a queue. Advance
 * moves the clocks, hands over to queued entries and gathers event names, and Pose lays the tracks
 * over the rig's rest pose, lowest first. Each change of a current entry goes through Begin, which
 * also updates `_usedTracks` and `_revision`.
 */
#include "engine/animation/animation_state.h"

#include "base/log/log.h"
#include "engine/animation/data/rig_data.h"

#include <span>

namespace brackwold {
namespace {

// A short clip must be seen for most of its length, whatever the rig's usual mix.
constexpr float MaxMixShare = 0.25f;

} // namespace

// Entries point at clips inside the old rig, so the tracks are emptied before the rig changes.
void AnimationState::SetRig(const RigData* rig) {
    ClearTracks();
    _rig = rig;
}

TrackEntryPtr AnimationState::MakeEntry(std::string_view name, bool loop) const {
    const Clip* clip = _rig ? _rig->FindClip(name) : nullptr;
    if (!clip)
        LogError("The rig '{}' has no clip '{}'", _rig ? _rig->Name : "", name);
    auto entry = std::make_shared<TrackEntry>(clip, loop);
    // With a rig mix of 0.2 seconds, a clip of 0.4 seconds gets 0.4 * 0.25 = 0.1.
    if (clip)
        entry->MixSeconds = std::min(_rig->MixSeconds, clip->Length * MaxMixShare);
    return entry;
}

TrackEntryPtr AnimationState::Play(std::string_view clip, bool loop, int track) {
    Track& own = _tracks.at(track);
    TrackEntryPtr entry = MakeEntry(clip, loop);
    // The first pose of all has nothing to fade from.
    if (track == 0 && (!own.Current || !own.Current->_started))
        entry->MixSeconds = 0;
    DropQueue(own);
    Begin(own, entry);
    return entry;
}

TrackEntryPtr AnimationState::Queue(std::string_view clip, bool loop, int track, float delay) {
    if (!_tracks.at(track).Current)
        return Play(clip, loop, track);
    TrackEntryPtr entry = MakeEntry(clip, loop);
    Enqueue(_tracks[track], entry, delay);
    return entry;
}

void AnimationState::QueueEmpty(int track, float mixSeconds, float delay) {
    if (!_tracks.at(track).Current)
        return;
    auto entry = std::make_shared<TrackEntry>(nullptr, false);
    entry->MixSeconds = mixSeconds;
    Enqueue(_tracks[track], std::move(entry), delay);
}

void AnimationState::Enqueue(Track& track, TrackEntryPtr entry, float delay) {
    const TrackEntry& last = track.Queued.empty() ? *track.Current : *track.Queued.back();
    // The start is a time on the clock of the entry before. If that one loops every 2 seconds and
    // is 5 seconds in, floor(2.5) + 1 = 3 passes put the start at 6.
    const double passes = last._loops ? std::floor(last.NormalizedTime()) + 1 : 1;
    entry->_startsAt = delay > 0 ? delay : passes * last.Length();
    track.Queued.push_back(std::move(entry));
}

void AnimationState::Begin(Track& track, TrackEntryPtr entry) {
    if (track.Current)
        track.Current->_ended = true;
    track.Fading = std::exchange(track.Current, std::move(entry));
    track.Mixed = 0;
    ++_revision;
    // Clearing track 2 while only track 0 plays takes the count from 3 to 1, past the empty track
    // 1. The maximum below keeps a start on a low track from hiding the higher ones.
    while (_usedTracks > 0 && !_tracks[_usedTracks - 1].Current)
        --_usedTracks;
    _usedTracks = std::max(_usedTracks, track.Current ? static_cast<int>(&track - _tracks.data()) + 1 : 0);
}

void AnimationState::DropQueue(Track& track) {
    for (const TrackEntryPtr& entry : std::exchange(track.Queued, {}))
        entry->_ended = true;
}

void AnimationState::ClearTrack(int track) {
    Track& own = _tracks.at(track);
    DropQueue(own);
    Begin(own, nullptr);
    // Begin has just moved the old entry here; without this the track would hold on to it.
    own.Fading = nullptr;
}

void AnimationState::ClearTracks() {
    for (int track = 0; track < TrackCount; ++track)
        ClearTrack(track);
}

TrackEntryPtr AnimationState::Current(int track) const {
    const TrackEntryPtr& entry = _tracks.at(track).Current;
    return entry && entry->_clip ? entry : nullptr;
}

void AnimationState::Advance(float seconds) {
    if (seconds <= 0)
        return;
    // Names are sent only after the loop, because a handler that plays or clears changes the
    // queues and the count of tracks that the loop walks.
    std::vector<std::string> fired;
    for (Track& track : std::span(_tracks).first(_usedTracks)) {
        if (track.Current)
            AdvanceTrack(track, seconds, fired);
    }
    ++_revision;
    for (const std::string& name : fired)
        _events.OnNext(name);
}

void AnimationState::AdvanceTrack(Track& track, float seconds, std::vector<std::string>& fired) {
    // One long step may pass several starts. At time 0.9 and speed 2, with the next start at 1.0,
    // a step of 0.2 seconds spends 0.05 here and leaves 0.15 for the next entry. An entry that
    // stands still never hands over, which also keeps the division below from zero.
    while (!track.Queued.empty()) {
        TrackEntry& entry = *track.Current;
        const double remaining = std::max(0.0, track.Queued.front()->_startsAt - entry._time);
        if (entry.Speed <= 0 || seconds * entry.Speed < remaining)
            break;
        AdvanceEntry(entry, std::max(entry._time, track.Queued.front()->_startsAt), fired);
        seconds -= static_cast<float>(remaining / entry.Speed);
        Begin(track, track.Queued.front());
        track.Queued.erase(track.Queued.begin());
    }

    track.Mixed += seconds;
    // The fading entry is not advanced, so a fade leaves from the pose it had at the handover.
    AdvanceEntry(*track.Current, track.Current->_time + std::max(0.0f, seconds * track.Current->Speed), fired);
}

void AnimationState::AdvanceEntry(TrackEntry& entry, double time, std::vector<std::string>& fired) {
    const double before = std::exchange(entry._time, time);
    const bool isFirstStep = !std::exchange(entry._started, true);
    if (!entry._clip || entry._clip->Events.empty())
        return;

    const std::vector<ClipEvent>& events = entry._clip->Events;
    const double from = before / entry.Length();
    const double to = time / entry.Length();
    // An event fires when it lies after `from` and up to `to`, so steps that meet at it fire it
    // once; the first step also takes one exactly at its start. From 0.9 to 1.2 in a loop, an
    // event at 0.1 fires as 1.1. In reverse, one at 0.25 comes at 0.75.
    for (int pass = entry._loops ? FloorToInt(from) : 0; pass <= (entry._loops ? to : 0); ++pass) {
        for (std::size_t index = 0; index < events.size(); ++index) {
            const ClipEvent& event = events[entry.Reverse ? events.size() - 1 - index : index];
            const double at = pass + (entry.Reverse ? 1.0 - event.Time : event.Time);
            if ((at > from || (isFirstStep && at == from)) && at <= to)
                fired.push_back(event.Name);
        }
    }
}

void AnimationState::Apply(const TrackEntryPtr& entry, std::vector<TargetPose>& pose) {
    if (entry && entry->_clip)
        entry->_clip->Apply(entry->ClipTime(), pose);
}

void AnimationState::Pose(std::vector<TargetPose>& pose) const {
    pose = _rig->Rest;
    // A track that plays nothing changes nothing.
    for (const Track& track : std::span(_tracks).first(_usedTracks)) {
        if (!track.Current || track.Mixed >= track.Current->MixSeconds) {
            Apply(track.Current, pose);
            continue;
        }
        // Both sides start from the tracks below, so a property that only one side keys blends
        // with what lies beneath. If that is 4 and the fading clip says 10, halfway gives 7. A mix
        // of zero seconds took the branch above, so the share never divides by zero.
        std::vector<TargetPose> goal = pose;
        Apply(track.Current, goal);
        Apply(track.Fading, pose);
        for (std::size_t target = 0; target < pose.size(); ++target)
            pose[target].MixTowards(goal[target], track.Mixed / track.Current->MixSeconds);
    }
}

} // namespace brackwold
