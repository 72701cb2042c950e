#pragma once
// WordQuizQuestionRepository: the quiz questions of a language, read once
// from "questions/<language>" as the node's raw JSON text; none when the
// node does not exist. A failed read fails the task.

#include "core/language/Language.h"
#include "engine/Task.h"

#include <optional>
#include <string>

namespace Tamarind {

class WordQuizQuestionRepository {
public:
    static constexpr const char* Root = "questions";
    static Engine::Task<std::optional<std::string>> Get(Language language);
};

} // namespace Tamarind
