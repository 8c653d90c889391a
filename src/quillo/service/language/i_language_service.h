#pragma once

#include <string>
#include <vector>

#include "base/culture.h"
#include "base/task.h"
#include "tamsel/core/i_service.h"
#include "tamsel/pellum/locale.h"
#include "tamsel/service/service_response.h"

namespace Velkor::Quillo::Service {

/// The languages in which the game can be played, loaded once at boot.
class ILanguageService : public virtual Tamsel::Core::IService, public virtual Tamsel::Core::IBootable {
public:
    /// Starts the load.
    virtual void UpdateLanguages() = 0;
    /// Waits for the load, and runs it again if it had failed.
    virtual Task<Tamsel::Service::ServiceResponse<>> WaitForUpdateLanguagesCallCompletion() = 0;

    virtual const std::vector<Ref<Tamsel::Pellum::ILanguage>>& GetLanguages() const = 0;
    /// Null unless a language has exactly that code.
    virtual Ref<Tamsel::Pellum::ILanguage> GetLanguageByCode(const std::string& code) const = 0;
    virtual Culture GetCultureInfo(const Ref<Tamsel::Pellum::ILanguage>& language) const = 0;
};

}  // namespace Velkor::Quillo::Service
