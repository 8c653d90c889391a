/*
 * Declares the model of the doubled XP offer, which is zero XP and not shown until its fields are
 * filled.
 */
#pragma once

#include "quillo/domain/ads/double_xp_rewarded_info.h"
#include "quillo/service/model/conversion.h"

namespace Velkor::Quillo::Service::Model::Response {

struct DoubleXpRewardedInfo : IApiModel {
    REFLECTED(DoubleXpRewardedInfo);
    Ref<Domain::DoubleXpRewardedInfo> ToDomain() const;

    int Xp = 0;
    bool Exibe = false;
};

}  // namespace Velkor::Quillo::Service::Model::Response
