/*
 * Sends a running node sign-in and link requests whose provider it must refuse, and checks both
 * the HTTP status and the error code in the body. One node and one signed-in player serve all the
 * cases, and without a PostgreSQL cluster the test is skipped.
 */
#include "backend/server/http_client.h"
#include "base/records/serialization.h"
#include "tests/backend/server/test_node.h"
#include "tests/backend/support/test_stores.h"

#include <gtest/gtest.h>

namespace brackwold {
namespace {

// The operators take a 5xx besides 503 for a fault of the node (docs/server.md); nothing that a client chooses may
// answer one.
TEST(ClientRefusalsTest, WhatAClientChoosesIsRefusedWithA4xx) {
    const std::optional<std::string> cluster = PostgresServer();
    if (!cluster)
        GTEST_SKIP() << "no PostgreSQL cluster; ctest starts one with scripts/pg_cluster.sh";
    const TestDatabase database(*cluster);
    Node node(database.Connection(), {});
    const SignInAnswer player = node.SignIn(std::string(64, 'p'));

    struct Case {
        const char* Name;
        std::string_view Target;
        std::string Token;
        std::string Provider;
        CallableStatusCode Expected;
    };
    // A known provider that this node does not offer gives Unimplemented and an unknown name gives
    // InvalidArgument, so a client can tell the two apart.
    for (const Case& test : std::vector<Case>{
             {"a sign-in with a provider that the node does not offer", Wire::SignIn, "", "games-services",
              CallableStatusCode::Unimplemented},
             {"a link to one", Wire::Link, player.Token, "social-network", CallableStatusCode::Unimplemented},
             {"a provider that nobody offers", Wire::SignIn, "", "carrier-pigeon", CallableStatusCode::InvalidArgument},
         }) {
        SCOPED_TRACE(test.Name);
        const HttpReply reply = node.Send("POST", std::string(test.Target), test.Token,
                                          Serialize(SignInRequest{test.Provider, "server-auth-code"}, Wire::Format));
        // The range matters most for Unimplemented, which is commonly sent as 501 and would then
        // count as a fault of the node.
        EXPECT_GE(reply.Status, 400);
        EXPECT_LT(reply.Status, 500);
        EXPECT_EQ(ParseRecord<Wire::WireError>(reply.Body, Wire::Format).Status, test.Expected) << reply.Body;
    }
}

} // namespace
} // namespace brackwold
