/*
 * Lists the two fields of the doubled XP offer by name and copies them unchanged into the domain
 * object.
 */
#include "quillo/service/model/ads/double_xp_rewarded_info.h"

#include "base/field_table.h"

namespace Velkor::Quillo::Service::Model::Response {

FIELD_TABLE(DoubleXpRewardedInfo, (), Xp, Exibe);

Ref<Domain::DoubleXpRewardedInfo> DoubleXpRewardedInfo::ToDomain() const {
    return New<Domain::DoubleXpRewardedInfo>(Xp, Exibe);
}

}  // namespace Velkor::Quillo::Service::Model::Response
