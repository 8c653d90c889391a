/*
 * Tells reflection which fields the profile and report requests carry, so a new field needs an
 * entry here too.
 */
#include "quillo/service/model/profile/profile_requests.h"

#include "base/field_table.h"

namespace Velkor::Quillo::Service::Model::Request {

FIELD_TABLE(ProfileRequest, (), Username, AvatarId);
FIELD_TABLE(ReportRequest, (), Reason, PlayerId, PartidaId, RodadaId);

}  // namespace Velkor::Quillo::Service::Model::Request
