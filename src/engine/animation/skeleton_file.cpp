// Reads the skeleton files that docs/content.md describes. It is strict, as a misspelt name would fail silently.
#include <algorithm>
#include <charconv>
#include <span>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/animation/skeleton_data.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;
using Words = std::vector<std::string_view>;

// What a file can set or key: a run of neighbouring channels.
struct Property {
    // How a key's value relates to the rest pose.
    enum class Keyed { Added, Multiplied, Replacing };

    std::string_view name;
    // Covers the channels from here to first + count - 1, and so depends on the order of
    // PartPose::Channel.
    PartPose::Channel first;
    int count;
    // Applied in ReadTracks. With a rest value of 2, a key of 0.5 gives 2.5 when added, 1 when
    // multiplied and 0.5 when replacing.
    Keyed keyed;
};

// The same names serve a part's rest values and the targets of an animation. "at" and "scale" set
// two neighbouring channels that "x", "y", "scaleX" and "scaleY" set singly.
constexpr std::array kProperties = std::to_array<Property>({
    {"at", PartPose::X, 2, Property::Keyed::Added},
    {"x", PartPose::X, 1, Property::Keyed::Added},
    {"y", PartPose::Y, 1, Property::Keyed::Added},
    {"angle", PartPose::Angle, 1, Property::Keyed::Added},
    {"scale", PartPose::ScaleX, 2, Property::Keyed::Multiplied},
    {"scaleX", PartPose::ScaleX, 1, Property::Keyed::Multiplied},
    {"scaleY", PartPose::ScaleY, 1, Property::Keyed::Multiplied},
    {"color", PartPose::Red, 3, Property::Keyed::Replacing},
    {"alpha", PartPose::Alpha, 1, Property::Keyed::Replacing},
    {"sprite", PartPose::Picture, 1, Property::Keyed::Replacing},
});

// Being noreturn, it lets callers use a lookup's result straight after the check.
[[noreturn]] void Reject(std::string_view problem, std::string_view text) {
    throw std::runtime_error(fmt::format("{} \"{}\"", problem, text));
}

