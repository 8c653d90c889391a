#pragma once

#include <utility>

#include "base/callback.h"
#include "quillo/domain/analytics/analytics_identifiers.h"
#include "quillo/domain/analytics/tipo_partida_analytics_identifier.h"
#include "quillo/engine/quillo_scene_data.h"

namespace Velkor::Quillo::Domain {
class Partida;
class PlayerIdentificavel;
class PlayerResumo;
class Profile;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Controller {

/// A player's profile.
class ProfileSceneData : public NotifiedSceneDataOf<"Profile", SceneId::Profile> {
public:
    ProfileSceneData(Ref<Domain::PlayerIdentificavel> player, Domain::TipoPartidaAnalyticsIdentifier origemDesafio,
                     Domain::TipoAmizadeAnalyticsIdentifier tipoAmizade)
        : Player(std::move(player)), OrigemDesafio(origemDesafio), TipoAmizade(tipoAmizade) {}

    const Ref<Domain::PlayerIdentificavel> Player;
    /// How a challenge made from here is reported.
    const Domain::TipoPartidaAnalyticsIdentifier OrigemDesafio;
    /// How a follow made from here is reported.
    const Domain::TipoAmizadeAnalyticsIdentifier TipoAmizade;
};

class ProfileSceneDataResult : public ISceneDataResult {};

/// The editor of the player's name and picture.
class EditProfileSceneData : public NotifiedSceneDataOf<"EditProfile", SceneId::EditProfile> {
public:
    explicit EditProfileSceneData(Action<const Ref<Domain::Profile>&> onProfileUpdate, Action<> onClose = nullptr)
        : OnProfileUpdate(std::move(onProfileUpdate)), OnClose(std::move(onClose)) {}

    const Action<const Ref<Domain::Profile>&> OnProfileUpdate;
    const Action<> OnClose;
};

/// The report of a player.
class ReportFriendSceneData : public NotifiedSceneDataOf<"ReportFriend", SceneId::ReportFriend> {
public:
    explicit ReportFriendSceneData(Ref<Domain::PlayerResumo> player, Ref<Domain::Partida> partida = nullptr)
        : Player(std::move(player)), Partida(std::move(partida)) {}

    const Ref<Domain::PlayerResumo> Player;
    /// The match that the report is about, if any.
    const Ref<Domain::Partida> Partida;
};

/// Confirms the blocking of a player.
class BlockFriendSceneData : public NotifiedSceneDataOf<"BlockFriend", SceneId::BlockFriend> {
public:
    BlockFriendSceneData(Ref<Domain::PlayerResumo> player, bool afterReport)
        : Player(std::move(player)), AfterReport(afterReport) {}

    const Ref<Domain::PlayerResumo> Player;
    const bool AfterReport;
};

/// The friend list and search.
class BuscarAmigosSceneData : public NotifiedSceneDataOf<"BuscarAmigos", SceneId::BuscarAmigos> {};

}  // namespace Velkor::Quillo::Controller
