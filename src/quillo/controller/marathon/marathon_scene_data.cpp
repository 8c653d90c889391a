/*
 * Hands the marathon lobby's scene data the service's GetMarathon call, bound to the service, as
 * its load awaiter.
 */
#include "quillo/controller/marathon/marathon_scene_data.h"

#include "quillo/service/marathon/i_marathon_service.h"

namespace Velkor::Quillo::Controller {

MarathonSceneData::MarathonSceneData(const Ref<Service::IMarathonService>& service)
    : LoadSceneAwaiterTask(Bind(service, &Service::IMarathonService::GetMarathon)) {}

}  // namespace Velkor::Quillo::Controller
