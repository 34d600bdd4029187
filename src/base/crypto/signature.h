#pragma once

#include <optional>
#include <string>
#include <string_view>

// Ed25519 signatures: a private key of 32 random bytes, its public key of 32 bytes, and signatures of 64 bytes.
namespace brackwold {

inline constexpr std::size_t SigningKeyBytes = 32;

/// The public half of a private key. Throws std::invalid_argument for a key that is not 32 bytes.
std::string PublicKeyOf(std::string_view privateKey);

std::string Sign(std::string_view privateKey, std::string_view message);

/// False for a wrong signature, and for a key or signature that is not even of the right size.
bool Verify(std::string_view publicKey, std::string_view message, std::string_view signature);

} // namespace brackwold

namespace brackwold {

/// A text and its signature, each as base64, joined by a dot: "Y29udGVudA==.c2lnbmF0dXJl".
std::string SignDocument(std::string_view privateKey, std::string_view content);

/// The content of a signed document, or nothing when the signature does not hold or the text is no such document.
std::optional<std::string> VerifiedContent(std::string_view publicKey, std::string_view document);

} // namespace brackwold
