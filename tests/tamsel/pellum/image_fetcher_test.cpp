/*
 * Checks that an image is cached only once it decodes, and that paths outside the packaged folder
 * are refused. Each test runs a real fetcher over a temporary folder, with packaged files in one
 * subfolder and the cache's data in another. The cache is initialized before the first fetch.
 */
#include "tamsel/pellum/image_fetcher.h"

#include "base/console.h"
#include "support/engine/stage_fixture.h"
#include "tamsel/pellum/file_cache.h"
#include "tamsel/pellum/persistent_data_io.h"
#include "tamsel/pellum/streaming_assets_reader.h"

namespace Velkor::Tamsel::Pellum {
namespace {

constexpr const char* Drawing = R"(<svg viewBox="0 0 10 10"><rect width="10" height="10"/></svg>)";

struct ImageFetcherTest : StageFixture {
    ImageFetcherTest() { Await(Cache->Initialize()); }

    bool Fetches(const std::string& url) {
        const auto response = Await(Fetcher->Fetch({"image", url}));
        EXPECT_EQ(response.Fail(), !response.Data);
        return !response.Fail();
    }

    TemporaryFolder Folder;
    std::string Packaged = Folder.Path() / "assets";
    Ref<FileCache> Cache = New<FileCache>(New<PersistentDataIO>(Folder.Path() / "data"));
    Ref<ImageFetcher> Fetcher =
        New<ImageFetcher>(New<Service::HttpCaller>(), New<StreamingAssetsReader>(Packaged), New<SpriteMaker>(), Cache);
};

TEST(ImageFetcher, CacheKeysAreStable) {
    EXPECT_EQ(ImageFetcher::CacheKey("abc"), "1099313834");
    EXPECT_EQ(ImageFetcher::CacheKey(""), "371857150");
}

TEST_F(ImageFetcherTest, CachesOnlyWhatDecodes) {
    ConsoleCapture decodingErrors;
    const std::string url = Packaged + "/flag.svg";
    Files::Write(url, "<html>Not found</html>");
    EXPECT_FALSE(Fetches(url));
    EXPECT_FALSE(Cache->Exists(ImageFetcher::CacheKey(url)));

    // An undecodable entry must not hide the good file. The last fetch runs after that file is
    // removed, so it succeeds only if the entry was replaced.
    Await(Cache->Set(ImageFetcher::CacheKey(url), "garbled"));
    Files::Write(url, Drawing);
    EXPECT_TRUE(Fetches(url));
    std::filesystem::remove(url);
    EXPECT_TRUE(Fetches(url));
}

TEST_F(ImageFetcherTest, ReadsNothingOutsideThePackagedFiles) {
    const std::string secret = Folder.Path() / "secret.svg";
    Files::Write(secret, Drawing);
    Files::Write(Packaged + "/flag.svg", Drawing);
    // The secret is a valid drawing, so these fetches fail because of where it lies and not in
    // decoding.
    for (const std::string& url : {Packaged + "/../secret.svg", "file://" + secret, secret})
        EXPECT_FALSE(Fetches(url)) << url;
}

}  // namespace
}  // namespace Velkor::Tamsel::Pellum
