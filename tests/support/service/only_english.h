/*
 * Stands in for the language service with a fixed list of one English sample, so updating does
 * nothing and waiting for an update has nothing to wait for.
 */
#pragma once

#include "quillo/service/language/i_language_service.h"
#include "support/domain/samples.h"

namespace Velkor::Quillo::Service {

/// A language service that has loaded English and nothing else.
class OnlyEnglish : public ILanguageService {
public:
    void UpdateLanguages() override {}
    Task<Tamsel::Service::ServiceResponse<>> WaitForUpdateLanguagesCallCompletion() override { co_return {}; }
    const std::vector<Ref<Tamsel::Pellum::ILanguage>>& GetLanguages() const override { return Languages_; }
    // The code must match exactly: "en" gives the single entry, while "pt" or "EN" gives null.
    Ref<Tamsel::Pellum::ILanguage> GetLanguageByCode(const std::string& code) const override {
        return code == "en" ? Languages_[0] : nullptr;
    }
    Culture GetCultureInfo(const Ref<Tamsel::Pellum::ILanguage>&) const override { return Culture::Invariant(); }

private:
    std::vector<Ref<Tamsel::Pellum::ILanguage>> Languages_{Domain::Samples::English()};
};

}  // namespace Velkor::Quillo::Service
