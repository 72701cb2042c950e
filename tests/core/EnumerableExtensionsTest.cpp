/*
 * Checks the random pick, the weighted draw, the seeded shuffle and the tail slice on small
 * containers. Unseeded draws are repeated many times and judged by wide bounds, while the shuffle
 * is compared between equal and different seeds.
 */
#include "core/common/EnumerableExtensions.h"

#include <gtest/gtest.h>

#include <list>
#include <set>
#include <string>

using namespace Tamarind::Extensions;

TEST(EnumerableExtensionsTest, RandomOfOneEmptyAndMany)
{
    EXPECT_EQ(Random(std::vector<int>{7}), 7);
    EXPECT_THROW(Random(std::vector<int>{}), std::out_of_range);
    EXPECT_EQ(RandomOrDefault(std::vector<std::string>{}), "");
    EXPECT_EQ(RandomOrDefault(std::vector<int*>{}), nullptr);

    // A list has no index access, so the pick has to work by stepping through the container.
    std::list<int> values{1, 2, 3};
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(Random(values));
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
}

TEST(EnumerableExtensionsTest, WeightedDrawNeverPicksAZeroWeightInTheMiddle)
{
    std::vector<WeightedValue<char>> values{{'a', 1}, {'b', 0}, {'c', 3}};
    int counts[3] = {};
    for (int i = 0; i < 4000; ++i) ++counts[RandomElementByWeight(values) - 'a'];
    EXPECT_EQ(counts[1], 0);
    // The weights add up to 4, so 'a' expects 1/4 of 4000 draws and 'c' 3/4; the bounds leave room
    // for chance.
    EXPECT_GT(counts[0], 700);  // about 1000
    EXPECT_GT(counts[2], 2700); // about 3000

    std::vector<WeightedValue<char>> zeros{{'x', 0}, {'y', 0}};
    // With a total weight of zero the first element is returned every time.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(RandomElementByWeight(zeros), 'x');
    EXPECT_THROW(RandomElementByWeight(std::vector<WeightedValue<char>>{}), std::out_of_range);
    auto words = std::vector<std::string>{"a", "bb"};
    EXPECT_EQ(RandomElementByWeight(words, [](const std::string& w) { return w == "bb" ? 1.0f : 0.0f; }), "bb");
}

TEST(EnumerableExtensionsTest, ShuffledCopiesAndRepeatsWithItsSeed)
{
    std::vector<int> input(20);
    for (int i = 0; i < 20; ++i) input[i] = i;
    auto original = input;
    auto a = Shuffled(input, 7), b = Shuffled(input, 7), c = Shuffled(input, 8);
    EXPECT_EQ(input, original);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    EXPECT_NE(a, input);
    // Sorting restores the input, which shows that the shuffle neither lost nor doubled a value.
    std::sort(a.begin(), a.end());
    EXPECT_EQ(a, input);
    EXPECT_TRUE(Shuffled(std::vector<int>{}).empty());
}

TEST(EnumerableExtensionsTest, TakeLastN)
{
    std::vector<char> v{'a', 'b', 'c', 'd'};
    struct Case {
        int n;
        std::vector<char> expected;
    };
    // A count above the size gives the whole vector, and zero or less gives an empty one.
    for (auto& c :
         {Case{2, {'c', 'd'}}, Case{7, {'a', 'b', 'c', 'd'}}, Case{4, {'a', 'b', 'c', 'd'}}, Case{0, {}}, Case{-1, {}}})
        EXPECT_EQ(TakeLastN(v, c.n), c.expected) << c.n;
    EXPECT_TRUE(TakeLastN(std::vector<int>{}, 3).empty());
}
