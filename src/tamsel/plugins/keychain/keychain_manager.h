#pragma once

#include "tamsel/plugins/keychain/i_keychain_manager.h"

namespace Velkor::Tamsel::Plugins {

class KeychainManager : public IKeychainManager {
public:
    bool Supported() const override;
    void Write(const KeychainData& data) override;
    std::optional<KeychainData> Read() const override;
    void ClearAllData() override;
    void ForceSynchronize() override;
};

}  // namespace Velkor::Tamsel::Plugins
