#pragma once
// EnumerableExtensions: random picks and small slices of sequences.
//
// Random, RandomOrDefault and RandomElementByWeight draw from the shared
// generator (Common::Random), so they advance the same sequence as its other
// users and are safe from worker threads. Shuffled uses a generator of its
// own, so its order depends on its seed alone.

#include "core/common/Common.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <random>
#include <ranges>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Tamarind::Extensions {

// An element paired with its weight, for weighted draws over plain values.
template <class T>
struct WeightedValue {
    T Value;
    float Weight = 0;
};

template <std::ranges::forward_range R>
using ElementOf = std::ranges::range_value_t<R>;

// A uniformly drawn element; throws std::out_of_range when empty.
template <std::ranges::forward_range R>
ElementOf<R> Random(R&& sequence)
{
    auto count = std::ranges::distance(sequence);
    if (count <= 0) throw std::out_of_range("Random: the sequence is empty.");
    int index = Common::Random().Next(static_cast<int>(count));
    return *std::ranges::next(std::ranges::begin(sequence), index);
}

// The same, or a value-initialised T when the sequence is empty.
template <std::ranges::forward_range R>
ElementOf<R> RandomOrDefault(R&& sequence)
{
    if (std::ranges::empty(sequence)) return ElementOf<R>{};
    return Random(std::forward<R>(sequence));
}

// An element drawn with probability proportional to weightSelector(element).
// A zero weight is drawn only when it comes first and the threshold is 0 (all
// weights 0 give the first element). Throws std::out_of_range when empty.
template <std::ranges::forward_range R, class F>
ElementOf<R> RandomElementByWeight(R&& sequence, F weightSelector)
{
    if (std::ranges::empty(sequence)) throw std::out_of_range("RandomElementByWeight: the sequence is empty.");
    float total = 0;
    for (auto&& e : sequence) total += static_cast<float>(weightSelector(e));
    float threshold = total * static_cast<float>(Common::Random().NextDouble());
    float running = 0;
    auto last = std::ranges::begin(sequence);
    for (auto it = std::ranges::begin(sequence); it != std::ranges::end(sequence); ++it) {
        running += static_cast<float>(weightSelector(*it));
        if (running >= threshold) return *it;
        last = it;
    }
    return *last; // rounding left the threshold above the sum
}

// The weighted pick of WeightedValue records.
template <class T>
T RandomElementByWeight(const std::vector<WeightedValue<T>>& values)
{
    return RandomElementByWeight(values, [](const WeightedValue<T>& v) { return v.Weight; }).Value;
}

// A copy in random order (Fisher–Yates from the end); the input is untouched.
template <class T>
std::vector<T> Shuffled(const std::vector<T>& values, std::uint64_t seed)
{
    std::vector<T> copy = values;
    std::mt19937_64 generator(seed);
    for (std::size_t n = copy.size(); n > 1;) {
        auto k = std::uniform_int_distribution<std::size_t>(0, n - 1)(generator);
        --n;
        std::swap(copy[n], copy[k]);
    }
    return copy;
}

template <class T>
std::vector<T> Shuffled(const std::vector<T>& values)
{
    return Shuffled(values, std::random_device{}());
}

// The last n elements, in order; all when n >= the count, none when n <= 0.
template <std::ranges::forward_range R>
std::vector<ElementOf<R>> TakeLastN(R&& sequence, int n)
{
    std::vector<ElementOf<R>> out;
    if (n <= 0) return out;
    auto count = std::ranges::distance(sequence);
    auto skip = std::max<decltype(count)>(0, count - n);
    for (auto it = std::ranges::next(std::ranges::begin(sequence), skip); it != std::ranges::end(sequence); ++it)
        out.push_back(*it);
    return out;
}

} // namespace Tamarind::Extensions
