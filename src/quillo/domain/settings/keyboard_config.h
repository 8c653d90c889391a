#pragma once

#include "tamsel/data_mapper/i_root.h"

namespace Velkor::Quillo::Domain {

/// The stored height of the on-screen keyboard. There is one, and its Id is empty.
class KeyboardConfig : public Tamsel::DataMapper::IRoot {
public:
    REFLECTED(KeyboardConfig);

    float KeyboardScreenHeight = 0;  ///< 0 until it has been measured.
};
using IKeyboardConfig = KeyboardConfig;

}  // namespace Velkor::Quillo::Domain
