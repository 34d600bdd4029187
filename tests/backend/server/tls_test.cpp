/*
 * Checks over loopback connections that a node given a certificate serves TLS only, that clients
 * verify it, and that connections still silent before their handshake do not keep a new client
 * out. Each test builds a TlsNode, which writes a fresh certificate into its folder and starts a
 * server with it. HealthOf makes one request and turns its outcome into a status code, while
 * TrustedAuthority sets through the process's environment what the client trusts.
 */
#include "backend/server/beast_streams.h"
#include "backend/server/http_client.h"
#include "backend/server/http_server.h"
#include "base/files/temporary_folder.h"
#include "memory_endpoint.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

namespace brackwold {
namespace {

/// Writes a self-signed certificate for localhost and its key, as an operator's own authority would.
void WriteCertificate(const std::string& certificatePath, const std::string& keyPath) {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    ASSERT_TRUE(key);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    // The field counts from zero, so 2 means X.509 version 3, the one that allows the extensions
    // added below.
    X509_set_version(certificate.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), 1);
    // Valid from a minute ago for an hour from now: the early start keeps a small clock difference
    // from making it not yet valid.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"), -1, -1,
                               0);
    // Issuer and subject are the same name, so the certificate can serve as its own authority.
    X509_set_issuer_name(certificate.get(), name);
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, certificate.get(), certificate.get(), nullptr, nullptr, 0);
    for (const auto& [id, value] :
         {std::pair{NID_subject_alt_name, "DNS:localhost"}, std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
        X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, id, value);
        ASSERT_TRUE(extension);
        // The certificate takes a copy, so the extension is still this function's to free.
        X509_add_ext(certificate.get(), extension, -1);
        X509_EXTENSION_free(extension);
    }
    // Signed last, since the signature covers the name, dates, key and extensions set above.
    ASSERT_GT(X509_sign(certificate.get(), key.get(), EVP_sha256()), 0);
    FILE* file = std::fopen(certificatePath.c_str(), "wb");
    PEM_write_X509(file, certificate.get());
    std::fclose(file);
    file = std::fopen(keyPath.c_str(), "wb");
    PEM_write_PrivateKey(file, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    std::fclose(file);
}

// A reply other than "ok" gives Unknown, and a FunctionsError, from connecting or from a refusal,
// gives its own code, so tests compare one value for each outcome.
CallableStatusCode HealthOf(const std::string& url) {
    try {
        HttpClientConnection client(BackendUrl::Parse(url));
        const HttpReply reply = client.Send("GET", Wire::Health, "", "");
        ThrowIfRefused(reply);
        return reply.Body == "ok" ? CallableStatusCode::None : CallableStatusCode::Unknown;
    } catch (const FunctionsError& error) {
        return error.Code;
    }
}

/// A node on TLS with a certificate of its own, in a folder of the test's.
struct TlsNode {
    explicit TlsNode(int maxConnections = ServerSettings{}.MaxConnections) {
        settings.Port = 0;
        settings.Threads = 2;
        settings.MaxConnections = maxConnections;
        settings.Certificate = (folder.Path() / "node.pem").string();
        settings.PrivateKey = (folder.Path() / "node.key").string();
        // The files have to exist before the server is built from settings that name them.
        WriteCertificate(settings.Certificate, settings.PrivateKey);
        server.emplace(endpoint, settings);
        server->Start();
    }

    std::string Url(const char* scheme) const { return fmt::format("{}://localhost:{}", scheme, server->Port()); }

    // Declared before the server, so the folder with the certificate and key outlives it.
    const TemporaryFolder folder;
    ServerSettings settings;
    MemoryEndpoint endpoint;
    std::optional<HttpServer> server;
};

/// While it lives, clients trust the node's certificate as their authority.
class TrustedAuthority {
public:
    explicit TrustedAuthority(const std::string& certificate) {
        if (const char* trusted = std::getenv("SSL_CERT_FILE"))
            _trusted = trusted;
        // OpenSSL's default trust paths read this variable. It belongs to the whole process, so it
        // holds for each client made meanwhile, not just one.
        setenv("SSL_CERT_FILE", certificate.c_str(), 1);
    }
    TrustedAuthority(const TrustedAuthority&) = delete;
    TrustedAuthority& operator=(const TrustedAuthority&) = delete;
    ~TrustedAuthority() {
        if (_trusted)
            setenv("SSL_CERT_FILE", _trusted->c_str(), 1);
        else
            unsetenv("SSL_CERT_FILE");
    }

private:
    // Empty when the variable was not set before; the destructor then removes it instead of
    // setting it back.
    std::optional<std::string> _trusted;
};

TEST(TlsTest, ANodeWithACertificateSpeaksOnlyTlsAndClientsCheckWhoItIs) {
    const TlsNode node;
    {
        // Trusting the node's authority, a client reaches it by its name.
        const TrustedAuthority trusted(node.settings.Certificate);
        EXPECT_EQ(HealthOf(node.Url("https")), CallableStatusCode::None);
        // Plain HTTP to a TLS node gets no answer.
        EXPECT_EQ(HealthOf(node.Url("http")), CallableStatusCode::Unavailable);
    }
    // Without that authority the same node is refused: the client does check.
    EXPECT_EQ(HealthOf(node.Url("https")), CallableStatusCode::Unavailable);
}

TEST(TlsTest, ConnectionsThatHaveNotBegunTheirHandshakeMakeRoomForANewClient) {
    const TlsNode node(3);
    net_streams::net::io_context io;
    // Held until the test ends, so no place comes free by a client closing its socket.
    std::vector<net_streams::tcp::socket> silent;
    // Three connections, the node's whole limit, connect over TCP and send nothing; the health
    // request below is the fourth and gets in only if one of them gives way.
    for (int i = 0; i < node.settings.MaxConnections; ++i)
        silent.emplace_back(io).connect(
            {net_streams::net::ip::make_address("127.0.0.1"), static_cast<unsigned short>(node.server->Port())});
    const TrustedAuthority trusted(node.settings.Certificate);
    EXPECT_EQ(HealthOf(node.Url("https")), CallableStatusCode::None);
}

} // namespace
} // namespace brackwold
