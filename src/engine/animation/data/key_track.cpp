/*
 * Parses the text of a track into either a sine or a list of keys, and evaluates it at a time.
 * Both parsers may leave keys untimed, and SpaceOut then fills in and checks the times, on which
 * the search in At relies. An empty key list marks a wave.
 */
#include "engine/animation/data/key_track.h"

#include "base/math/scalar.h"
#include "base/records/serialization.h"
#include "base/text/strings.h"

#include <cctype>
#include <stdexcept>

#include <fmt/format.h>

namespace brackwold {
namespace {

constexpr float Untimed = -1;

} // namespace

float ParseClipNumber(std::string_view word) {
    const std::optional<double> number = ParseDouble(word);
    // NaN has to be stopped here, since it would pass the order checks in SpaceOut, where
    // comparing with it gives false.
    if (!number || !std::isfinite(*number))
        throw std::invalid_argument(fmt::format("'{}' is not a number", word));
    return static_cast<float>(*number);
}

KeyTrack KeyTrack::Parse(std::string_view text, float rest) {
    std::vector<std::string_view> words = SplitTrimmed(text);
    std::string_view kind;
    if (!words.empty() && std::isalpha(static_cast<unsigned char>(words.front().front()))) {
        kind = words.front();
        words.erase(words.begin());
    }

    KeyTrack track;
    if (kind == "wave") {
        float* const fields[] = {&track._amplitude, &track._cycles, &track._phase, &track._centre};
        if (words.empty() || words.size() > std::size(fields))
            throw std::invalid_argument("a wave has an amplitude, and may have cycles, a phase and a centre");
        // Set before the loop, so that a fourth number replaces it.
        track._centre = rest;
        for (std::size_t index = 0; index < words.size(); ++index)
            *fields[index] = ParseClipNumber(words[index]);
        return track;
    }

    track._steps = kind == "step";
    const Ease usual = kind.empty() || track._steps ? Ease::InOutSine : FromText<Ease>(kind);
    for (const std::string_view word : words) {
        const std::vector<std::string_view> fields = Split(word, ':');
        if (fields.size() == 1)
            track._keys.push_back({Untimed, ParseClipNumber(word), usual});
        else
            track._keys.push_back({ParseClipNumber(fields[0]), ParseClipNumber(fields[1]),
                                   fields.size() > 2 ? FromText<Ease>(fields[2]) : usual});
    }
    // Held keys need time after the last one: four of them start at 0, 0.25, 0.5 and 0.75, while
    // four eased keys end at 1.
    track.SpaceOut(track._steps ? 1 - 1.0f / words.size() : 1);
    return track;
}

KeyTrack KeyTrack::ParseNames(std::string_view text, std::vector<std::string>& names) {
    KeyTrack track;
    track._steps = true;
    for (const std::string_view word : SplitTrimmed(text)) {
        const std::vector<std::string_view> fields = Split(word, ':');
        // A name not found gives the list's size, which is the index it has once it is appended.
        const auto index = std::ranges::find(names, fields.back()) - names.begin();
        if (index == std::ssize(names))
            names.emplace_back(fields.back());
        track._keys.push_back({fields.size() > 1 ? ParseClipNumber(fields[0]) : Untimed, static_cast<float>(index)});
    }
    track.SpaceOut(1 - 1.0f / track._keys.size());
    return track;
}

// Keys without a time share out the stretch between their timed neighbours.
void KeyTrack::SpaceOut(float lastTime) {
    if (_keys.empty())
        throw std::invalid_argument("there are no keys");
    if (_keys.front().Time == Untimed)
        _keys.front().Time = 0;
    // Taking the latest time given keeps the last key from landing before a timed one.
    if (_keys.back().Time == Untimed)
        _keys.back().Time = std::max(lastTime, std::ranges::max(_keys, {}, &Key::Time).Time);

    for (auto key = _keys.begin() + 1; key != _keys.end(); ++key) {
        const float before = (key - 1)->Time;
        // The last key has a time by now, so the search always finds one. For four untimed keys,
        // the second gets 0 + 1 / 3 and the third 1/3 + (2/3) / 2 = 2/3.
        const auto timed = std::find_if(key, _keys.end(), [](const Key& later) { return later.Time != Untimed; });
        if (timed != key)
            key->Time = before + (timed->Time - before) / (timed - key + 1);
        if (key->Time < before || key->Time > 1)
            throw std::invalid_argument("the times of keys must rise from 0 to 1");
    }
}

float KeyTrack::At(float time) const {
    // For "wave 12 2 .25 5" at time 0 this is 5 + 12 * sin(pi / 2) = 17.
    if (_keys.empty())
        return _centre + _amplitude * std::sin(2 * Pi * (time * _cycles + _phase));

    // This is the first key strictly later than `time`, so where two keys share a time the second
    // one counts. It also means the stretch eased over below is never of zero length.
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::Time);
    if (next == _keys.begin())
        return next->Value;
    const Key& last = *(next - 1);
    if (next == _keys.end() || _steps)
        return last.Value;
    return EasedValue(last.Value, next->Value, InverseLerp(last.Time, next->Time, time), next->Approach);
}

} // namespace brackwold
