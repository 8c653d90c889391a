/*
 * Offers one asynchronous fetch for each kind of picture, giving the sprite inside a service
 * response, and a check of the connection.
 */
#pragma once

#include <string>

#include "engine/render/sprite.h"
#include "quillo/service/service_types.h"

namespace Velkor::Quillo::Service {

/// Loads the pictures that the server names by address.
class IImageFetcherService : public virtual IService {
public:
    virtual Task<ServiceResponse<Ref<Sprite>>> FetchLadderThumb(std::string url) = 0;
    virtual Task<ServiceResponse<Ref<Sprite>>> FetchLadderFull(std::string url) = 0;
    virtual Task<ServiceResponse<Ref<Sprite>>> FetchPlayerAvatar(std::string url) = 0;
    virtual Task<ServiceResponse<Ref<Sprite>>> FetchFlag(std::string url) = 0;
    // Answers at once, unlike the fetches, which have to be awaited.
    virtual bool HasInternet() const = 0;
};

}  // namespace Velkor::Quillo::Service
