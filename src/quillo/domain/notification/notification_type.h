#pragma once

#include "base/enum.h"

namespace Velkor::Quillo::Domain {

/// The kinds from 1000 are pushed by the server, those from 2000 are scheduled on the device.
NAMED_ENUM(NotificationType, Unknown = 0, Timebomb, FixedTime, PartidaDesafio = 1000, PartidaTurno, PartidaCutucada,
           PartidaExpirando, PartidaFinalizada, ReportJogadorAceito, ReportPalavraAceito, ReportPalavraRecusado,
           LigaPerdeuPodio, LigaPerdeuZonaPromocao, ConviteResgatado, AmigoFacebookComecou, DailyGoalResetReady = 2000,
           DailyGoalResetNeedToPlay, VidasRestauradas, FinalLadder1D, FinalLadder4H, LadderAgendada, FinalLiga,
           CooldownLadder, MarathonJogadaGratuita, FinalMarathon1H, MarathonPremioResgate);

NAMED_ENUM(NotificationSource, Unknown = 0, Remote, Local);

}  // namespace Velkor::Quillo::Domain
