/*
 * Keeps a short list of past answers in one JSON document per account and looks them up by
 * function and request id. A caller asks Find before it changes anything and calls Keep with the
 * result in the same transaction, so the answer and the claim's own writes are committed together.
 */
#include "backend/claim_answers.h"

#include "backend/store/i_backend_store.h"

#include <algorithm>

namespace brackwold::ClaimAnswers {

namespace {

std::optional<Json> Answers(IStoreTransaction& transaction, std::string_view environment, std::string_view userId) {
    const std::optional<std::string> text = transaction.Document(Collection(environment), userId);
    if (!text)
        return std::nullopt;
    Json document = ParseJson(*text);
    // A missing list is turned into null by the indexing and fails the test. Such a document
    // counts as none, and the next Keep replaces it.
    if (!document.is_object() || !document["answers"].is_array())
        return std::nullopt;
    return document;
}

// Both parts have to match, so one id used with two functions names two separate claims.
bool IsFor(const Json& entry, std::string_view function, std::string_view requestId) {
    return entry.is_object() && entry.value("function", "") == function && entry.value("id", "") == requestId;
}

} // namespace

bool IsRequestId(std::string_view id) {
    return !id.empty() && id.size() <= 64 && std::ranges::all_of(id, [](unsigned char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    });
}

std::optional<Json> Find(IStoreTransaction& transaction, std::string_view environment, std::string_view userId,
                         std::string_view function, std::string_view requestId, const Json& claim) {
    const std::optional<Json> document = Answers(transaction, environment, userId);
    if (!document)
        return std::nullopt;
    for (const Json& entry : (*document)["answers"])
        if (IsFor(entry, function, requestId) && entry.contains("answer"))
            return entry.value("claim", Json()) == claim ? std::optional(entry["answer"]) : std::nullopt;
    return std::nullopt;
}

void Keep(IStoreTransaction& transaction, std::string_view environment, std::string_view userId,
          std::string_view function, std::string_view requestId, const Json& claim, const Json& answer) {
    Json document = Answers(transaction, environment, userId).value_or(Json{{"answers", Json::array()}});
    Json& answers = document["answers"];
    // Erasing gives the next position, so the loop steps forward only past entries that stay. An
    // answer kept again moves to the end as the newest.
    for (auto entry = answers.begin(); entry != answers.end();)
        entry = IsFor(*entry, function, requestId) ? answers.erase(entry) : std::next(entry);
    answers.push_back(
        {{"function", std::string(function)}, {"id", std::string(requestId)}, {"claim", claim}, {"answer", answer}});
    // The oldest stand at the front: with 33 entries the first one goes.
    if (answers.size() > Kept)
        answers.erase(answers.begin(), answers.begin() + static_cast<std::ptrdiff_t>(answers.size() - Kept));
    // No listener follows these, so the change feed is not told.
    transaction.PutDocument(Collection(environment), userId, JsonText(document), 0, "");
}

} // namespace brackwold::ClaimAnswers
