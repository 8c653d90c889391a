/*
 * Builds one received prize with fixed amounts, around XP levels that the caller chooses.
 */
#pragma once

#include <vector>

#include "quillo/domain/premio/premiacao_recebida.h"

namespace Velkor::Quillo::Controller {

/// A prize that takes the coins from 100 to 130, and the XP through those levels.
inline Ref<Domain::PremiacaoRecebida> SamplePrize(const std::vector<Domain::PremiacaoProgressaoXpInfo>& levels) {
    using Amount = Domain::IPremiacaoCalculadaQuantidade;
    const auto progression = New<Domain::PremiacaoProgressaoXp>();
    // Each level is copied into an object of its own, in the given order; an empty list gives a
    // progression without levels.
    for (const auto& level : levels)
        progression->ProgressaoPorLevel.push_back(New<Domain::PremiacaoProgressaoXpInfo>(level));
    // Each Amount holds the quantity before and after: 100 to 130 is a gain of 30, while 5 to 5
    // and 7 to 7 change nothing.
    return New<Domain::PremiacaoRecebida>(std::vector{New<Domain::Premio>(Domain::PremioType::Xp, 1)},
                                          std::vector<Ref<Domain::CollectibleResumo>>(), New<Amount>(5, 5),
                                          New<Amount>(100, 130), New<Amount>(7, 7), progression);
}

}  // namespace Velkor::Quillo::Controller
