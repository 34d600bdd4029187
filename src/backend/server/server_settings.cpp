/*
 * Reads a node's settings from its file, refusing with a DataError the values checked here, and
 * works out from them the node's other bounds. The sizes build on one another: the usable cores
 * give the serving threads, both give the bulk threads, these give the store's connections, and
 * ConnectionCap takes those off the file limit. Nothing is kept between calls, so each answer is
 * worked out anew from the settings passed in. The address functions stand apart and work on text
 * alone, with no name lookup.
 */
#include "backend/server/server_settings.h"

#include "base/json/data_error.h"
#include "base/records/serialization.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <utility>

#include <boost/asio/ip/address.hpp>
#include <fmt/format.h>
#include <sched.h>

namespace brackwold {

ServerSettings LoadServerSettings(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw DataError(path, "", fmt::format("the file does not open: {}", std::strerror(errno)));
    std::stringstream text;
    text << file.rdbuf();
    ServerSettings settings = ParseRecord<ServerSettings>(text.str(), JsonFormat::Tuning(), path);
    if (settings.Port < 0 || settings.Port > 65535)
        throw DataError(path, "Port", "not a port");
    const ServiceLimits& limits = settings.Config.Limits;
    // Later code leans on these: ConnectionCap clamps between 1 and MaxConnections, which is
    // undefined for an upper bound below 1, and a negative byte limit cast to std::size_t would
    // become a huge one.
    if (limits.MaxCallBytes <= 0 || limits.MaxSaveBytes <= 0 || settings.MaxConnections <= 0 ||
        settings.MaxConnectionsPerAddress <= 0 || settings.AddressClosesPerSecond <= 0 ||
        settings.AddressUnknownTokensPerSecond <= 0 || settings.ListenerWaitSeconds <= 0 ||
        settings.ListenSilenceSeconds <= 0 || settings.MaxWebSocketsPerAccount <= 0 ||
        settings.MaxListenersPerAccount <= 0 || settings.MaxBodyMegabytes <= 0 || settings.MaxAnswerMegabytes <= 0)
        throw DataError(path, "Limits", "limits must be positive");
    if (settings.DatabaseConnections <= 0)
        throw DataError(path, "DatabaseConnections", "a node needs one connection at least");
    if (settings.DatabaseAnswerSeconds <= 0)
        throw DataError(path, "DatabaseAnswerSeconds", "a call needs a second at least");
    if (settings.Threads < 0)
        throw DataError(path, "Threads", "0 for four a core, or the count of threads");
    if (settings.Certificate.empty() != settings.PrivateKey.empty())
        throw DataError(path, "Certificate", "a certificate needs its private key, and the other way round");
    // Named here, as TLS's own error does not say which file it could not read.
    for (const auto& [field, pem] :
         {std::pair{"Certificate", &settings.Certificate}, std::pair{"PrivateKey", &settings.PrivateKey}})
        if (!pem->empty() && !std::ifstream(*pem))
            throw DataError(path, field, fmt::format("{} does not open: {}", *pem, std::strerror(errno)));
    // Without its folder no bundle is served, and the timed events that name them never run.
    if (const std::string& bundles = settings.Config.BundleFolder;
        !bundles.empty() && !std::filesystem::is_directory(bundles))
        throw DataError(path, "Config.BundleFolder", fmt::format("{} is not a folder", bundles));
    return settings;
}

// The whole text must be the number: "80a" stops early and " 80" does not start. from_chars takes
// a minus sign, so "-0" would pass as 0 without the check of the first character, which must
// follow the check for empty text. 0 itself is accepted.
std::optional<int> ParsePort(std::string_view text) {
    int port = 0;
    const char* end = text.data() + text.size();
    const auto [stopped, error] = std::from_chars(text.data(), end, port);
    if (text.empty() || text.front() == '-' || error != std::errc() || stopped != end || port > 65535)
        return std::nullopt;
    return port;
}

namespace {

/// The files that a node keeps beside its connections for the log, the bundles being read, the threads' own: a
/// twentieth of the limit, and never less than 192.
long long OwnFiles(long long fileLimit) {
    // A limit of 1024 gives 51, so 192 holds; the twentieth takes over above 3840, and 65536 gives
    // 3276.
    constexpr long long Least = 192;
    return std::max(Least, fileLimit / 20);
}

} // namespace

int ConnectionCap(const ServerSettings& settings, long long fileLimit) {
    // And the database's connections besides.
    const long long reserve = OwnFiles(fileLimit) + StoreConnections(settings) + ChannelConnections;
    // At least 1 even where the reserve exceeds the file limit. The clamp comes before the cast,
    // so a very large file limit cannot overflow the int.
    return static_cast<int>(std::clamp(fileLimit - reserve, 1LL, static_cast<long long>(settings.MaxConnections)));
}

std::size_t HeldRefusalsCap(long long fileLimit) {
    return static_cast<std::size_t>(OwnFiles(fileLimit) / 4);
}

// Keeps a tenth of the connections, and at least one, free of WebSockets: 100 gives 90, 5 gives 4,
// and 1 gives none.
int WebSocketCap(int connectionCap) {
    return std::max(0, connectionCap - std::max(1, connectionCap / 10));
}

int UsableCores() {
    // A node given a share of a machine (taskset, a container's cpuset) runs on those cores alone, while the machine's
    // count names them all: sized by that, a node on two of fifteen cores would serve with sixty threads, each holding
    // a connection to the database.
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (::sched_getaffinity(0, sizeof(allowed), &allowed) == 0 && CPU_COUNT(&allowed) > 0)
        return CPU_COUNT(&allowed);
    // Reached when the affinity cannot be read, as on a machine with more processors than
    // cpu_set_t holds. hardware_concurrency may answer 0, hence the floor of 1.
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

int ServingThreads(const ServerSettings& settings) {
    if (settings.Threads > 0)
        return settings.Threads;
    // The bounds hold for the default alone; a count set in the settings is taken as it is.
    return std::clamp(ServingThreadsPerCore * UsableCores(), LeastDefaultServingThreads, MostDefaultServingThreads);
}

std::string AddressGroup(std::string_view address) {
    boost::system::error_code error;
    const auto parsed = boost::asio::ip::make_address(std::string(address), error);
    if (error)
        return std::string(address);
    if (parsed.is_v4())
        return parsed.to_string();
    const boost::asio::ip::address_v6 v6 = parsed.to_v6();
    // Must come before the masking: a mapped address begins with eight zero bytes, so every IPv4
    // client seen through IPv6 would fall into "::/64", the group that ServerRoutes takes for
    // loopback.
    if (v6.is_v4_mapped())
        return boost::asio::ip::make_address_v4(boost::asio::ip::v4_mapped, v6).to_string();
    boost::asio::ip::address_v6::bytes_type bytes = v6.to_bytes();
    // Keeps the first 64 bits: 2001:db8:1:2:3::4 becomes "2001:db8:1:2::/64".
    std::fill(bytes.begin() + 8, bytes.end(), 0);
    return boost::asio::ip::address_v6(bytes).to_string() + "/64";
}

std::size_t BulkBodyBytes(const ServerSettings& settings) {
    const ServiceLimits& limits = settings.Config.Limits;
    return static_cast<std::size_t>(std::max(limits.MaxSaveBytes, limits.MaxCallBytes)) / 2;
}

std::size_t AccountBodyBytes(const ServerSettings& settings) {
    const ServiceLimits& limits = settings.Config.Limits;
    return 3 * static_cast<std::size_t>(std::max(limits.MaxSaveBytes, limits.MaxCallBytes));
}

std::size_t AccountAnswerBytes(const ServerSettings& settings) {
    const ServiceLimits& limits = settings.Config.Limits;
    return 4 * static_cast<std::size_t>(std::max(limits.MaxSaveBytes, limits.MaxCallBytes));
}

double AddressClosesBurst(const ServerSettings& settings) {
    return std::max(settings.MaxConnectionsPerAddress, settings.AddressClosesPerSecond);
}

double AddressUnknownTokensBurst(const ServerSettings& settings) {
    constexpr int Seconds = 8;
    return Seconds * static_cast<double>(settings.AddressUnknownTokensPerSecond);
}

int BulkThreads(const ServerSettings& settings) {
    return std::max(2, std::min(UsableCores(), ServingThreads(settings)) / 2);
}

int StoreConnections(const ServerSettings& settings) {
    constexpr int NodeOwn = 3;
    // With 8 cores and 8 serving threads this is 8 + 4 + 3 = 15, or 10 where DatabaseConnections
    // is 10.
    return std::min(ServingThreads(settings) + BulkThreads(settings) + NodeOwn, settings.DatabaseConnections);
}

bool IsLoopbackAddress(std::string_view address) {
    if (address == "localhost")
        return true;
    boost::system::error_code error;
    const auto parsed = boost::asio::ip::make_address(std::string(address), error);
    return !error && parsed.is_loopback();
}

} // namespace brackwold
