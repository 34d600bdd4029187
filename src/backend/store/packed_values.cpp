#include "backend/store/packed_values.h"

#include "backend/store/i_backend_store.h"

#include <fmt/format.h>
#include <zstd.h>

namespace brackwold {

namespace {

/// zstd's fastest level that still packs a save to a fifth; its negative levels give up half of that.
constexpr int Level = 1;
/// More than any value that the service takes (a save is at most a megabyte), so that damaged bytes claiming a huge
/// size allocate nothing.
constexpr unsigned long long MostUnpacked = 64ULL * 1024 * 1024;

} // namespace

/// Each connection has its own, as a context serves one thread at a time and is costly to make for each value.
struct PackedValues::Contexts {
    ZSTD_CCtx* Compress = ZSTD_createCCtx();
    ZSTD_DCtx* Decompress = ZSTD_createDCtx();
    ~Contexts() {
        ZSTD_freeCCtx(Compress);
        ZSTD_freeDCtx(Decompress);
    }
};

PackedValues::PackedValues() : _contexts(std::make_unique<Contexts>()) {}

PackedValues::~PackedValues() = default;

std::string_view PackedValues::Pack(std::string_view value) {
    // Grown once to the largest bound met; resizing within its size clears nothing.
    if (_packed.size() < ZSTD_compressBound(value.size()))
        _packed.resize(ZSTD_compressBound(value.size()));
    const std::size_t size =
        ZSTD_compressCCtx(_contexts->Compress, _packed.data(), _packed.size(), value.data(), value.size(), Level);
    if (ZSTD_isError(size))
        throw StoreError(fmt::format("The backend store failed to pack a value: {}", ZSTD_getErrorName(size)));
    return std::string_view(_packed).substr(0, size);
}

std::string PackedValues::Unpack(std::string_view packed) {
    const unsigned long long size = ZSTD_getFrameContentSize(packed.data(), packed.size());
    if (size == ZSTD_CONTENTSIZE_ERROR || size == ZSTD_CONTENTSIZE_UNKNOWN || size > MostUnpacked)
        throw StoreError("The backend store holds a packed value that does not read");
    std::string value(size, '\0');
    const std::size_t unpacked =
        ZSTD_decompressDCtx(_contexts->Decompress, value.data(), value.size(), packed.data(), packed.size());
    if (ZSTD_isError(unpacked) || unpacked != size)
        throw StoreError("The backend store holds a packed value that does not read");
    return value;
}

std::string_view PackedValues::Head(std::string_view text, int characters) {
    int counted = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // A character begins at each byte that does not continue one.
        if ((static_cast<unsigned char>(text[at]) & 0xC0) != 0x80 && counted++ == characters)
            return text.substr(0, at);
    }
    return text;
}

} // namespace brackwold
