#pragma once

// What the files of BackendServer share: its constants, its guards that map failures to refusals, and its listeners'
// record. Only they include it.

#include "backend/backend_server.h"
#include "backend/json_scan.h"
#include "backend/store/i_backend_store.h"
#include "base/crypto/digest.h"
#include "base/crypto/encoding.h"
#include "base/crypto/entropy.h"
#include "base/json/data_error.h"
#include "base/log/log.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace brackwold {

namespace BackendServerParts {

inline constexpr const char* DeviceProvider = "device";
/// The providers whose credentials only a phone's own service can verify. This service has no verifier for them.
inline constexpr const char* PhoneProviders[] = {"games-services", "social-network"};
/// A device's secret holds at least 128 random bits, which take 32 hexadecimal digits.
inline constexpr std::size_t MinSecretBytes = 32;
inline constexpr std::size_t MaxSecretBytes = 512;
/// Sign-ins beyond these (one per launch of the game) end the oldest tokens of the account.
inline constexpr int TokensKept = 8;
inline constexpr std::int64_t MsPerHour = 60LL * 60 * 1000;
inline constexpr std::int64_t MsPerDay = 24 * MsPerHour;
inline constexpr std::int64_t JobPeriodMs = 60LL * 60 * 1000;
inline constexpr const char* PurgeJob = "purge-accounts";
/// How long a token's account is taken from memory at most, should its change never arrive.
inline constexpr std::int64_t CallerKeptMs = 60LL * 1000;
/// Past this many tokens in memory, the stale ones go, and all of them if none is.
inline constexpr std::size_t CallersKept = 100000;
/// The tokens that named nobody kept in each of the two generations of their memory.
inline constexpr std::size_t EndedTokensKept = 16384;
/// The tokens that named an account kept in each of the two generations of their memory: each is noted when it is
/// issued or looked up, at most once a minute (CallerKeptMs), so a node of 10,000 players keeps their tokens of the
/// last quarter of an hour and more.
inline constexpr std::size_t LiveTokensKept = 131072;
inline constexpr std::string_view AccountChange = "@account/";
/// How much of a value above a path is read first to find the path's value in it.
inline constexpr int HeadCharacters = 4096;
/// A metadata text beyond this is no device's.
inline constexpr std::size_t MaxFieldBytes = 1024;

inline std::string HashOf(std::string_view kind, std::string_view secret) {
    return ToHex(Sha256(std::string(kind) + '\n' + std::string(secret)));
}

inline void Require(bool condition, CallableStatusCode code = CallableStatusCode::InvalidArgument) {
    if (!condition)
        throw FunctionsError(code);
}

/// An account's id: 28 letters and digits, as the client's ids look.
inline std::string NewUserId(IEntropy& entropy) {
    static constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string id;
    for (const char byte : entropy.NextBytes(28))
        id += Alphabet[static_cast<unsigned char>(byte) % 62];
    return id;
}

inline std::string ChildKey(std::string_view path, std::string_view parent) {
    return std::string(path.substr(parent.size() + 1));
}

/// The JSON object of the values kept below a path, nested by their paths' segments.
inline std::string Assemble(const std::vector<std::pair<std::string, std::string>>& nodes, std::size_t begin,
                            std::size_t end, std::size_t prefix) {
    std::string out = "{";
    for (std::size_t i = begin; i < end;) {
        const std::string& path = nodes[i].first;
        const std::size_t slash = path.find('/', prefix);
        const std::string key = path.substr(prefix, slash - prefix);
        if (out.size() > 1)
            out += ',';
        out += JsonScan::Quote(key) + ':';
        if (slash == std::string::npos) {
            out += nodes[i].second;
            ++i;
            continue;
        }
        std::size_t j = i;
        const std::string group = path.substr(0, slash + 1);
        while (j < end && nodes[j].first.starts_with(group))
            ++j;
        out += Assemble(nodes, i, j, slash + 1);
        i = j;
    }
    return out + "}";
}

inline bool IsHexDigits(std::string_view text, std::size_t count) {
    return text.size() == count && std::ranges::all_of(text, [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
           });
}

/// A schedule entry: {uri, hash, crc, minClientVersion}, whose uri names a bundle of this service's store.
inline bool IsScheduleEntry(std::string_view json) {
    const auto uri = JsonScan::Member(json, "uri");
    const auto hash = JsonScan::Member(json, "hash");
    const auto crc = JsonScan::Member(json, "crc");
    if (!uri || !hash || !crc)
        return false;
    const auto uriText = JsonScan::String(*uri);
    const auto hashText = JsonScan::String(*hash);
    std::uint64_t crcValue = 0;
    const auto [end, error] = std::from_chars(crc->data(), crc->data() + crc->size(), crcValue);
    if (error != std::errc() || end != crc->data() + crc->size() || crcValue > 0xFFFFFFFFu)
        return false;
    if (const auto version = JsonScan::Member(json, "minClientVersion");
        version && *version != "null" && !JsonScan::String(*version))
        return false;
    return uriText && AccessRules::IsBundleUri(*uriText) && hashText && IsHexDigits(*hashText, 32);
}

/// A cloud save is valid JSON, an object with its metadata and its savegame's text; only those two are looked at, and
/// only so far. One pass checks it all, as the savegame's text is most of a call's bytes.
inline bool IsCloudSave(std::string_view json) {
    static constexpr std::string_view Keys[] = {"Metadata", "SavegameJsonString"};
    const auto members = JsonScan::ValidObjectMembers(json, Keys);
    return members && (*members)[0].starts_with('{') && (*members)[1].starts_with('"');
}

/// A client's text as the log may show it: quoted, its line breaks and other controls escaped, so that it cannot
/// end its line and write one that seems the service's own.
inline std::string ForLog(std::string_view text) {
    return JsonScan::Quote(text);
}

/// Runs an operation with its refusals as they are, input that does not read as InvalidArgument, and any other fault
/// as Internal, whose detail goes to the log alone.
template <typename Action>
auto Guarded(std::string_view where, Action&& action) -> decltype(action()) {
    try {
        return action();
    } catch (const FunctionsError&) {
        throw;
    } catch (const DataError&) {
        throw FunctionsError(CallableStatusCode::InvalidArgument);
    } catch (const StoreOutage&) {
        // The store told when its database went, and tells when it is back.
        throw FunctionsError(CallableStatusCode::Unavailable);
    } catch (const StoreUnavailable& error) {
        LogWarning("{}: {}", where, error.what());
        throw FunctionsError(CallableStatusCode::Unavailable);
    } catch (const std::exception&) {
        LogException(where);
        throw FunctionsError(CallableStatusCode::Internal);
    }
}

/// As an account's operations answer when the store is out of reach for now, as on a full disk: Unavailable, which
/// the caller may try again. Their other refusals and faults are as they were.
template <typename Action>
auto Reachable(std::string_view where, Action&& action) -> decltype(action()) {
    try {
        return action();
    } catch (const StoreOutage&) {
        throw FunctionsError(CallableStatusCode::Unavailable);
    } catch (const StoreUnavailable& error) {
        LogWarning("{}: {}", where, error.what());
        throw FunctionsError(CallableStatusCode::Unavailable);
    }
}

/// Logs what a job or a delivery threw, a store out of reach for now as a warning, for it passes; an outage of the
/// database not at all, as the store tells its beginning and its end. Gives whether it wrote a line.
inline bool LogFault(std::string_view where) {
    try {
        throw;
    } catch (const StoreOutage&) {
        return false;
    } catch (const StoreUnavailable& error) {
        LogWarning("{}: {}", where, error.what());
    } catch (...) {
        LogException(where);
    }
    return true;
}

} // namespace BackendServerParts

struct BackendServer::Listener {
    using IndexEntry = std::multimap<std::string, ListenId, std::less<>>::iterator;

    ListenTarget Target;
    std::string TokenHash;
    std::optional<std::string> Caller;
    SnapshotSink Sink;
    /// Its entries in the indexes, under the server's lock: thousands of listeners follow one path, the global inbox's
    /// or a schedule entry's, and looking for one among them made each connection that closed cost their number.
    IndexEntry ByPath;
    std::optional<IndexEntry> ByCaller;
};

} // namespace brackwold
