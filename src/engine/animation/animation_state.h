#pragma once

#include "base/collections/prefetch.h"
#include "base/reactive/subject.h"
#include "engine/animation/track_entry.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace brackwold {

struct RigData;
struct TargetPose;

/// What a rig is playing: a clip on each of four tracks, with those queued behind it. A higher track wins for what its
/// clip keys. Time and events run here, with no posing, so they cost little and need no renderer.
///
/// A clip that the rig lacks is logged as an error, and plays as nothing.
class AnimationState {
public:
    static constexpr int TrackCount = 4;

    /// Clears every track. The rig, which may be null, must outlive the state and its entries.
    void SetRig(const RigData* rig);

    /// Replaces what the track plays and has queued. A clip that does not loop holds its last pose.
    TrackEntryPtr Play(std::string_view clip, bool loop = false, int track = 0);
    /// Plays after the track's last entry: `delay` seconds after that one's start, or with no delay when it reaches
    /// the end of its pass. On an empty track it plays at once.
    TrackEntryPtr Queue(std::string_view clip, bool loop = false, int track = 0, float delay = 0);
    /// Lets the track fade out after its last entry, so that the tracks below show again.
    void QueueEmpty(int track, float mixSeconds = 0, float delay = 0);
    void ClearTrack(int track);
    void ClearTracks();

    /// Null while the track plays nothing.
    TrackEntryPtr Current(int track = 0) const;

    /// The names of keyed events, as their times go by. Handlers may play and clear freely.
    Observable<std::string> OnEvent() { return _events; }

    void Advance(float seconds);

    /// One for each target of the rig.
    void Pose(std::vector<TargetPose>& pose) const;
    /// Changes whenever the pose may have.
    std::uint32_t Revision() const { return _revision; }
    /// Asks for what a frame reads of the state itself, while only the first track plays.
    void PrefetchOwn() const {
        PrefetchBytes(this, reinterpret_cast<const char*>(&_tracks[1]) - reinterpret_cast<const char*>(this));
    }
    /// Asks for the entries that posing reads, so that their fetch overlaps other work.
    void Prefetch() const {
        for (const Track& track : std::span(_tracks).first(_usedTracks)) {
            if (track.Current)
                __builtin_prefetch(track.Current.get());
            if (track.Fading)
                __builtin_prefetch(track.Fading.get());
        }
    }

private:
    struct Track {
        TrackEntryPtr Current;
        TrackEntryPtr Fading;
        /// Seconds since `Current` began.
        float Mixed = 0;
        std::vector<TrackEntryPtr> Queued;
    };

    TrackEntryPtr MakeEntry(std::string_view clip, bool loop) const;
    void Enqueue(Track& track, TrackEntryPtr entry, float delay);
    void Begin(Track& track, TrackEntryPtr entry);
    static void DropQueue(Track& track);
    void AdvanceTrack(Track& track, float seconds, std::vector<std::string>& fired);
    static void AdvanceEntry(TrackEntry& entry, double time, std::vector<std::string>& fired);
    static void Apply(const TrackEntryPtr& entry, std::vector<TargetPose>& pose);

    // What a frame reads of a rig that plays on the first track only lies together, at the front.
    const RigData* _rig = nullptr;
    /// One more than the highest track that plays anything, so that a rig that uses only the first track reads only
    /// that one each frame.
    int _usedTracks = 0;
    std::uint32_t _revision = 1;
    std::array<Track, TrackCount> _tracks;
    Subject<std::string> _events;
};

} // namespace brackwold
