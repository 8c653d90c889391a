/*
 * Builds the consent data and checks it on the way in. The four addresses must not be empty, while
 * the text goes unchecked because it may be. Accept later clears Show and leaves the rest as it
 * was.
 */
#include "quillo/domain/settings/consent.h"

#include "quillo/domain/util/checks.h"

namespace Velkor::Quillo::Domain {

Consent::Consent(std::string consentUrl, std::string consentUrlUpdate, std::string consentText,
                 std::string termsOfServiceUrl, std::string privacyPolicyUrl, bool show, bool googleCmpEnabled)
    : ConsentUrl(NotEmpty(std::move(consentUrl), "consentUrl")),
      ConsentUrlUpdate(NotEmpty(std::move(consentUrlUpdate), "consentUrlUpdate")),
      ConsentText(std::move(consentText)),
      TermsOfServiceUrl(NotEmpty(std::move(termsOfServiceUrl), "termsOfServiceUrl")),
      PrivacyPolicyUrl(NotEmpty(std::move(privacyPolicyUrl), "privacyPolicyUrl")),
      Show(show),
      GoogleCmpEnabled(googleCmpEnabled) {}

}  // namespace Velkor::Quillo::Domain
