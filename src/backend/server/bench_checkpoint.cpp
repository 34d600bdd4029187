/*
 * Opens a connection of its own, runs CHECKPOINT on it and closes it again.
 */
#include "backend/server/bench_checkpoint.h"

#include <memory>
#include <stdexcept>

#include <fmt/format.h>
#include <libpq-fe.h>

namespace brackwold {

void ForceCheckpoint(const std::string& connection) {
    const std::unique_ptr<PGconn, decltype(&PQfinish)> database(PQconnectdb(connection.c_str()), &PQfinish);
    // A failed PQconnectdb still returns an object, which holds the message.
    if (PQstatus(database.get()) != CONNECTION_OK)
        throw std::runtime_error(fmt::format("--checkpoint: {}", PQerrorMessage(database.get())));
    const std::unique_ptr<PGresult, decltype(&PQclear)> result(PQexec(database.get(), "CHECKPOINT"), &PQclear);
    // PQexec may return null, which PQresultStatus reads as a fatal error.
    if (PQresultStatus(result.get()) != PGRES_COMMAND_OK)
        throw std::runtime_error(fmt::format("--checkpoint: {}", PQerrorMessage(database.get())));
}

} // namespace brackwold
