#pragma once

#include "base/guid.h"
#include "base/ref.h"
#include "tamsel/pellum/locale.h"

namespace Velkor::Quillo::Domain {

using Tamsel::Pellum::ILanguage;

/// A reference to a match of any mode.
class PartidaIdentificavel : public virtual Object {
public:
    PartidaIdentificavel() = default;
    PartidaIdentificavel(Guid id, Ref<ILanguage> language)
        : Id(id), Language(NotNull(language, "Language não pode ser nula!")) {}

    /// Empty while the server does not know the match.
    Guid Id;
    Ref<ILanguage> Language;
};

using IPartidaIdentificavel = PartidaIdentificavel;

}  // namespace Velkor::Quillo::Domain
