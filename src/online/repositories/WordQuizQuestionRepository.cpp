/*
 * Reads one language's node and hands its JSON on unparsed. An absent node is an answer, not an
 * error, so callers can tell it from a failed read.
 */
#include "online/repositories/WordQuizQuestionRepository.h"

#include "platform/cloud/CloudDatabase.h"
#include "platform/cloud/CloudDatabaseAccess.h"

namespace Tamarind {

Engine::Task<std::optional<std::string>> WordQuizQuestionRepository::Get(Language language)
{
    auto reference = CloudDatabaseAccess::Database().Reference(Root).Child(std::string(LanguageName(language)));
    auto snapshot = co_await reference.GetValue();
    if (!snapshot.Exists()) co_return std::nullopt;
    co_return snapshot.RawJson();
}

} // namespace Tamarind
