/*
 * Signs and verifies with Ed25519 through OpenSSL, and wraps a content and its signature into one
 * text. Each call builds its key object afresh from raw bytes, and the smart pointers free it on
 * every way out, exceptions included. Signing throws when something fails, whereas verifying
 * answers false or nothing.
 */
#include "base/crypto/signature.h"

#include "base/crypto/byte_pointers.h"
#include "base/crypto/encoding.h"

#include <memory>
#include <stdexcept>

#include <openssl/evp.h>

namespace brackwold {

namespace {

constexpr std::size_t SignatureBytes = 64;

struct KeyDeleter {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct ContextDeleter {
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyDeleter>;
using Context = std::unique_ptr<EVP_MD_CTX, ContextDeleter>;

// Checks the length first, so that a caller's mistake gives invalid_argument and a refusal by the
// library gives runtime_error. The result is never null.
Key PrivateKey(std::string_view bytes) {
    if (bytes.size() != SigningKeyBytes)
        throw std::invalid_argument("A signing key has 32 bytes");
    Key key(EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr, ReadableBytes(bytes), bytes.size()));
    if (!key)
        throw std::runtime_error("The system's cryptography library refused a signing key");
    return key;
}

} // namespace

std::string PublicKeyOf(std::string_view privateKey) {
    const Key key = PrivateKey(privateKey);
    std::string result(SigningKeyBytes, '\0');
    // Goes in as the room in the buffer and comes back as the number of bytes written.
    std::size_t size = result.size();
    if (!EVP_PKEY_get_raw_public_key(key.get(), WritableBytes(result), &size) || size != SigningKeyBytes)
        throw std::runtime_error("The system's cryptography library gave no public key");
    return result;
}

std::string Sign(std::string_view privateKey, std::string_view message) {
    const Key key = PrivateKey(privateKey);
    const Context context(EVP_MD_CTX_new());
    std::string signature(SignatureBytes, '\0');
    std::size_t size = signature.size();
    // The digest stays null because Ed25519 does its own hashing; OpenSSL takes the whole message
    // in one call for it, not in pieces.
    if (!context || !EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get()) ||
        !EVP_DigestSign(context.get(), WritableBytes(signature), &size, ReadableBytes(message), message.size()))
        throw std::runtime_error("The system's cryptography library could not sign");
    signature.resize(size);
    return signature;
}

bool Verify(std::string_view publicKey, std::string_view message, std::string_view signature) {
    // The sizes come from outside with the data, so a wrong one is an answer of false here, not an
    // exception as in PrivateKey.
    if (publicKey.size() != SigningKeyBytes || signature.size() != SignatureBytes)
        return false;
    const Key key(EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, ReadableBytes(publicKey), publicKey.size()));
    const Context context(EVP_MD_CTX_new());
    // Compared with 1 because the library can report errors as negative numbers, which would
    // otherwise count as true.
    return key && context && EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
           EVP_DigestVerify(context.get(), ReadableBytes(signature), signature.size(), ReadableBytes(message),
                            message.size()) == 1;
}

} // namespace brackwold

namespace brackwold {

std::string SignDocument(std::string_view privateKey, std::string_view content) {
    // The signature covers the raw content, not its base64 form, so VerifiedContent has to decode
    // before it verifies.
    return ToBase64(content) + "." + ToBase64(Sign(privateKey, content));
}

std::optional<std::string> VerifiedContent(std::string_view publicKey, std::string_view document) {
    // Base64 has no dot among its digits, so the first one is the separator. A second would fall
    // into the signature's part, which FromBase64 then refuses.
    const std::size_t dot = document.find('.');
    if (dot == std::string_view::npos)
        return std::nullopt;
    std::optional<std::string> content = FromBase64(document.substr(0, dot));
    const std::optional<std::string> signature = FromBase64(document.substr(dot + 1));
    // Both parts must have decoded before either is dereferenced. The content leaves this function
    // only after its signature holds.
    if (!content || !signature || !Verify(publicKey, *content, *signature))
        return std::nullopt;
    return content;
}

} // namespace brackwold
