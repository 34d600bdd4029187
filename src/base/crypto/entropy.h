#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>

namespace brackwold {

/// Where seeds, identifiers and nonces come from. It is injected, so that a test run repeats exactly.
class IEntropy {
public:
    virtual ~IEntropy() = default;

    virtual std::string NextBytes(std::size_t count) = 0;

    std::uint64_t NextSeed();

    /// A random (version 4) GUID, in lower case with hyphens.
    std::string NextGuid();
};

/// The operating system's cryptographically secure source.
class SecureEntropy final : public IEntropy {
public:
    std::string NextBytes(std::size_t count) override;
};

/// The same bytes for the same seed. For tests and tools only.
class SeededEntropy final : public IEntropy {
public:
    explicit SeededEntropy(std::uint64_t seed) : _generator(seed) {}

    std::string NextBytes(std::size_t count) override;

private:
    std::mt19937_64 _generator;
};

} // namespace brackwold
