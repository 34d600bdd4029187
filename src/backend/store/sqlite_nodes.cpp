// The realtime database's values: a tree of nodes by path.

#include "backend/store/sqlite_connection.h"

namespace brackwold {

// Stores each node as its own row, keyed by full path, so a tree exists only as a shared path
// prefix. Single lookups match the path exactly, while work on a subtree scans a key range, which
// relies on the path column's bytewise order.
std::optional<std::string> SqliteStore::Connection::Node(std::string_view path) {
    return OneText(Prepare("SELECT value FROM nodes WHERE path = ?").Bind(path));
}

std::optional<std::string> SqliteStore::Connection::NodeHead(std::string_view path, int characters) {
    // SQLite's substr counts characters of text, not bytes, and returns a shorter value whole.
    return OneText(
        Prepare("SELECT substr(value, 1, ?) FROM nodes WHERE path = ?").Bind(std::int64_t{characters}).Bind(path));
}

NodeAndHeadAbove SqliteStore::Connection::NodeWithHead(std::string_view path, std::string_view headPath,
                                                       int characters) {
    return {.Node = Node(path), .Head = NodeHead(headPath, characters)};
}

// Replaces this row alone; rows above and below the path keep their values.
void SqliteStore::Connection::SetNode(std::string_view path, std::string_view json) {
    Prepare("INSERT INTO nodes(path, value) VALUES(?, ?) ON CONFLICT(path) DO UPDATE SET value = excluded.value")
        .Bind(path)
        .Bind(json)
        .Step();
}

void SqliteStore::Connection::RemoveTree(std::string_view path) {
    const std::string below = std::string(path) + "/";
    // '0' follows '/', so the range holds exactly the paths below.
    Prepare("DELETE FROM nodes WHERE path = ? OR (path > ? AND path < ?)")
        .Bind(path)
        .Bind(below)
        .Bind(std::string(path) + "0")
        .Step();
}

std::vector<std::pair<std::string, std::string>> SqliteStore::Connection::NodesBelow(std::string_view path) {
    // The node itself is left out. Since '-' sorts before '/', "a/x-y" comes between "a/x" and
    // "a/x/z".
    Statement statement = Prepare("SELECT path, value FROM nodes WHERE path > ? AND path < ? ORDER BY path");
    statement.Bind(std::string(path) + "/").Bind(std::string(path) + "0");
    std::vector<std::pair<std::string, std::string>> nodes;
    while (statement.Step())
        nodes.emplace_back(statement.Text(0), statement.Text(1));
    return nodes;
}

} // namespace brackwold
