/*
 * Checks the language table, the culture chosen for a language and the casing rules that follow
 * from that culture. The table tests compare names and culture codes with literal rows and then
 * step one past the last member. The casing tests send text through CultureReference::GetTextInfo,
 * first with a language passed in and then with none, where the stored language decides. That last
 * test needs the storage fixture; the others touch no stored state.
 */
#include "../storage/StorageFixture.h"

#include "core/language/CultureReference.h"
#include "core/language/LanguageUtil.h"
#include "core/storage/LS.h"
#include "core/storage/catalogue/SKe.h"

#include <set>
#include <stdexcept>

using namespace Tamarind;

namespace {

struct Row {
    Language language;
    const char* member;
    const char* native;
    const char* culture;
};

TEST(LanguageTable, NamesAndCultures)
{
    const std::vector<Row> rows = {
        {Language::AZ, "AZ", "Azərbaycanca", "az-Latn"},
        {Language::BR, "BR", "Português Brasileiro", "pt-BR"},
        {Language::BU, "BU", "Български", "bg"},
        {Language::CH, "CH", "中文(zhong wen)", "zh-Hans"},
        {Language::EN, "EN", "English", "en-US"},
        {Language::GR, "GR", "Ελληνικά", "el-GR"},
        {Language::JPH, "JPH", "にほんご", "ja"},
        {Language::JPK, "JPK", "ニホンゴ", "ja"},
        {Language::MA, "MA", "Bahasa Melayu", "ms"},
        {Language::NO, "NO", "Norsk", "nn"},
        {Language::SE, "SE", "Svenska", "sv"},
        {Language::SL, "SL", "Slovenščina", "sl"},
        {Language::TR, "TR", "Türkçe", "tr"},
        {Language::UK, "UK", "Українська", "uk"},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(LanguageName(r.language), r.member);
        EXPECT_EQ(LanguageUtil::GetNativeLanguageName(r.language), r.native) << r.member;
        EXPECT_EQ(CultureReference::GetTextInfo(r.language).CultureName(), r.culture) << r.member;
    }
    // Pins the number behind the last row's member, so inserting or reordering members above it
    // fails here.
    EXPECT_EQ(static_cast<int>(Language::UK), 30);
    // Every member has a name of its own.
    std::set<std::string> names;
    // The set drops duplicates, so two members sharing a native name would leave it smaller than
    // LanguageCount.
    for (int i = 0; i < LanguageCount; ++i) names.insert(LanguageUtil::GetNativeLanguageName(static_cast<Language>(i)));
    EXPECT_EQ(names.size(), static_cast<std::size_t>(LanguageCount));
}

TEST(LanguageTable, OutsideTheTable)
{
    // 31 is the first number after UK, which is 30. The name lookup must throw for it, while the
    // culture lookup falls back to en-US.
    auto outside = static_cast<Language>(31);
    try {
        LanguageUtil::GetNativeLanguageName(outside);
        FAIL() << "no error";
    } catch (const std::out_of_range& e) {
        EXPECT_NE(std::string(e.what()).find("language"), std::string::npos);
    }
    EXPECT_EQ(CultureReference::GetTextInfo(outside).CultureName(), "en-US");
}

TEST(Casing, FollowsTheCulture)
{
    // Casing is checked on whole strings because a letter may grow: the ß in "straße" becomes SS,
    // so six letters turn into seven.
    struct Case {
        Language language;
        const char* text;
        const char* upper;
    };
    const std::vector<Case> cases = {
        {Language::TR, "istanbul ıslak", "İSTANBUL ISLAK"},
        {Language::AZ, "iki", "İKİ"},
        {Language::EN, "istanbul", "ISTANBUL"},
        {Language::DE, "straße", "STRASSE"},
        {Language::RU, "ёжик", "ЁЖИК"},
        {Language::FR, "élan", "ÉLAN"},
    };
    for (const auto& c : cases) EXPECT_EQ(CultureReference::GetTextInfo(c.language).ToUpper(c.text), c.upper) << c.text;
    EXPECT_EQ(CultureReference::GetTextInfo(Language::TR).ToLower("İSTANBUL ISLAK"), "istanbul ıslak");
    EXPECT_EQ(CultureReference::GetTextInfo(Language::EN).ToLower("I"), "i");
}

class StoredLanguageCasing : public Testing::StorageFixture {};

TEST_F(StoredLanguageCasing, UsesTheStoredLanguage)
{
    EXPECT_EQ(CultureReference::GetTextInfo().CultureName(), "en-US");
    // The first check ran before anything was stored and got en-US. After this write the same call
    // without arguments follows Turkish.
    LS::Set(SKe::Language, Language::TR);
    EXPECT_EQ(CultureReference::GetTextInfo().ToUpper("i"), "İ");
}

} // namespace
