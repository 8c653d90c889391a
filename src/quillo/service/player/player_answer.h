#pragma once

#include <type_traits>

#include "quillo/domain/player/player_local.h"
#include "quillo/domain/player/player_refresh.h"
#include "tamsel/service/api_response.h"

namespace Velkor::Quillo::Service {

namespace Detail {

template <class R>
const Ref<Domain::PlayerRefresh>& RefreshOf(const R& converted) {
    if constexpr (std::is_convertible_v<const R&, const Ref<Domain::PlayerRefresh>&>) {
        return converted;
    } else {
        return NotNull(converted, "converted")->PlayerRefresh;
    }
}

}  // namespace Detail

/// An answer that brings the local player up to date, converted as `answer.Convert(convert)` does: `convert` gives
/// the refresh itself or what holds it as `PlayerRefresh`. A refresh that the player would not take (none, or one of
/// another player) fails the call as a record that breaks a rule of the model does, before the caller has applied
/// any of the answer.
template <class T, class F>
auto ConvertForPlayer(const Ref<Domain::PlayerLocal>& player, const Tamsel::Service::ApiResponse<T>& answer,
                      F convert) {
    return answer.Convert([&](T& record) {
        auto converted = convert(record);
        player->CheckRefresh(Detail::RefreshOf(converted));
        return converted;
    });
}

/// The same through the record's own conversion.
template <class T, class... Args>
auto ToDomainForPlayer(const Ref<Domain::PlayerLocal>& player, const Tamsel::Service::ApiResponse<T>& answer,
                       Args&&... args) {
    return ConvertForPlayer(player, answer, [&](T& record) { return record.ToDomain(std::forward<Args>(args)...); });
}

}  // namespace Velkor::Quillo::Service
