/*
 * Reads packaged files on a worker and wraps the outcome in an HTTP-style response. LoadText goes
 * through LoadBytes, which reads the file and fills in the status, the error and the elapsed time.
 * A failed read ends up in the response, while a cancelled one is thrown on to the caller.
 */
#include "tamsel/pellum/streaming_assets_reader.h"

#include <filesystem>

#include "base/clock.h"
#include "base/files.h"
#include "base/threads.h"
#include "tamsel/pellum/rooted_path.h"
#include "tamsel/util/bytes.h"

namespace Velkor::Tamsel::Pellum {
namespace {

namespace fs = std::filesystem;
using Service::Body;

constexpr int FoundStatus = 200;
constexpr int NotFoundStatus = 404;

/// The path may come from the server, which must not get to choose among the device's other files.
std::string ReadInside(const fs::path& folder, const fs::path& file) {
    // Normalising first exposes steps upwards: with folder "base", the file "base/a/../../x"
    // becomes "../x" and is refused below.
    const fs::path relative = file.lexically_normal().lexically_relative(folder.lexically_normal());
    if (relative.empty() || *relative.begin() == ".." || !fs::is_regular_file(folder / relative)) {
        throw IoError("No such packaged file: " + file.string());
    }
    return Files::Read(folder / relative);
}

}  // namespace

Task<StreamingAssetsResponse<Body>> StreamingAssetsReader::LoadText(Service::UriCode uriCode) {
    auto response = co_await LoadBytes(uriCode);
    // A failed response has no data to convert and passes through with its error intact.
    if (response.Data) response.Data = Util::ByteExtension::EncodeUTF8(*response.Data);
    co_return response;
}

Task<StreamingAssetsResponse<Body>> StreamingAssetsReader::LoadBytes(Service::UriCode uriCode) {
    const std::string path = ResolvePath(basePath_, uriCode.Uri);
    const auto stopwatch = Stopwatch::StartNew();

    StreamingAssetsResponse<Body> response;
    StreamingAssetsSupportCode& supportCode = response.SupportCode;
    supportCode.UriCode = uriCode;
    // No network is involved, so a failed read must not look like a lost connection.
    supportCode.HasInternet = true;
    try {
        response.Data = co_await RunOnWorker([folder = basePath_, path] { return ReadInside(folder, path); });
    } catch (const CancelledError&) {
        // Caught ahead of the general handler, so that a cancelled read is not reported as a
        // missing file.
        throw;
    } catch (const std::exception& error) {
        supportCode.IsHttpError = true;
        supportCode.Error = error.what();
    }
    // Any failed read counts as 404, whatever its cause; the error text tells them apart.
    supportCode.HttpStatusCode = response.Data ? FoundStatus : NotFoundStatus;
    supportCode.ElapsedTime = stopwatch.Elapsed();
    co_return response;
}

std::string AssetBundlePathHelper::NameWithExtension(const std::string& bundleName) {
    return bundleName + ".bin";
}

// For "x" this gives "bundles_2/x.bin", a relative path.
std::string AssetBundlePathHelper::LocalPath(const std::string& bundleName) {
    return "bundles_2/" + NameWithExtension(bundleName);
}

}  // namespace Velkor::Tamsel::Pellum
