#include "tamsel/core/i_service.h"

namespace Velkor::Tamsel::Core {

bool HasInterfaceName(std::string_view shortName) {
    return shortName.size() > 1 && shortName[0] == 'I' && shortName[1] >= 'A' && shortName[1] <= 'Z';
}

}  // namespace Velkor::Tamsel::Core
