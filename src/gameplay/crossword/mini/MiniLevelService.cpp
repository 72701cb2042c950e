/*
 * Loads a language's word list, sorts its words by length into two vectors and hands them out one
 * after another. The first read waits for the game in a routine, while a change of the stored
 * language goes straight to Load; both end in Fill, which replaces the two vectors. Get moves
 * through them with one index per length, and those indexes outlive a reload, so after a language
 * change it goes on from the same position in the new list.
 */
#include "gameplay/crossword/mini/MiniLevelService.h"

#include "core/common/Common.h"
#include "core/storage/LS.h"
#include "core/storage/LSh.h"
#include "core/storage/catalogue/SKe.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/ui/RichText.h"

#include <fmt/format.h>

#include <exception>

namespace Tamarind::Gameplay {

std::string MiniLevelService::ResourcePath(Language language)
{
    return fmt::format("MiniLevels/{}", LanguageName(language));
}

void MiniLevelService::OnStarted()
{
    // The key outlives this component: hold it weakly, let go on destruction.
    languageListener = LS::RegisterListenerOn(SKe::Language, [self = Weak<MiniLevelService>()](const Language&) {
        if (auto* service = self.Get()) service->Load(LSh::Language());
    });
    listening = true;
    TamSingleton<MiniLevelService>::OnStarted();
}

void MiniLevelService::OnShown() { StartRoutine(Read(0)); }

// The flag is set only once the listener is registered, so a component destroyed before it started
// removes nothing.
void MiniLevelService::OnDestroyed()
{
    if (listening) LS::RemoveListenerOn(SKe::Language, languageListener);
    listening = false;
}

Routine MiniLevelService::Read(float wait)
{
    co_await WaitForGameLoad(LoadTimeout);
    if (wait > 0) co_await Engine::Seconds{wait};
    Load(LSh::Language());
}

void MiniLevelService::Load(Language lang)
{
    language = lang;
    const auto path = ResourcePath(lang);
    try {
        // A missing list and a failed read both end in an empty Fill. Without it the words of the
        // previous language would stay on offer.
        if (!Engine::Assets::Exists(path)) {
            Engine::Log::Error("[MiniLevelService] no word list {} for the mini game", path);
            Fill({});
            return;
        }
        Fill(Engine::Assets::ReadText(path));
    } catch (const std::exception& e) {
        Engine::Log::Error("[MiniLevelService] word list {} unreadable: {}", path, e.what());
        Fill({});
    }
}

void MiniLevelService::Fill(std::string_view text)
{
    levels5.clear();
    levels6.clear();
    std::size_t start = 0;
    // The bound includes text.size(), so text ending in a line break gets one last pass over an
    // empty line, which fits neither length and is dropped. For "ABCDE" without a break, end is 5
    // and start becomes 6, which ends the loop.
    while (start <= text.size()) {
        auto end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string line;
        for (char c : text.substr(start, end - start))
            if (c != '\r') line += c;
        // Length is counted on the decoded text, not in bytes: an accented letter that takes two
        // bytes in UTF-8 must not turn a five-letter word into a six-letter one.
        const auto letters = Engine::DecodeUtf8(line).size();
        if (letters == ShortLength) levels5.push_back(line);
        else if (letters == LongLength) levels6.push_back(line);
        start = end + 1;
    }
}

std::optional<std::string> MiniLevelService::Get()
{
    // The stored index is written before the list is read, so past the end
    // it stays one beyond the last word given.
    if (LS::Get(SKe::MaxWheelLetter) > LongWordsAbove) {
        LS::Set(SKe::LastGivenMiniIdx6, idx6 + 1);
        if (idx6 < static_cast<int>(levels6.size())) return levels6[idx6++];
    } else {
        LS::Set(SKe::LastGivenMiniIdx5, idx5 + 1);
        if (idx5 < static_cast<int>(levels5.size())) return levels5[idx5++];
    }
    return RandomFallback();
}

std::optional<std::string> MiniLevelService::RandomFallback() const
{
    // Ignores which length Get was asked for, and leaves both indexes as they are, so words from
    // here can repeat.
    const auto& list = levels6.empty() ? levels5 : levels6;
    if (list.empty()) return std::nullopt;
    return list[Common::Random().Next(static_cast<int>(list.size()))];
}

} // namespace Tamarind::Gameplay
