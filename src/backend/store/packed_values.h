#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace brackwold {

/// A large value of the realtime database (a late game's cloud save, some 80 KB; at most a megabyte) as PostgreSQL
/// keeps it: packed with zstd by the node that writes it, beside its head in plain text. Packed by the database
/// itself (lz4), a save wrote nearly twice the log that zstd's first level makes, and the log's disk is what every
/// node's saves wait for; zstd costs the node's CPU instead, and nodes are the part that grows by adding more. The
/// head serves the reads of a member near the front (a save's metadata) without the rest.
class PackedValues {
public:
    /// Values from this size up are packed; smaller ones are kept as they are.
    static constexpr std::size_t PackFrom = 64 * 1024;
    /// The characters of a packed value kept in plain text as its head.
    static constexpr int HeadCharacters = 4096;

    PackedValues();
    ~PackedValues();
    PackedValues(const PackedValues&) = delete;
    PackedValues& operator=(const PackedValues&) = delete;

    /// The packed bytes stay in this object's buffer until the next Pack: a save's statement is sent from there, so
    /// that no buffer of its size is made and cleared for each save.
    std::string_view Pack(std::string_view value);
    /// Throws StoreError for bytes that are not a value packed here.
    std::string Unpack(std::string_view packed);

    /// The first `characters` characters of a UTF-8 text (all of a shorter one).
    static std::string_view Head(std::string_view text, int characters);

private:
    struct Contexts;
    std::unique_ptr<Contexts> _contexts;
    std::string _packed;
};

} // namespace brackwold
