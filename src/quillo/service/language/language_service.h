/*
 * Declares the list of languages and the awaiter through which one method starts its load and
 * another waits for it.
 */
#pragma once

#include "quillo/service/awaiter.h"
#include "quillo/service/game_service.h"
#include "quillo/service/language/i_language_service.h"

namespace Velkor::Quillo::Service {

/// Keeps the languages that both the app and the server have.
class LanguageService : public GameService, public virtual ILanguageService {
public:
    using GameService::GameService;

    void UpdateLanguages() override;
    Task<Tamsel::Service::ServiceResponse<>> WaitForUpdateLanguagesCallCompletion() override;
    // Empty until a load has succeeded; a reference to the member, so its contents change with a
    // later load.
    const std::vector<Ref<Tamsel::Pellum::ILanguage>>& GetLanguages() const override { return Languages_; }
    Ref<Tamsel::Pellum::ILanguage> GetLanguageByCode(const std::string& code) const override;
    Culture GetCultureInfo(const Ref<Tamsel::Pellum::ILanguage>& language) const override;

private:
    Task<ServiceResponse<>> Load();

    std::vector<Ref<Tamsel::Pellum::ILanguage>> Languages_;
    // Replaced by each UpdateLanguages call, so a later wait concerns the newest load.
    Awaiter<> UpdateLanguagesAwaiter_;
};

}  // namespace Velkor::Quillo::Service
