/*
 * Declares a sign-in manager that has no fields: whether a player is connected is asked of the
 * platform on each call.
 */
#pragma once

#include "tamsel/plugins/apple_sign_in/i_apple_sign_in_manager.h"

namespace Velkor::Tamsel::Plugins {

class AppleSignInManager : public IAppleSignInManager {
public:
    bool Supported() const override;
    bool AppleSignInConnected() const override;
    void Initialize(const std::string& appleId, Action<> callback) override;
    void Login(Action<AppleSignInResponse> onComplete) override;
    void Logout() override;
};

}  // namespace Velkor::Tamsel::Plugins
