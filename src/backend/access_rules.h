#pragma once

#include "backend/i_backend_endpoint.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Which data a path names, and so who may read and change it. The service asks here, for every transport.
namespace brackwold::AccessRules {

enum class PathKind {
    /// Nothing that clients reach.
    None,
    /// {env}/cloudSave/{uid}/Savegame: the owner sets and reads it, operators read any.
    CloudSave,
    /// {env}/cloudSave/{uid}/Savegame/Metadata: the owner reads it, operators read any.
    CloudSaveMetadata,
    /// {env}/cloudSave/{uid}/Backups: the owner pushes and reads, operators read any.
    Backups,
    /// {env}/account-deletion/queue/{uid}: the owner reads and removes; only the deletion function writes.
    DeletionEntry,
    /// A schedule entry: everyone reads, operators write.
    Schedule,
};

struct DatabasePath {
    PathKind Kind = PathKind::None;
    std::string Environment;
    /// The account that the data belongs to, for kinds that have one.
    std::string Owner;
};

/// The schedule keys of the timed features, each with an entry per platform at {env}/{key}/schedule/{Platform}.
inline constexpr const char* ScheduleKeys[] = {
    "offer-road",  "offer-list",  "event-lucky-wheel", "event-mega-lucky-wheel", "lucky-draw", "endless-treasure-road",
    "bossDungeon", "guildMission"};

bool IsEnvironment(std::string_view text);

/// The path's segments. Throws FunctionsError(InvalidArgument) for a path that is no path: empty segments, characters
/// that paths may not hold, bytes that are no UTF-8, too deep or too long.
std::vector<std::string_view> Split(std::string_view path);

DatabasePath ClassifyPath(std::string_view path);

/// Whether the account may read the path (signed out: none) and, for a query or a listener, follow it.
bool MayRead(const DatabasePath& path, const std::optional<std::string>& caller, bool isOperator);

/// A guild's document, its chat lines and its missions are read by its members, and by operators.
enum class DocumentKind { None, Social, GlobalInbox, Guild, GuildChat, GuildMission };

struct DocumentPath {
    DocumentKind Kind = DocumentKind::None;
    std::string Collection;
    std::string Id;
};

/// A document's path, "collection/id", where the collection may itself lie below a document. Throws as Split does.
DocumentPath ClassifyDocument(std::string_view path);
/// A collection for a query: the global inbox, a guild's chat, or nothing that clients reach.
DocumentKind ClassifyCollection(std::string_view collection);

/// The guild that a guild's document, chat or mission path lies in, as its environment and id; none for other paths.
std::optional<std::pair<std::string, std::string>> GuildOf(std::string_view path);

/// For the guild kinds, membership is also enough; the service asks the store for that.
bool MayReadDocument(const DocumentPath& path, const std::optional<std::string>& caller, bool isOperator);

/// The field that a collection's queries are ordered by, which the store keeps as its rank; empty for none.
std::string_view RankField(DocumentKind kind);

/// True for a uri of the service's own bundle store, "bundles/{name}", whose name has only letters, digits, '-', '_'
/// and inner dots. Nothing else is ever read or fetched for an entry.
bool IsBundleUri(std::string_view uri);

} // namespace brackwold::AccessRules
