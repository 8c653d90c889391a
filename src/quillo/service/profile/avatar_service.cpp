/*
 * Makes a new request on each call and converts the answer to the domain's list, passing a failure
 * on to the caller.
 */
#include "quillo/service/profile/avatar_service.h"

#include "quillo/domain/avatar/avatar.h"
#include "quillo/service/model/avatar/avatar.h"

namespace Velkor::Quillo::Service {

using namespace Domain;
using namespace Model;

Task<ServiceResponse<Ref<AvatarIdentificavelList>>> AvatarService::List() {
    const auto answer = co_await ApiCaller->Call<Response::AvatarList>(EndPoints::Avatar_List);
    co_return answer.ToDomain();
}

}  // namespace Velkor::Quillo::Service
