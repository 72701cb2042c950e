// A seed folder is loaded by a new store once, and never over what the store
// has since become.

#include "CloudHarness.h"

#include "cloud/wire/ServiceError.h"
#include "platform/DataDir.h"

namespace Tamarind::Cloud::Testing {
namespace {

using nlohmann::json;

// The file's path becomes the node's path: config.json fills config, and config/EN.json adds EN
// beside its global.
TEST(SeedTest, NewStoreLoadsItOnce)
{
    auto seed = TempFolder("seed"), store = TempFolder("store");
    Platform::DataDir::WriteFileAtomically(seed / "database/config.json", R"({"global": {"A": 1}})");
    Platform::DataDir::WriteFileAtomically(seed / "database/config/EN.json", R"({"B": 2})");
    Platform::DataDir::WriteFileAtomically(seed / "storage/pictures/lima.jpg", "JPEG");
    ServiceOptions options;
    options.StoreDir = store;
    options.SeedDir = seed;
    {
        CloudService service(options);
        EXPECT_EQ(service.OperatorGet("config"), json({{"global", {{"A", 1}}}, {"EN", {{"B", 2}}}}));
        service.OperatorSet("config/global/A", 5);
    }
    CloudService again(options);
    // Still 5: loading the seed again would have put A back to 1.
    EXPECT_EQ(again.OperatorGet("config/global/A"), 5);

    // Added only now, so the openings above never met it. The bad key needs a fresh store, since
    // one already seeded does not load the folder again.
    Platform::DataDir::WriteFileAtomically(seed / "database/bad$key.json", "1");
    auto other = TempFolder("other");
    ServiceOptions badSeed;
    badSeed.StoreDir = other;
    badSeed.SeedDir = seed;
    EXPECT_THROW(CloudService{badSeed}, ServiceError);
}

} // namespace
} // namespace Tamarind::Cloud::Testing
