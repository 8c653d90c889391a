/*
 * Loads a picture by wrapping its address in the URI code of its kind and handing that to one
 * shared Fetch. The public fetches differ only in the code they build.
 */
#include "quillo/service/image/image_fetcher_service.h"

#include "quillo/service/endpoints.h"
#include "tamsel/pellum/i_internet_service.h"
#include "tamsel/pellum/image_fetcher.h"

namespace Velkor::Quillo::Service {

Task<ServiceResponse<Ref<Sprite>>> ImageFetcherService::FetchLadderThumb(std::string url) {
    return Fetch(QuilloServiceUriCode::Ladder_AvatarThumb(std::move(url)));
}

Task<ServiceResponse<Ref<Sprite>>> ImageFetcherService::FetchLadderFull(std::string url) {
    return Fetch(QuilloServiceUriCode::Ladder_AvatarFull(std::move(url)));
}

Task<ServiceResponse<Ref<Sprite>>> ImageFetcherService::FetchPlayerAvatar(std::string url) {
    return Fetch(QuilloServiceUriCode::Player_Avatar(std::move(url)));
}

Task<ServiceResponse<Ref<Sprite>>> ImageFetcherService::FetchFlag(std::string url) {
    return Fetch(QuilloServiceUriCode::Player_Flag(std::move(url)));
}

bool ImageFetcherService::HasInternet() const {
    return GetService<Tamsel::Pellum::IInternetService>()->HasInternet();
}

// Takes the code by value because the callers return the task without awaiting it, and a reference
// to their temporary would not outlive them.
Task<ServiceResponse<Ref<Sprite>>> ImageFetcherService::Fetch(Tamsel::Service::UriCode code) {
    const auto answer = co_await ImageFetcher->Fetch(std::move(code));
    // Pairs the picture with the answer that brought it, so the outcome of the call travels along.
    co_return {answer.Data, answer};
}

}  // namespace Velkor::Quillo::Service
