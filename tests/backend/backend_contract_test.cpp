/*
 * Holds the function table of docs/backend.md and the server to each other. DocumentedFunctions
 * finds the page from the place of the running program and reads a name and a state from each
 * matching row. The test compares those names with BackendFunctions::All, then calls every
 * documented function on a fresh in-memory server and checks the answer against the state.
 */
#include "backend/backend_server.h"
#include "backend/protocol/backend_functions.h"
#include "backend/store/sqlite_store.h"
#include "base/crypto/entropy.h"
#include "base/files/memory_file_system.h"
#include "base/time/manual_clock.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include <gtest/gtest.h>

namespace brackwold {
namespace {

/// The functions of docs/backend.md's table, with the state that it gives each.
std::map<std::string, std::string> DocumentedFunctions() {
    // Linux's link to the running program: the page is found from there, whatever folder the test
    // is started in.
    std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    // The root is its own parent, so the last condition ends the climb there when no folder holds
    // the page.
    while (!std::filesystem::exists(folder / "docs/backend.md") && folder.has_parent_path() &&
           folder != folder.parent_path())
        folder = folder.parent_path();
    std::ifstream file(folder / "docs/backend.md");
    EXPECT_TRUE(file) << "docs/backend.md is not found above " << folder;
    // A row that begins "| users-updateUserMetaData | served |" gives that name and that state; a
    // (Z) after the name is passed over. Rows of another shape, such as the table's head, do not
    // match.
    const std::regex row(R"(^\| ([a-zA-Z]+-[a-zA-Z]+)(?: \(Z\))? \| (served|Unimplemented) \|)");
    std::map<std::string, std::string> functions;
    for (std::string line; std::getline(file, line);)
        if (std::smatch match; std::regex_search(line, match, row))
            functions[match[1]] = match[2];
    return functions;
}

TEST(BackendContractTest, EveryDocumentedFunctionIsServedOrAnswersUnimplemented) {
    const std::map<std::string, std::string> documented = DocumentedFunctions();
    std::set<std::string> known(std::begin(BackendFunctions::All), std::end(BackendFunctions::All));
    std::set<std::string> named;
    for (const auto& [name, state] : documented)
        named.insert(name);
    // Sets are compared, so a name that is missing on either side fails, while the order of the
    // rows does not matter.
    EXPECT_EQ(named, known) << "the page and the code name the same functions";

    ManualClock clock;
    SeededEntropy entropy(1);
    MemoryFileSystem files;
    SqliteStore store(files, "backend.sqlite", clock);
    BackendServer server(clock, entropy, store, {});
    // Signed in, so that a refusal for want of an account cannot stand in the way of
    // Unimplemented.
    const std::string token = server.SignIn({"device", std::string(64, 'c')}).Token;
    const std::string request = R"({"version":1,"environment":"development","platform":"editor","content":"{}"})";
    for (const auto& [name, state] : documented) {
        CallableStatusCode code = CallableStatusCode::None;
        try {
            server.Call(name, request, token);
        } catch (const FunctionsError& error) {
            code = error.Code;
        }
        // A served function may still refuse this empty content, with InvalidArgument for example.
        // Only the two codes that mean that nothing serves the name count as a failure.
        if (state == "served")
            EXPECT_TRUE(code != CallableStatusCode::Unimplemented && code != CallableStatusCode::NotFound) << name;
        else
            EXPECT_EQ(code, CallableStatusCode::Unimplemented) << name;
    }
}

} // namespace
} // namespace brackwold
