/*
 * Turns the flat table rows into a numbered journey and answers level and name lookups from it.
 * One function-local Table holds the state: its constructor loads the tour locations and caption
 * keys, and Configure later numbers the levels, links neighbours, copies in the challenges and
 * publishes the country list behind an atomic flag. A level lookup runs Configure itself when that
 * has not happened yet, then searches the countries by range and the locations within the one
 * found. Names are resolved through text keys at each call, from the caption map first and from
 * the place or country name after that.
 */
#include "content/tour/WorldTourData.h"

#include "content/tour/ChallengesData.h"
#include "content/tour/WorldTourRows.h"
#include "core/common/Common.h"
#include "core/errors/DescriptiveError.h"
#include "core/localisation/TextLocalisation.h"
#include "core/storage/LSh.h"
#include "engine/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <numeric>
#include <stdexcept>
#include <tuple>

namespace Tamarind {
namespace {

// The captions of ids up to 524 (but 14) are numbered keys in id order.
constexpr int FirstNumberedCaption = 278;
constexpr int LastNumberedCaptionId = 524;

std::string WithoutChars(std::string_view text, std::string_view removed)
{
    std::string result;
    for (char c : text)
        if (removed.find(c) == std::string_view::npos) result += c;
    return result;
}

// The number in a key comes from an id's rank, not from the id: ids 3, 14 and 20 give ingame278,
// vq104_text and ingame279. A new id up to 524 therefore shifts the captions of the ids above it
// in that range, and a repeated id uses up a number although emplace keeps only its first key.
std::map<int, TextNames> BuildCaptionKeys(const std::vector<Location>& locations)
{
    std::vector<int> ids;
    for (const auto& location : locations) ids.push_back(location.LocationId());
    std::ranges::sort(ids);
    std::map<int, TextNames> keys;
    int numbered = FirstNumberedCaption;
    for (int id : ids) {
        std::string name;
        if (id == 14) name = "vq104_text";
        else if (id <= LastNumberedCaptionId) name = fmt::format("ingame{}", numbered++);
        else if (id < 600) name = fmt::format("ingame_vq{}", id);
        else name = fmt::format("vq{}_text", id);
        const auto key = ParseTextName(name);
        if (!key) throw std::logic_error("WorldTourData: no caption key " + name);
        keys.emplace(id, *key);
    }
    return keys;
}

// Countries, neighbours and callers hold pointers into locations, so that vector must not grow or
// be reordered once Configure has run.
struct Table {
    std::vector<Location> locations;
    std::map<int, TextNames> captionKeys;

    std::mutex configureLock;
    std::atomic<bool> configured = false;
    std::vector<std::unique_ptr<Country>> countries;
    std::vector<const Country*> countryList;
    std::deque<Location> challenges; // the configured copies; a deque keeps their addresses
    int lastLevel = 0;
    int masterCountryStartLevel = 0;

