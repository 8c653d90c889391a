#pragma once

#include <string>

#include "base/task.h"
#include "tamsel/service/http_response.h"

namespace Velkor::Tamsel::Pellum {

template <class T>
using StreamingAssetsResponse = Service::HttpResponse<T>;
using StreamingAssetsSupportCode = Service::HttpSupportCode;

/// Reads the files that ship with the app, and answers as the HTTP caller does, so that callers can treat a packaged
/// file and a download alike. A file that is missing, or lies outside the base folder, gives a failed response.
class StreamingAssetsReader : public virtual Object {
public:
    explicit StreamingAssetsReader(std::string basePath) : basePath_(std::move(basePath)) {}

    const std::string& BasePath() const { return basePath_; }

    // The code's Uri is a path that is relative to the base folder, or begins with it.
    Task<StreamingAssetsResponse<Service::Body>> LoadText(Service::UriCode uriCode);
    Task<StreamingAssetsResponse<Service::Body>> LoadBytes(Service::UriCode uriCode);

private:
    const std::string basePath_;
};

using IStreamingAssetsReader = StreamingAssetsReader;

/// Where packaged bundles of assets lie.
namespace AssetBundlePathHelper {

std::string NameWithExtension(const std::string& bundleName);
std::string LocalPath(const std::string& bundleName);

}  // namespace AssetBundlePathHelper

}  // namespace Velkor::Tamsel::Pellum
