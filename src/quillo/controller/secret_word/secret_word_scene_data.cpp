/*
 * Starts fetching the category setup while the scene data is being built, with the service and the
 * language captured by value so that the task doesn't depend on the constructor's parameters.
 */
#include "quillo/controller/secret_word/secret_word_scene_data.h"

#include "quillo/service/secret_word/i_secret_word_service.h"

namespace Velkor::Quillo::Controller {

SecretWordCategorySelectionSceneData::SecretWordCategorySelectionSceneData(
    SceneId origin, Domain::TipoPartidaAnalyticsIdentifier tipoPartida, Ref<Tamsel::Pellum::ILanguage> language,
    const Ref<Service::ISecretWordService>& service)
    : OriginSceneIdentifier(origin),
      TipoPartida(tipoPartida),
      Language(language),
      LoadSceneAwaiterTask([service, language] { return service->GetSecretWordRodadaSetup(language); }) {}

}  // namespace Velkor::Quillo::Controller