    Table()
    {
        for (const auto& row : EmbeddedWorldTourRows()) {
            if (row.Kind != WorldTourRow::Kind::Tour) continue;
            locations.push_back(LocationFromRow(row));
        }
        captionKeys = BuildCaptionKeys(locations);
    }
};

Table& TheTable()
{
    // If the constructor throws, for a bad row or an absent caption key, the static stays unbuilt
    // and the next call tries again.
    static Table table;
    return table;
}

} // namespace

void WorldTourData::Configure()
{
    auto& table = TheTable();
    std::scoped_lock lock(table.configureLock);
    if (table.configured.load(std::memory_order_acquire)) return;

    // Indices are sorted instead of the locations, since Locations() hands out the table's own
    // order.
    std::vector<std::size_t> order(table.locations.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Ties keep the table's order (the index breaks them).
    std::ranges::sort(order, [&](std::size_t a, std::size_t b) {
        const auto& x = table.locations[a];
        const auto& y = table.locations[b];
        return std::tuple(x.CountryOrder(), x.LocationOrder(), a) < std::tuple(y.CountryOrder(), y.LocationOrder(), b);
    });

    // Every country name is checked before anything is changed, so a failed
    // Configure leaves the table as it was.
    std::map<int, TextNames> keys;
    for (const auto& location : table.locations) {
        const auto key = ParseTextName(WithoutChars(location.CountryName(), " "));
        if (!key) throw std::runtime_error(fmt::format("WorldTourData: '{}' is no text key", location.CountryName()));
        keys.emplace(location.CountryOrder(), *key);
    }

    std::vector<std::unique_ptr<Country>> countries;
    std::map<int, Country*> byOrder;
    std::vector<std::vector<const Location*>> members;
    int next = 1;
    int lastLevel = 0;
    Location* previous = nullptr;
    for (auto index : order) {
        auto& location = table.locations[index];
        // The first location gets levels 1 to 5, the second 6 to 10; after 244 locations next is
        // 1221, where the challenges carry on.
        location.SetLevelCount(LevelCountForLocation);
        location.SetStartLevel(next);
        next += LevelCountForLocation;
        location.SetEndLevel(next - 1);
        location.SetPrevious(previous);
        if (previous) previous->SetNext(&location);
        previous = &location;

        // The indices are sorted by country, so the first location of a country creates it and the
        // countries end up in level order.
        auto [found, added] = byOrder.try_emplace(location.CountryOrder(), nullptr);
        if (added) {
            auto country = std::make_unique<Country>();
            country->SetCountryOrder(location.CountryOrder());
            country->SetName(location.CountryName());
            country->SetTranslationKey(keys.at(location.CountryOrder()));
            found->second = country.get();
            countries.push_back(std::move(country));
        }
        location.SetCountry(found->second);
        auto list = found->second->Locations();
        list.push_back(&location);
        found->second->SetLocations(std::move(list));
        lastLevel = std::max(lastLevel, location.EndLevel());
    }

    auto master = std::make_unique<MasterCountry>();
    std::vector<const Location*> challengeList;
    for (const auto& challenge : ChallengesData::ChallengeLocations()) {
        // The challenges are copied because the static list is const and its rows are shared; only
        // the copies get levels, neighbours and a country.
        auto& location = table.challenges.emplace_back();
        location.SetCountryName(challenge.CountryName());
        location.SetName(challenge.Name());
        location.SetLocationId(challenge.LocationId());
        location.SetBackgroundId(challenge.BackgroundId());
        location.SetLocationOrder(challenge.LocationId() - 10000);
        location.SetCountryOrder(0);
        location.SetCountry(master.get());
        // On the first pass previous still holds the last tour location, so the Next chain runs on
        // from level 1220 into the first challenge.
        location.SetPrevious(previous);
        if (previous) previous->SetNext(&location);
        previous = &location;
        location.SetStartLevel(next);
        location.SetEndLevel(next + LevelCountForLocation - 1);
        location.SetLevelCount(LevelCountForLocation);
        location.SetColorMap(GameplayColorMap::Create(challenge.ColorMap().FoundBoxColorHex(),
                                                      challenge.ColorMap().WordPreviewColorHex(),
                                                      challenge.ColorMap().SelectedWheelLetterColorHex()));
        challengeList.push_back(&location);
        lastLevel = std::max(lastLevel, location.EndLevel());
        next += LevelCountForLocation;
    }
    master->SetLocations(std::move(challengeList));

    // StartLevel reads the first entry of the list, so it is 0 until SetLocations has run; here it
    // gives 1221.
    table.masterCountryStartLevel = master->StartLevel();
    countries.push_back(std::move(master));
    table.countries = std::move(countries);
    for (const auto& country : table.countries) table.countryList.push_back(country.get());
    table.lastLevel = lastLevel;
    // Stored last: a reader whose acquire load sees true also sees all the writes above it,
    // without taking the lock.
    table.configured.store(true, std::memory_order_release);
}

const std::vector<const Country*>* WorldTourData::CountryList()
{
    auto& table = TheTable();
    return table.configured.load(std::memory_order_acquire) ? &table.countryList : nullptr;
}

// CountryList() comes first for its acquire load, which makes the plain read of lastLevel valid;
// before Configure the answer is 0.
int WorldTourData::LastLevel() { return CountryList() ? TheTable().lastLevel : 0; }

int WorldTourData::MasterCountryStartLevel() { return CountryList() ? TheTable().masterCountryStartLevel : 0; }

const std::vector<Location>& WorldTourData::Locations() { return TheTable().locations; }

std::optional<TextNames> WorldTourData::LocationDescKey(int locationId)
{
    const auto& keys = TheTable().captionKeys;
    const auto found = keys.find(locationId);
    if (found == keys.end()) return std::nullopt;
    return found->second;
}

const Location& WorldTourData::GetLocationForLevel(int level)
{
    auto& table = TheTable();
    // A failed Configure is logged and the first location is answered; the next call tries again.
    if (!CountryList()) {
        try {
            Configure();
        } catch (const std::exception& error) {
            DescriptiveError::Log(error, "WorldTourData.Configure");
        }
    }
    const auto* countries = CountryList();
    if (!countries || level < 1) return table.locations.front();

    // With lastLevel 1720 and a master start of 1221, level 1721 becomes 1222 and level 3440
    // becomes 1221. The remainder is at most 1719, so the result stays within 2940 and below the
    // master country's end of 100000.
    if (level > table.lastLevel) level = table.masterCountryStartLevel + level % table.lastLevel;
    const auto country = std::ranges::find_if(
        *countries, [level](const Country* c) { return c->StartLevel() <= level && level <= c->EndLevel(); });
    if (country == countries->end()) return table.locations.front();

    const auto& locations = (*country)->Locations();
    const auto location = std::ranges::find_if(
        locations, [level](const Location* l) { return l->StartLevel() <= level && level <= l->EndLevel(); });
    const bool master = dynamic_cast<const MasterCountry*>(*country) != nullptr;
    if (location != locations.end()) {
        if (master) Engine::Log::Error("Master Location");
        return **location;
    }
    if (master) Engine::Log::Error("Locations.Random();");
    // Reached when a level is in a country's range but in none of its locations, as for 2220: 1221
    // + 500 is 1721, one past the last challenge.
    return table.locations[static_cast<std::size_t>(Common::Random().Next(static_cast<int>(table.locations.size())))];
}

const Location& WorldTourData::Current() { return GetLocationForLevel(LSh::CurrentLevel()); }

std::string WorldTourData::GetCountryName(const Country* country)
{
    if (!country || dynamic_cast<const MasterCountry*>(country)) return {};
    return TextLocalisation::Text(country->TranslationKey());
}

std::string WorldTourData::GetCountryName(const Location& location)
{
    // Null before Configure, when a tour location is named through its country text as a challenge
    // is.
    const auto* country = location.Country();
    if (country && !dynamic_cast<const MasterCountry*>(country))
        return TextLocalisation::Text(country->TranslationKey());
    const auto key = ParseTextName(location.CountryName());
    return key ? TextLocalisation::Text(*key) : std::string();
}

std::string WorldTourData::GetLocationName(const Location& location)
{
    // World-tour ids end here; a challenge goes on to GetChallengeNameExp, whose throw for an
    // empty country name becomes the plain numbered text.
    if (const auto key = LocationDescKey(location.LocationId())) return TextLocalisation::Text(*key);
    try {
        return GetChallengeNameExp(location);
    } catch (const std::exception&) {
        Engine::Log::Error("Location {} does not have description", location.LocationId());
        return fmt::format("Location {}", location.LocationId());
    }
}

std::string WorldTourData::GetChallengeNameExp(const Location& location)
{
    if (location.CountryName().empty())
        throw std::runtime_error(fmt::format("{} country name empty", location.LocationId()));
    const auto countryKey = ParseTextName(WithoutChars(location.CountryName(), " -"));
    if (location.Name().empty()) return countryKey ? TextLocalisation::Text(*countryKey) : location.CountryName();
    const auto placeKey = ParseTextName(WithoutChars(location.Name(), " -"));
    auto caption = placeKey ? TextLocalisation::Text(*placeKey) : location.Name();
    // A key whose text is empty falls back to the place name as the table stores it.
    return caption.empty() ? location.Name() : caption;
}

} // namespace Tamarind
