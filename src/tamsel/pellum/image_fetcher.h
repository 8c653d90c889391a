#pragma once

#include <string>
#include <string_view>

#include "tamsel/pellum/sprite_maker.h"
#include "tamsel/service/http_caller.h"

namespace Velkor::Tamsel::Pellum {

class FileCache;
class StreamingAssetsReader;

class IImageFetcher : public virtual Object {
public:
    /// A response that has not failed always carries a sprite.
    virtual Task<Service::HttpResponse<Ref<Sprite>>> Fetch(Service::UriCode uriCode,
                                                           Service::ProgressSink progress = nullptr) = 0;
};

/// Finds a picture in the file cache, among the packaged files or on the network, and caches what it had to load.
class ImageFetcher : public IImageFetcher {
public:
    ImageFetcher(Ref<Service::IHttpCaller> httpCaller, Ref<StreamingAssetsReader> streamingAssetsReader,
                 Ref<ISpriteMaker> spriteMaker, Ref<FileCache> fileCache);

    /// The name of the picture's entry in the cache, which is the same in every run.
    static std::string CacheKey(std::string_view url);

    Task<Service::HttpResponse<Ref<Sprite>>> Fetch(Service::UriCode uriCode,
                                                   Service::ProgressSink progress = nullptr) override;

private:
    Task<Ref<Sprite>> FromCache(std::string key);

    Ref<Service::IHttpCaller> HttpCaller_;
    Ref<StreamingAssetsReader> StreamingAssetsReader_;
    Ref<ISpriteMaker> SpriteMaker_;
    Ref<FileCache> FileCache_;
};

}  // namespace Velkor::Tamsel::Pellum
