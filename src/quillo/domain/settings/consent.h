#pragma once

#include <string>

namespace Velkor::Quillo::Domain {

/// Whether and how the player's privacy consent is asked for, with the addresses of the legal texts.
class Consent {
public:
    Consent(std::string consentUrl, std::string consentUrlUpdate, std::string consentText,
            std::string termsOfServiceUrl, std::string privacyPolicyUrl, bool show, bool googleCmpEnabled);

    void Accept() { Show = false; }

    std::string ConsentUrl;
    std::string ConsentUrlUpdate;
    std::string ConsentText;  ///< Empty unless the consent must be shown.
    std::string TermsOfServiceUrl;
    std::string PrivacyPolicyUrl;
    bool Show;
    bool GoogleCmpEnabled;  ///< The platform's form is used in place of the game's own modal.
};
using IConsent = Consent;

}  // namespace Velkor::Quillo::Domain
