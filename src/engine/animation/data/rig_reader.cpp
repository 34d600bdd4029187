/*
 * Builds a rig from JSON in two stages: files are first laid over one another into a single
 * object, and that object is then turned into bones, slots, clips and transitions. The second
 * stage runs in a fixed order, because names become indices by lookup among what has already been
 * added. A name with a closing mark is expanded into a left and a right entry wherever it occurs.
 * A failure is thrown without its place, and the enclosing steps put theirs in front as it passes
 * through them.
 */
#include "engine/animation/data/rig_reader.h"

#include "base/json/json.h"
#include "base/text/strings.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

namespace brackwold {
namespace {

// The requested file has depth 0, so a chain of eight includes is accepted and the ninth is
// refused. This is also what ends a circle of includes.
constexpr int MaxIncludeDepth = 8;
constexpr std::string_view Sections[] = {"Include", "Bones", "Slots", "Rest", "Clips", "Transitions", "Mix"};

/// A name as written stands for one thing, or with a closing `*` or `~` for a left and a right one.
struct Side {
    // Without a mark, as in "arm_left".
    std::string Name;
    bool Mirrored = false;
};

// Gives no place in the message; `Within` adds that.
[[noreturn]] void Refuse(const std::string& problem) {
    throw std::invalid_argument(problem);
}

// Nested calls build the place from the outside in, as in "rigs/goblin.json: Bones: arm: expected
// the parent, x and y". The type of the first exception is lost; only its text goes on.
template <class Action>
void Within(std::string_view place, const Action& action) {
    try {
        action();
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", place, error.what()));
    }
}

// Both marks make a pair. They differ only in `AddChannels`, where `~` gives the right side's
// channels an offset of 0.5.
bool IsPair(std::string_view name) {
    return name.ends_with('*') || name.ends_with('~');
}

std::string StemOf(std::string_view name) {
    return std::string(name.substr(0, name.size() - (IsPair(name) ? 1 : 0)));
}

// "arm*" gives "arm_left" or "arm_right". A name without a mark is the same on both sides, so that
// a pair can hang from one shared parent.
std::string OnSide(std::string_view name, bool mirrored) {
    return StemOf(name) + (!IsPair(name) ? "" : mirrored ? "_right" : "_left");
}

// The left one comes first, and so has the lower index; among slots it is drawn behind the right
// one.
std::vector<Side> SidesOf(std::string_view name) {
    if (!IsPair(name))
        return {{std::string(name)}};
    return {{OnSide(name, false), false}, {OnSide(name, true), true}};
}

// Lets a number be written bare: 5 gives "5". A string must not go through `dump`, which would
// keep its quotes.
std::string TextOf(const Json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

Json ListOf(const Json& value) {
    return value.is_array() ? value : Json::array({value});
}

// Later files add to the bones and clips of those they include, and replace those of the same name.
void MergeFile(const std::string& name, const RigFileSource& source, Json& merged, int depth) {
    const std::string path = RigFilePath(name);
    const Json file = ParseJson(source(path), path, DuplicateKeys::Refuse);
    Within(path, [&] {
        if (depth > MaxIncludeDepth)
            Refuse("includes itself");
        // Includes are merged before the file's own sections, so that the file wins over them, and
        // a later include over an earlier one.
        for (const Json& include : ListOf(file.value("Include", Json::array())))
            MergeFile(include.get<std::string>(), source, merged, depth + 1);
        for (const auto& [section, value] : file.items()) {
            if (std::ranges::count(Sections, section) == 0)
                Refuse(fmt::format("unknown key '{}'", section));
            // A section that is not an object, such as the text of `Slots` or the number of `Mix`,
            // replaces the included one as a whole.
            if (!value.is_object()) {
                merged[section] = value;
                continue;
            }
            // Does nothing if an included file has already made the section, whose entries then
            // stay.
            merged.emplace(section, Json::object());
            for (const auto& [key, entry] : value.items()) {
                Json whole = entry;
                if (entry.contains("Like")) {
                    // The entry named by `Like` must already be merged, or `at` throws. As it is
                    // looked up before the assignment below, a clip may be like the included one
                    // of its own name. `update` replaces whole keys, so an entry with its own
                    // `Events` keeps none of the copied ones.
                    whole = merged[section].at(entry["Like"].get<std::string>());
                    whole.update(entry);
                }
                merged[section][key] = whole;
            }
        }
    });
}

/// Builds a rig from its merged files.
class RigReader {
public:
    explicit RigReader(RigData& rig) : _rig(rig) {}

    void Read(const Json& file) {
        // The root is bone 0 and has no parent, so written bones can hang from it. Without this
        // section the list of bones stays empty, which is how the methods below tell a file of
        // node clips.
        if (file.contains("Bones"))
            _rig.Bones.push_back({.Name = "root"});
        ForEach(file, "Bones", &RigReader::AddBones);
        const std::string slots = file.value("Slots", "");
        for (const std::string_view slot : SplitTrimmed(slots))
            Within(fmt::format("Slots: {}", slot), [&] { AddSlots(slot); });
        // Needs the final counts: with 10 bones and 4 slots there are 14 targets, and slot 2 is
        // target 12. For node clips the size is 0 here, and `TargetOf` adds a pose with each new
        // node.
        _rig.Rest.resize(_rig.Bones.size() + _rig.Slots.size());
        // Node clips change at once unless the file says otherwise.
        _rig.MixSeconds = file.value("Mix", _rig.Bones.empty() ? 0 : _rig.MixSeconds);

        ForEach(file, "Rest", &RigReader::AddRest);
        ForEach(file, "Clips", &RigReader::AddClip);
        // Checked only when all clips are in, so that a clip may lead to one written after it. The
        // call is made for its exception alone.
        for (const Clip& clip : _rig.Clips) {
            if (!clip.Next.empty())
                ClipNamed(clip.Next);
        }
        for (const Json& transition : file.value("Transitions", Json::array()))
            Within(TextOf(transition), [&] { AddTransition(TextOf(transition)); });
    }

private:
    void ForEach(const Json& file, const char* section, void (RigReader::*add)(const std::string&, const Json&)) {
        // Held in a local because `items` refers to it throughout the loop. A section that is
        // absent gives an empty object and adds nothing.
        const Json entries = file.value(section, Json::object());
        for (const auto& [key, value] : entries.items())
            Within(fmt::format("{}: {}", section, key), [&] { (this->*add)(key, value); });
    }

    // Finds only bones added so far, which keeps every parent, and every bone aimed at, earlier in
    // the list than the bone that names it.
    int BoneNamed(const std::string& name) const {
        const std::optional<int> bone = _rig.FindBone(name);
        if (!bone)
            Refuse(fmt::format("there is no bone '{}' before this", name));
        return *bone;
    }

    // The result refers into the rig's clips, so it may be asked for only once no more clips will
    // be added.
    const std::string& ClipNamed(std::string_view name) const {
        const Clip* clip = _rig.FindClip(name);
        if (!clip)
            Refuse(fmt::format("there is no clip '{}'", name));
        return clip->Name;
    }

    // The words are views into `text`, which must outlive them. For "arm*" with the words chest,
    // 10 and -40, the left pivot is (10, 40) and the right one (-10, 40): Y is turned up for both,
    // and X is negated for the right.
    void AddBones(const std::string& name, const Json& value) {
        const std::string text = TextOf(value);
        const std::vector<std::string_view> words = SplitTrimmed(text);
        if (words.size() < 3)
            Refuse("expected the parent, x and y");
        for (const auto& [own, mirrored] : SidesOf(name)) {
            BoneData bone{own,
                          BoneNamed(OnSide(words[0], mirrored)),
                          {ParseClipNumber(words[1]) * (mirrored ? -1 : 1), -ParseClipNumber(words[2])}};
            for (const std::string_view option : std::span(words).subspan(3)) {
                // Without an `=`, `find` gives `npos`, and adding 1 wraps to 0; the whole option
                // is taken and then refused below.
                const std::string_view argument = option.substr(option.find('=') + 1);
                // Both names and angles follow the side. With angle=30 the left bone gets -30, as
                // drawn angles run clockwise, and the right one 210, which is -30 mirrored left to
                // right.
                if (option.starts_with("aim="))
                    bone.AimsAt = BoneNamed(OnSide(argument, mirrored));
                else if (option.starts_with("angle="))
                    bone.Angle = mirrored ? 180 + ParseClipNumber(argument) : -ParseClipNumber(argument);
                else
                    Refuse(fmt::format("'{}' is neither aim= nor angle=", option));
            }
            _rig.Bones.push_back(std::move(bone));
        }
    }

    // Written as slot, slot:bone or slot:bone:piece.
    void AddSlots(std::string_view text) {
        // A missing bone or piece takes the slot's own name. "hand*" makes hand_left and
        // hand_right on the bones of those names; the piece is "hand" for both, without a side,
        // because the right slot shows it mirrored.
        const std::vector<std::string_view> fields = Split(text, ':');
        for (const auto& [own, mirrored] : SidesOf(fields[0])) {
            _rig.Slots.push_back({own, BoneNamed(OnSide(fields[fields.size() > 1 ? 1 : 0], mirrored)),
                                  StemOf(fields[fields.size() > 2 ? 2 : 0]), mirrored});
        }
    }

    int TargetOf(const std::string& name, bool isSlot) {
        // Node clips have no list of targets, so a node becomes one when it is first named.
        // `Nodes` and `Rest` grow together and share their indices.
        if (_rig.Bones.empty()) {
            if (std::ranges::count(_rig.Nodes, name) == 0) {
                _rig.Nodes.push_back(name);
                _rig.Rest.emplace_back();
            }
            return static_cast<int>(std::ranges::find(_rig.Nodes, name) - _rig.Nodes.begin());
        }
        if (!isSlot)
            return BoneNamed(name);
        const std::optional<int> slot = _rig.FindSlot(name);
        if (!slot)
            Refuse(fmt::format("there is no slot '{}'", name));
        return static_cast<int>(_rig.Bones.size()) + *slot;
    }

    void AddChannels(Clip& clip, const std::string& key, const std::string& text) {
        // A multimap, so that "scale" finds two fields and makes a channel for each.
        static const std::multimap<std::string_view, float TargetPose::*> Properties{{"x", &TargetPose::X},
                                                                                     {"y", &TargetPose::Y},
                                                                                     {"turn", &TargetPose::Turn},
                                                                                     {"scale", &TargetPose::ScaleX},
                                                                                     {"scale", &TargetPose::ScaleY},
                                                                                     {"scale_x", &TargetPose::ScaleX},
                                                                                     {"scale_y", &TargetPose::ScaleY},
                                                                                     {"alpha", &TargetPose::Alpha},
                                                                                     {"show", &TargetPose::Show}};
        // Splits at the last dot, so the target may contain dots itself. With no dot, both parts
        // are the whole key, and the check below refuses even a key that is just "x".
        const std::size_t dot = key.rfind('.');
        const std::string target = key.substr(0, dot);
        const std::string property = key.substr(dot + 1);
        if (dot == std::string::npos || !Properties.contains(property))
            Refuse("expected a target and .x, .y, .turn, .scale, .scale_x, .scale_y, .alpha or .show");

        // Rigs are written as they are drawn: Y down, and turning clockwise.
        const bool drawn = !_rig.Bones.empty() && (property == "y" || property == "turn");
        for (auto [entry, end] = Properties.equal_range(property); entry != end; ++entry) {
            // The keys of "show" stand for indices into `ShownNames`, one list for the whole rig.
            const KeyTrack keys = property == "show" ? KeyTrack::ParseNames(text, _rig.ShownNames)
                                                     : KeyTrack::Parse(text, TargetPose{}.*entry->second);
            for (const auto& [own, mirrored] : SidesOf(target)) {
                const bool flipped = mirrored && (property == "x" || property == "turn");
                // Two reversals cancel out: in a figure, "arm*.turn" gets -1 on the left, for the
                // drawn direction, and 1 on the right, which is mirrored as well. "arm*.x" gets 1
                // and -1.
                clip.Channels.push_back({TargetOf(own, property == "alpha" || property == "show"), entry->second, keys,
                                         drawn != flipped ? -1.0f : 1.0f,
                                         mirrored && target.ends_with('~') ? 0.5f : 0});
            }
        }
    }

    // Goes through a clip that is thrown away, so that rest values take the same keys, signs and
    // sides as clips do.
    void AddRest(const std::string& key, const Json& value) {
        Clip clip;
        AddChannels(clip, key, TextOf(value));
        clip.Apply(0, _rig.Rest);
    }

    static void AddEvents(Clip& clip, const Json& events) {
        for (const auto& [name, times] : events.items()) {
            for (const Json& entry : ListOf(times)) {
                const float time = entry.get<float>();
                if (time < 0 || time > 1)
                    Refuse("the time of an event is a share of the clip, from 0 to 1");
                // Keeps the events sorted by time whatever order they are written in; those with
                // equal times stay in the order of reading.
                clip.Events.insert(std::ranges::upper_bound(clip.Events, time, {}, &ClipEvent::Time), {time, name});
            }
        }
    }

    void AddClip(const std::string& name, const Json& entries) {
        Clip clip{.Name = name};
        for (const auto& [key, value] : entries.items()) {
            Within(key, [&] {
                if (key == "Length")
                    clip.Length = value.get<float>();
                else if (key == "Loop")
                    clip.Loops = value.get<bool>();
                else if (key == "Next")
                    clip.Next = value.get<std::string>();
                else if (key == "Events")
                    AddEvents(clip, value);
                else if (key != "Like")
                    AddChannels(clip, key, TextOf(value));
            });
        }
        // Checked after the loop, so that it covers a clip that gives no `Length` too.
        if (clip.Length <= 0)
            Refuse("Length must be above 0");
        _rig.Clips.push_back(std::move(clip));
    }

    void AddTransition(const std::string& text) {
        const std::vector<std::string_view> words = SplitTrimmed(text);
        if (words.size() != 5 || words[1] != ">" || (words[3] != "if" && words[3] != "unless"))
            Refuse("expected 'FROM > TO if PARAMETER', or unless");
        // "idle > walk if moving" gives From idle, To walk, Parameter moving and WhenSet true. A
        // `*` becomes the empty name and is not looked up as a clip.
        _rig.Transitions.push_back(
            {words[0] == "*" ? "" : ClipNamed(words[0]), ClipNamed(words[2]), std::string(words[4]), words[3] == "if"});
    }

    RigData& _rig;
};

} // namespace

std::string RigFilePath(std::string_view name) {
    return fmt::format("rigs/{}.json", name);
}

RigData ReadRig(const std::string& name, const RigFileSource& source) {
    Json merged = Json::object();
    MergeFile(name, source, merged, 0);
    RigData rig{.Name = name};
    // Names the requested file even for an entry that came from an include, as the merged object
    // does not record where an entry was written.
    Within(RigFilePath(name), [&] { RigReader(rig).Read(merged); });
    return rig;
}

} // namespace brackwold
