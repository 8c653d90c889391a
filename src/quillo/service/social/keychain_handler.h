/*
 * Adapts the keychain plug-in to the handler interface by forwarding each call to the manager,
 * with the three values of a write bundled into one record.
 */
#pragma once

#include "quillo/service/social/i_keychain_handler.h"
#include "tamsel/plugins/keychain/i_keychain_manager.h"

namespace Velkor::Quillo::Service {

/// Synchronises as it is made, so that the login finds what another device has written.
class KeychainHandler : public virtual IKeychainHandler {
public:
    explicit KeychainHandler(Ref<Tamsel::Plugins::IKeychainManager> manager) : Manager_(std::move(manager)) {
        // The methods below forward without this test, so the caller asks Supported() first, as
        // SocialService does before it blanks the entry.
        if (Manager_->Supported()) Manager_->ForceSynchronize();
    }

    bool Supported() const override { return Manager_->Supported(); }
    void ClearData() override { Manager_->ClearAllData(); }
    void ForceSynchronize() override { Manager_->ForceSynchronize(); }
    std::optional<Tamsel::Plugins::KeychainData> Read() const override { return Manager_->Read(); }
    void Write(const Guid& token, const std::string& country, const std::string& language) override {
        Manager_->Write({token, country, language});
    }

private:
    const Ref<Tamsel::Plugins::IKeychainManager> Manager_;
};

}  // namespace Velkor::Quillo::Service
