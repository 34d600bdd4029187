/*
 * Turns the text of a path into a kind, and the kind into a yes or no for a reader. Split cuts and
 * checks the text first, the Classify functions match its segments against the known layouts, and
 * MayRead and MayReadDocument decide from the resulting kind, the caller's id and the operator
 * flag. Nothing here keeps state or asks a store, so guild membership has to be settled by the
 * caller. A path that is malformed throws, while one that is well formed but unknown becomes None,
 * which neither check lets anyone read.
 */
#include "backend/access_rules.h"

#include "backend/json_scan.h"

#include <algorithm>

namespace brackwold::AccessRules {

namespace {

// Checked on the whole path before it is scanned or cut, so an oversized text costs no further
// work.
constexpr std::size_t MaxPathBytes = 768;
// Sixteen segments pass; a seventeenth makes Split throw.
constexpr std::size_t MaxDepth = 16;

// Takes one segment of 1 to 128 bytes. The slash is not in the list because Split has already cut
// there.
bool IsSegment(std::string_view segment) {
    if (segment.empty() || segment.size() > 128)
        return false;
    return std::ranges::none_of(segment, [](char c) {
        // Without the cast, a signed char would make the bytes of non-ASCII letters negative, so
        // they would count as control characters and be refused.
        return static_cast<unsigned char>(c) < 0x20 || c == 0x7F || c == '.' || c == '#' || c == '$' || c == '[' ||
               c == ']';
    });
}

bool IsScheduleKey(std::string_view key) {
    return std::ranges::find(ScheduleKeys, key) != std::end(ScheduleKeys);
}

} // namespace

bool IsEnvironment(std::string_view text) {
    return text == "production" || text == "development";
}

// The segments are views into the caller's text, so that text must outlive them. The result has at
// least one segment, which is why callers may read s[0] unchecked.
std::vector<std::string_view> Split(std::string_view path) {
    if (path.empty() || path.size() > MaxPathBytes || !JsonScan::IsUtf8(path))
        throw FunctionsError(CallableStatusCode::InvalidArgument);
    std::vector<std::string_view> segments;
    for (std::size_t start = 0;;) {
        const std::size_t slash = path.find('/', start);
        // On the last segment slash is npos, and substr cuts the huge length down to the rest of
        // the text.
        const std::string_view segment = path.substr(start, slash - start);
        // Empty segments fail here, so "a//b", "/a" and "a/" are all refused.
        if (!IsSegment(segment) || segments.size() == MaxDepth)
            throw FunctionsError(CallableStatusCode::InvalidArgument);
        segments.push_back(segment);
        if (slash == std::string_view::npos)
            return segments;
        start = slash + 1;
    }
}

DatabasePath ClassifyPath(std::string_view path) {
    const std::vector<std::string_view> s = Split(path);
    if (!IsEnvironment(s[0]))
        return {};
    const auto with = [&](PathKind kind, std::string_view owner = {}) {
        return DatabasePath{kind, std::string(s[0]), std::string(owner)};
    };
    // The number of segments is part of the match: "production/cloudSave/u1/Savegame" is the save
    // of u1, the same with "/Metadata" is its metadata, and anything deeper falls through to None.
    if (s.size() >= 4 && s[1] == "cloudSave") {
        if (s.size() == 4 && s[3] == "Savegame")
            return with(PathKind::CloudSave, s[2]);
        if (s.size() == 5 && s[3] == "Savegame" && s[4] == "Metadata")
            return with(PathKind::CloudSaveMetadata, s[2]);
        if (s.size() == 4 && s[3] == "Backups")
            return with(PathKind::Backups, s[2]);
    }
    if (s.size() == 4 && s[1] == "account-deletion" && s[2] == "queue")
        return with(PathKind::DeletionEntry, s[3]);
    // The last segment may have any name here, and for adventures the third one too. No owner is
    // set, as a schedule belongs to no account.
    if (s.size() == 4 &&
        ((IsScheduleKey(s[1]) && s[2] == "schedule") || (s[1] == "arena" && s[2] == "events") || s[1] == "adventures"))
        return with(PathKind::Schedule);
    return {};
}

// An absent caller never equals an owner. Deletion entries leave out the operator flag on purpose
// of the rule: only the account itself reads its entry.
bool MayRead(const DatabasePath& path, const std::optional<std::string>& caller, bool isOperator) {
    switch (path.Kind) {
    case PathKind::Schedule: return true;
    case PathKind::CloudSave:
    case PathKind::CloudSaveMetadata:
    case PathKind::Backups: return (caller && *caller == path.Owner) || isOperator;
    case PathKind::DeletionEntry: return caller && *caller == path.Owner;
    case PathKind::None: return false;
    }
    return false;
}

// Only the first two segments count, so "production-guilds/g1" and "production-guilds/g1/chat/m1"
// both give production and g1. The guild need not exist. Throws as Split does.
std::optional<std::pair<std::string, std::string>> GuildOf(std::string_view path) {
    const std::vector<std::string_view> s = Split(path);
    if (s.size() < 2)
        return std::nullopt;
    for (const char* environment : {"production", "development"})
        if (s[0] == std::string(environment) + "-guilds")
            return std::pair{std::string(environment), std::string(s[1])};
    return std::nullopt;
}

// Three segments can only be a list inside a guild, and one segment a top collection; other depths
// are None.
DocumentKind ClassifyCollection(std::string_view collection) {
    const std::vector<std::string_view> s = Split(collection);
    if (s.size() == 3 && s[2] == "chat" && GuildOf(collection))
        return DocumentKind::GuildChat;
    if (s.size() == 3 && s[2] == "guildMissions" && GuildOf(collection))
        return DocumentKind::GuildMission;
    if (s.size() != 1)
        return DocumentKind::None;
    // GuildOf wants an id after the collection, so a placeholder one is added to reuse its name
    // check.
    if (GuildOf(std::string(collection) + "/x"))
        return DocumentKind::Guild;
    for (const char* environment : {"production", "development"}) {
        if (s[0] == std::string(environment) + "-global-inbox")
            return DocumentKind::GlobalInbox;
        if (s[0] == std::string(environment) + "-social")
            return DocumentKind::Social;
    }
    return DocumentKind::None;
}

DocumentPath ClassifyDocument(std::string_view path) {
    const std::vector<std::string_view> s = Split(path);
    // Collections and ids alternate, so a document's path has an even number of segments.
    // "production-guilds/g1/chat/m1" gives the collection "production-guilds/g1/chat" and the id
    // "m1".
    if (s.size() < 2 || s.size() % 2 != 0)
        return {};
    const std::size_t slash = path.rfind('/');
    DocumentPath document{DocumentKind::None, std::string(path.substr(0, slash)), std::string(path.substr(slash + 1))};
    document.Kind = ClassifyCollection(document.Collection);
    return document;
}

// For the guild kinds a false here is not final: GetDocument goes on to ask for membership.
bool MayReadDocument(const DocumentPath& path, const std::optional<std::string>& caller, bool isOperator) {
    switch (path.Kind) {
    case DocumentKind::Social: return (caller && *caller == path.Id) || isOperator;
    case DocumentKind::GlobalInbox: return caller.has_value();
    case DocumentKind::Guild:
    case DocumentKind::GuildChat:
    case DocumentKind::GuildMission: return isOperator;
    case DocumentKind::None: return false;
    }
    return false;
}

std::string_view RankField(DocumentKind kind) {
    switch (kind) {
    case DocumentKind::GlobalInbox: return "expirationTimestamp";
    case DocumentKind::GuildChat: return "timestamp";
    default: return "";
    }
}

bool IsBundleUri(std::string_view uri) {
    constexpr std::string_view Prefix = "bundles/";
    if (!uri.starts_with(Prefix))
        return false;
    const std::string_view name = uri.substr(Prefix.size());
    // The name is 1 to 128 bytes. Dots at either end or side by side are refused here, and slashes
    // by the character test below, so a name can't climb or enter a directory: "a.b" passes,
    // "a..b" and "a/b" do not.
    if (name.empty() || name.size() > 128 || name.front() == '.' || name.back() == '.' ||
        name.find("..") != std::string_view::npos)
        return false;
    return std::ranges::all_of(name, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
               c == '.';
    });
}

} // namespace brackwold::AccessRules
