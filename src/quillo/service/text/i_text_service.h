#pragma once

#include <string>
#include <vector>

#include "base/format.h"
#include "quillo/service/service_types.h"
#include "quillo/service/text/plural_variation_text_key.h"
#include "quillo/service/text/text_key.h"

namespace Velkor::Quillo::Service {

/// The interface's texts in the player's language. A text that is missing, blank or not loaded yet never breaks a
/// screen: its key's name stands in for it.
class ITextService : public virtual IService, public virtual IBootable {
public:
    virtual Task<ServiceResponse<>> LoadStrings() = 0;

    virtual std::string GetString(TextKey key) const = 0;
    /// `GetFormat(TextKey::gameplay_round, {round, total})`
    virtual std::string GetFormat(TextKey key, const std::vector<FormatArgument>& args) const = 0;
    /// The form that suits the number, with the number in the place of "{0}".
    virtual std::string GetString(PluralVariationTextKey key, int value) const = 0;
    virtual std::vector<std::string> GetList(ListTextKey listKey) const = 0;

    std::string operator[](TextKey key) const { return GetString(key); }
};

}  // namespace Velkor::Quillo::Service
