/*
 * Fetches a picture in three tries, each made only when the one before does not apply: known cache
 * entry, packaged file, network. One key made from the address serves both the lookup and the
 * later store. Loaded bytes must first become a sprite, so an answer that is not a picture never
 * enters the cache.
 */
#include "tamsel/pellum/image_fetcher.h"

#include "base/strings.h"
#include "tamsel/pellum/file_cache.h"
#include "tamsel/pellum/streaming_assets_reader.h"

namespace Velkor::Tamsel::Pellum {

using Service::HttpResponse;

ImageFetcher::ImageFetcher(Ref<Service::IHttpCaller> httpCaller, Ref<StreamingAssetsReader> streamingAssetsReader,
                           Ref<ISpriteMaker> spriteMaker, Ref<FileCache> fileCache)
    : HttpCaller_(std::move(httpCaller)),
      StreamingAssetsReader_(std::move(streamingAssetsReader)),
      SpriteMaker_(std::move(spriteMaker)),
      FileCache_(std::move(fileCache)) {}

std::string ImageFetcher::CacheKey(std::string_view url) {
    // The hash ends at a unit of value 0, as the file names of earlier versions did.
    const std::u16string units = Strings::ToUtf16(url);
    // Without a zero unit find() gives npos and substr() keeps the whole text. Addresses that
    // differ only after such a unit share one entry.
    return std::to_string(Strings::StableHash(std::u16string_view(units).substr(0, units.find(u'\0'))));
}

Task<HttpResponse<Ref<Sprite>>> ImageFetcher::Fetch(Service::UriCode uriCode, Service::ProgressSink progress) {
    const std::string key = CacheKey(uriCode.Uri);
    // A cached entry that no longer makes a sprite also comes back null; it is then loaded again
    // and overwritten.
    if (const Ref<Sprite> cached = co_await FromCache(key)) {
        const HttpResponse<> noTransfer{{.UriCode = uriCode, .HasInternet = true}};
        co_return noTransfer.ChangeData(cached);
    }

    // Only network loads report to progress.
    const bool isPackaged = uriCode.Uri.starts_with(StreamingAssetsReader_->BasePath());
    const auto load =
        isPackaged ? StreamingAssetsReader_->LoadBytes(uriCode) : HttpCaller_->GetBytes(uriCode, progress);
    HttpResponse<Service::Body> response = co_await load;
    if (response.Fail()) co_return response.ChangeData(Ref<Sprite>());

    const Ref<Sprite> sprite = SpriteMaker_->Make(response.Data.value_or(""));
    if (sprite) {
        co_await FileCache_->Set(key, *response.Data);
    } else {
        // Without this mark the null sprite would go out with the codes of a successful transfer.
        response.SupportCode.IsDataProcessingError = true;
        response.SupportCode.Error = "The answer is not a picture.";
    }
    co_return response.ChangeData(sprite);
}

// Null stands alike for a key not known, a file gone from the disk and bytes that make no sprite:
// Fetch() loads in each case.
Task<Ref<Sprite>> ImageFetcher::FromCache(std::string key) {
    // The disk is read on a worker: the main thread only makes the sprite.
    if (!FileCache_->Knows(key)) co_return nullptr;
    const std::optional<std::string> bytes = co_await FileCache_->Get(key);
    co_return bytes ? SpriteMaker_->Make(*bytes) : nullptr;
}

}  // namespace Velkor::Tamsel::Pellum
