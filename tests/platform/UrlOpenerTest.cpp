/*
 * Checks that UrlOpener hands accepted addresses to its launch callback and keeps them in order
 * for TakeNew, while refused ones reach neither, and that its encoder works on bytes.
 */
#include "platform/UrlOpener.h"

#include <gtest/gtest.h>

using Tamarind::Platform::UrlOpener;

TEST(UrlOpenerTest, RecordsWhatItOpensAndRefusesTheRest)
{
    std::vector<std::string> launched;
    UrlOpener urls([&](const std::string& u) { launched.push_back(u); });
    urls.Open("https://example.org/privacy");
    urls.Open("mailto:support@example.org?body=USER 42");
    urls.Open("market://details?id=org.example");
    // The last entry shows that an allowed scheme with nothing after it is refused too.
    for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "https://x\n--flag", "-h", "https:"})
        urls.Open(bad);

    auto opened = urls.TakeNew();
    EXPECT_EQ(opened,
              (std::vector<std::string>{"https://example.org/privacy", "mailto:support@example.org?body=USER 42",
                                        "market://details?id=org.example"}));
    EXPECT_EQ(launched, opened);
    // The first TakeNew emptied the record, so addresses are reported once.
    EXPECT_TRUE(urls.TakeNew().empty());
}

TEST(UrlOpenerTest, PercentEncodingKeepsOnlyTheUnreservedCharacters)
{
    const std::pair<const char*, const char*> cases[] = {
        {"abc-XYZ_0.9~", "abc-XYZ_0.9~"},
        {"a b", "a%20b"},
        {"&=?#/+%", "%26%3D%3F%23%2F%2B%25"},
        {"\r\n", "%0D%0A"},
        {"ö", "%C3%B6"},
        {"", ""},
    };
    // Encoding goes by UTF-8 byte, so the single letter ö yields two escapes, %C3 and %B6.
    for (auto [text, encoded] : cases) EXPECT_EQ(UrlOpener::PercentEncode(text), encoded) << text;
}
