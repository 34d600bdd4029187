// The realtime database's values: a tree of nodes by path, a long value kept packed with its head in plain text.

#include "backend/store/postgres_connection.h"

namespace brackwold {

using PostgresParts::Result;

namespace {

/// A value with its packed form, when it has one (PackedValues), whose `value` is then its head.
constexpr const char* NodeValue = "SELECT value, packed FROM nodes WHERE path = $1";
/// The head, and the packed form too when the head asked for is longer than the one kept.
constexpr const char* NodeValueHead = "SELECT substr(value, 1, $2), CASE WHEN packed IS NOT NULL AND "
                                      "char_length(value) < $2 THEN packed END FROM nodes WHERE path = $1";

} // namespace

std::optional<std::string> PostgresStore::Connection::Value(const Result& result, int row) {
    if (PQntuples(result.get()) <= row)
        return std::nullopt;
    if (PQgetisnull(result.get(), row, 1))
        return Text(result, row, 0);
    return _packed.Unpack(
        {PQgetvalue(result.get(), row, 1), static_cast<std::size_t>(PQgetlength(result.get(), row, 1))});
}

std::optional<std::string> PostgresStore::Connection::Node(std::string_view path) {
    const BinaryResults binary(*this);
    return Value(Run(NodeValue, path));
}

std::optional<std::string> PostgresStore::Connection::NodeHead(std::string_view path, int characters) {
    // A long value's head is kept apart in plain text; a longer head than that is the whole value.
    const BinaryResults binary(*this);
    return Value(Run(NodeValueHead, path, characters));
}

NodeAndHeadAbove PostgresStore::Connection::NodeWithHead(std::string_view path, std::string_view headPath,
                                                         int characters) {
    const BinaryResults binary(*this);
    const std::vector<Result> results = Together([&] {
        Send(NodeValue, path);
        Send(NodeValueHead, headPath, characters);
    });
    return {.Node = Value(results.at(0)), .Head = Value(results.at(1))};
}

void PostgresStore::Connection::SetNode(std::string_view path, std::string_view json) {
    RequireWrites();
    if (json.size() < PackedValues::PackFrom) {
        Defer("INSERT INTO nodes(path, value) VALUES($1, $2) "
              "ON CONFLICT(path) DO UPDATE SET value = excluded.value, packed = NULL",
              path, json);
        return;
    }
    Defer("INSERT INTO nodes(path, value, packed) VALUES($1, $2, $3) "
          "ON CONFLICT(path) DO UPDATE SET value = excluded.value, packed = excluded.packed",
          path, PackedValues::Head(json, PackedValues::HeadCharacters), _packed.Pack(json));
}

void PostgresStore::Connection::RemoveTree(std::string_view path) {
    RequireWrites();
    // '0' follows '/' in the byte order of the "C" collation, so the range holds exactly the paths below.
    Defer("DELETE FROM nodes WHERE path = $1 OR (path > $2 AND path < $3)", path, std::string(path) + "/",
          std::string(path) + "0");
}

void PostgresStore::Connection::Hold(std::string_view name) {
    RequireWrites();
    // Names that share a hash share their lock too, which only makes their writers wait for each other.
    (void)Run("SELECT pg_advisory_xact_lock(hashtextextended($1, 0))", name);
}

std::vector<std::pair<std::string, std::string>> PostgresStore::Connection::NodesBelow(std::string_view path) {
    const BinaryResults binary(*this);
    const Result result = Run("SELECT value, packed, path FROM nodes WHERE path > $1 AND path < $2 ORDER BY path",
                              std::string(path) + "/", std::string(path) + "0");
    std::vector<std::pair<std::string, std::string>> nodes;
    const int rows = PQntuples(result.get());
    nodes.reserve(static_cast<std::size_t>(rows));
    for (int row = 0; row < rows; ++row)
        nodes.emplace_back(Text(result, row, 2), *Value(result, row));
    return nodes;
}

} // namespace brackwold