// Runs of separators count as one and give no empty words: "[1, 2]" split at "[, ]" is "1" and
// "2". The words are views, so the text must outlive them.
Words SplitAtAny(std::string_view text, std::string_view separators) {
    Words words;
    for (auto start = text.find_first_not_of(separators); start != std::string_view::npos;) {
        const auto end = text.find_first_of(separators, start);
        // At the last word end is npos; substr cuts the count to what is left, and the next search
        // ends the loop.
        words.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return words;
}

template <class T, class... Format>
T NumberIn(std::string_view word, Format... format) {
    T number{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number, format...);
    // The whole word must be used up, so "1.5x" is rejected and not read as 1.5.
    if (error != std::errc() || end != word.data() + word.size()) Reject("bad number", word);
    return number;
}

const Property& PropertyNamed(std::string_view name) {
    const auto found = std::ranges::find(kProperties, name, &Property::name);
    if (found == kProperties.end()) Reject("unknown property", name);
    return *found;
}

bool IsEase(std::string_view word) {
    // "step" has no row in the ease table, so it is accepted here by name.
    return word == "step" || EaseNamed(word);
}

std::optional<Ease> EaseOrStep(std::string_view word) {
    if (!IsEase(word)) Reject("unknown ease", word);
    // Gives nothing for "step", which SkeletonTrack::At takes as holding the earlier value.
    return EaseNamed(word);
}

base::Vec2 PairIn(const Json& value) {
    // A list that is too short throws a Json exception, which Parse converts.
    return {value.at(0).get<float>(), value.at(1).get<float>()};
}

// Does all its reading in the constructor, which either fills data or throws. The helpers are
// const because they change only what data points to, not the reader itself.
class SkeletonReader {
public:
    explicit SkeletonReader(const Json& file) : _folder(file.value("folder", "")) {
        const Json& parts = file.at("parts");
        // All names go in before any part is read, so that a parent may stand later in the file.
        // The ordered Json type keeps the file's order, which is also the drawing order.
        for (const auto& part : parts.items()) data->parts.push_back({.name = part.key()});
        for (SkeletonPart& part : data->parts) ReadPart(parts.at(part.name), part);
        // Waits until each part has its parent. The animations come last because their keys are
        // combined with rest values.
        for (const SkeletonPart& part : data->parts) OrderAfterParent(PartNamed(part.name), 0);
        for (const auto& animation : file.at("animations").items()) {
            ReadAnimation(animation.value(), data->animations.emplace_back(SkeletonAnimation{animation.key()}));
        }
    }

    std::shared_ptr<SkeletonData> data = std::make_shared<SkeletonData>();

private:
    int PartNamed(std::string_view name) const {
        const std::optional<int> index = data->FindPart(name);
        if (!index) Reject("unknown part", name);
        return *index;
    }

    float PictureNamed(std::string_view name) const {
        if (name == "-") return PartPose::kNoPicture;
        // With the folder "lobby", "heart" means "lobby/heart", while "/ui/heart" means
        // "ui/heart".
        const bool isFullPath = name.starts_with('/') || _folder.empty();
        const std::string path =
            isFullPath ? std::string(name.substr(name.starts_with('/') ? 1 : 0)) : fmt::format("{}/{}", _folder, name);
        // Each mention adds an entry, even for a sprite named before; the index travels as a float
        // in the Picture channel.
        data->sprites.push_back(LoadSprite(path));
        if (!data->sprites.back()) Reject("missing sprite", path);
        return static_cast<float>(data->sprites.size() - 1);
    }

    // One value for each channel of the property; a single number serves them all.
    std::vector<float> ValuesIn(const Property& property, std::span<const std::string_view> words) const {
        // This also turns away an empty list, so words[0] exists below.
        if (words.size() != 1 && std::ssize(words) != property.count)
            Reject("wrong number of values for", property.name);
        if (property.first == PartPose::Picture) return {PictureNamed(words[0])};
        if (property.first == PartPose::Red) {
            // Just "#" and six hex digits; alpha is a property of its own.
            if (words[0].size() != 7 || words[0][0] != '#') Reject("bad colour", words[0]);
            const auto color = base::Color::Hex(NumberIn<std::uint32_t>(words[0].substr(1), 16));
            return {color.r, color.g, color.b};
        }
        std::vector<float> values;
        for (const std::string_view word : words) values.push_back(NumberIn<float>(word));
        // Spreads a single number: a scale of "2" becomes 2, 2.
        values.resize(property.count, values[0]);
        return values;
    }

    void ReadPart(const Json& fields, SkeletonPart& part) const {
        // The copy comes before the other fields, so these override it wherever "like" stands. It
        // takes over everything but the name, the parent included, as read so far: a part further
        // down the file still has its defaults.
        if (fields.contains("like")) {
            const std::string name = part.name;
            part = data->parts[PartNamed(fields.at("like").get<std::string>())];
            part.name = name;
        }
        for (const auto& [name, value] : fields.items()) {
            if (name == "parent") {
                part.parent = PartNamed(value.get<std::string>());
            } else if (name == "pivot" || name == "size") {
                (name == "pivot" ? part.pivot : part.size) = PairIn(value);
            } else if (name == "additive") {
                part.blend = value.get<bool>() ? Blend::Additive : Blend::Normal;
            } else if (name != "like") {
                const Property& property = PropertyNamed(name);
                // Numbers and lists are written back to text so that 5, [1, 2] and "1 2" all go
                // through the same parser as animation keys.
                const std::string text = value.is_string() ? value.get<std::string>() : value.dump();
                std::ranges::copy(ValuesIn(property, SplitAtAny(text, "[, ]")), &part.rest.values[property.first]);
            }
        }
    }

    void OrderAfterParent(int index, std::size_t depth) const {
        // Ends at a root or at a part that an earlier call has already placed.
        if (index == SkeletonPart::kNoParent || std::ranges::count(data->parentsFirst, index) > 0) return;
        // A chain without a circle has no more links than there are parts. Two parts that name
        // each other reach depth 3 and are rejected, where the recursion would otherwise not end.
        if (depth > data->parts.size()) Reject("a circle of parents at", data->parts[index].name);
        OrderAfterParent(data->parts[index].parent, depth + 1);
        // Added after the recursive call, which puts the parent in first.
        data->parentsFirst.push_back(index);
    }

    void ReadAnimation(const Json& fields, SkeletonAnimation& animation) const {
        // Read ahead of the loop, so it applies to all tracks wherever it stands among the fields.
        const std::optional<Ease> ease = EaseOrStep(fields.value("ease", "inOutSine"));
        for (const auto& [target, keys] : fields.items()) {
            if (target != "ease" && target != "length") ReadTracks(target, keys.get<std::string>(), ease, animation);
        }
        for (const SkeletonTrack& track : animation.tracks) {
            // Key times include the stagger by now. ReadKeys rejects an empty track, so back() is
            // valid.
            animation.length = std::max(animation.length, track.keys.back().time);
        }
        // A given length wins: a longer one holds the last values for a while, a shorter one cuts
        // the animation off.
        animation.length = fields.value("length", animation.length);
    }

    // The target is "part part.property +stagger".
    void ReadTracks(std::string_view target, std::string_view keys, std::optional<Ease> ease,
                    SkeletonAnimation& animation) const {
        // For "left right.angle +0.1" the stagger is 0.1 and the names are left, right and angle.
        // The last is the property, and the keys of right come 0.1 seconds after those of left.
        // Part names therefore cannot contain a space, a dot or a plus if they are to be animated.
        const auto plus = target.find('+');
        const float stagger = plus == std::string_view::npos ? 0 : NumberIn<float>(target.substr(plus + 1));
        Words names = SplitAtAny(target.substr(0, plus), " .");
        if (names.size() < 2) Reject("not part.property:", target);
        const Property& property = PropertyNamed(names.back());
        names.pop_back();

        const std::vector<SkeletonTrack> channels = ReadKeys(property, keys, ease);
        for (std::size_t i = 0; i < names.size(); ++i) {
            // A copy for each part, since the stagger and the rest values differ between parts
            // while the keys are parsed once.
            for (SkeletonTrack track : channels) {
                track.part = PartNamed(names[i]);
                const float rest = data->parts[track.part].rest.values[track.channel];
                for (SkeletonTrack::Key& key : track.keys) {
                    key.time += stagger * static_cast<float>(i);
                    if (property.keyed == Property::Keyed::Added) key.value += rest;
                    if (property.keyed == Property::Keyed::Multiplied) key.value *= rest;
                }
                animation.tracks.push_back(std::move(track));
            }
        }
    }

    // The keys are "time: values ease, ...". Gives a track for each channel of the property.
    std::vector<SkeletonTrack> ReadKeys(const Property& property, std::string_view keys,
                                        std::optional<Ease> usualEase) const {
        std::vector<SkeletonTrack> tracks(property.count);
        for (const std::string_view key : SplitAtAny(keys, ",")) {
            Words words = SplitAtAny(key, ": ");
            if (words.size() < 2) Reject("bad key", key);
            // Pictures cannot be blended, so their keys always step.
            std::optional<Ease> ease = property.first == PartPose::Picture ? std::nullopt : usualEase;
            // The last word is an ease only if a value remains without it. For pictures it is
            // never tried, so a sprite may share its name with an ease. "0.5: 10 20 outQuad" gives
            // the time 0.5, the values 10 and 20, and the ease.
            if (words.size() > 2 && property.first != PartPose::Picture && IsEase(words.back())) {
                ease = EaseOrStep(words.back());
                words.pop_back();
            }
            const auto time = NumberIn<float>(words[0]);
            // Equal times are allowed and make a jump, since the later key wins from that moment.
            // The tracks are filled in step, so looking at the first is enough.
            if (!tracks[0].keys.empty() && time < tracks[0].keys.back().time) Reject("a key out of order:", key);
            const std::vector<float> values = ValuesIn(property, std::span(words).subspan(1));
            for (int i = 0; i < property.count; ++i) {
                tracks[i].channel = static_cast<PartPose::Channel>(property.first + i);
                tracks[i].keys.push_back({time, values[i], ease});
            }
        }
        if (tracks[0].keys.empty()) Reject("no keys for", property.name);
        return tracks;
    }

    // Put in front of sprite names that do not start with a slash; may be empty.
    std::string _folder;
};

}  // namespace

std::shared_ptr<SkeletonData> SkeletonData::Parse(std::string_view json) {
    try {
        return SkeletonReader(Json::parse(json)).data;
    } catch (const Json::exception& error) {
        // Json errors are not runtime_errors, so they are converted to keep the promise of a
        // single exception type. What Reject throws passes through unchanged.
        throw std::runtime_error(error.what());
    }
}

}  // namespace engine
