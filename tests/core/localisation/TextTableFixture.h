/*
 * Gives localisation tests their own tables on disk and a clean TextLocalisation. MakeTable builds
 * a FlexBuffers vector of strings, WriteTable puts it where a language's table is looked up, and
 * the fixture points the asset root at a temporary folder for the length of a test. Tables have to
 * be written before the language is first read.
 */
#pragma once
// Small text tables written into a resource folder of their own: every text
// of a language reads "<LANG> <key>" unless a test gives it another one.

#include "../../TempFolder.h"
#include "../storage/StorageFixture.h"
#include "core/language/Language.h"
#include "core/localisation/TextLocalisation.h"
#include "core/localisation/TextNames.h"
#include "engine/Assets.h"

#include <flatbuffers/flexbuffers.h>

#include <fstream>
#include <map>

namespace Tamarind::Testing {

// The position in the vector is the key's number, so entries carry no names. A count below
// TextNameCount gives a table that lacks its last keys.
inline std::vector<std::uint8_t> MakeTable(Language language, const std::map<TextNames, std::string>& texts = {},
                                           int count = TextNameCount)
{
    flexbuffers::Builder builder;
    builder.Vector([&] {
        for (int i = 0; i < count; ++i) {
            auto name = static_cast<TextNames>(i);
            auto it = texts.find(name);
            builder.String(it != texts.end() ? it->second
                                             : std::string(LanguageName(language)) + " " + std::string(TextName(name)));
        }
    });
    builder.Finish();
    return builder.GetBuffer();
}

class TextTableFixture : public StorageFixture {
protected:
    TextTableFixture()
    {
        // The root is remembered before it is replaced, so the destructor can put it back.
        previousRoot = Engine::Assets::Root();
        Engine::Assets::SetRoot(folder.Path);
        TextLocalisation::Reset();
    }
    ~TextTableFixture() override
    {
        // Forgets the loaded table so the next test does not start with it. The body runs before
        // folder is destroyed, so the root no longer points there when the folder goes.
        TextLocalisation::Reset();
        Engine::Assets::SetRoot(previousRoot);
    }
    void WriteTable(Language language, const std::vector<std::uint8_t>& bytes)
    {
        auto dir = folder.Path / "LanguageData" / std::string(LanguageName(language));
        std::filesystem::create_directories(dir);
        // Truncating lets a test write one damaged table after another for the same language. The
        // stream closes on return, so the file is complete when the caller loads it.
        std::ofstream out(dir / "strings.bytes", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    void WriteTable(Language language, const std::map<TextNames, std::string>& texts = {})
    {
        WriteTable(language, MakeTable(language, texts));
    }

    TempFolder folder;
    std::filesystem::path previousRoot;
};

} // namespace Tamarind::Testing
