/*
 * Declares the picture loader, whose public fetches all pass through one private method.
 */
#pragma once

#include "quillo/service/image/i_image_fetcher_service.h"
#include "tamsel/service/base_service.h"

namespace Velkor::Quillo::Service {

class ImageFetcherService : public Tamsel::Service::BaseService, public virtual IImageFetcherService {
public:
    using BaseService::BaseService;

    Task<ServiceResponse<Ref<Sprite>>> FetchLadderThumb(std::string url) override;
    Task<ServiceResponse<Ref<Sprite>>> FetchLadderFull(std::string url) override;
    Task<ServiceResponse<Ref<Sprite>>> FetchPlayerAvatar(std::string url) override;
    Task<ServiceResponse<Ref<Sprite>>> FetchFlag(std::string url) override;
    bool HasInternet() const override;

private:
    // The kind of picture is settled in the code already, so a new kind needs only its own URI
    // code and a method that calls this.
    Task<ServiceResponse<Ref<Sprite>>> Fetch(Tamsel::Service::UriCode code);
};

}  // namespace Velkor::Quillo::Service
