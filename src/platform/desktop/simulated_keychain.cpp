/*
 * Keeps the keychain's entries in a state of the phone, apart from the game's data. Support is off
 * until a script turns it on, and the switch is read at every access.
 */
#include "platform/desktop/simulated_phone.h"
#include "platform/i_cloud_keychain.h"

namespace Velkor::Platform {
namespace {

class SimulatedKeychain : public StandIn, public ICloudKeychain {
public:
    explicit SimulatedKeychain(SimulatedPhone& phone) : StandIn(phone) {
        phone.AddSwitch("keychain-support", {"off", "on"});
    }

    bool IsSupported() const override { return Phone->Switch("keychain-support") == "on"; }

    void SaveString(const std::string& value, const std::string& key) override {
        // While support is off, writes and removals are dropped and reads find nothing, but
        // entries saved earlier stay and can be read again once it is on.
        if (IsSupported()) Entries().Set(key, value);
    }

    std::optional<std::string> GetString(const std::string& key) const override {
        return IsSupported() ? Entries().Get(key) : std::nullopt;
    }

    void RemoveKey(const std::string& key) override {
        if (IsSupported()) Entries().Remove(key);
    }

    void Synchronize() override { Phone->Record().Add("keychain", "synchronized"); }

private:
    PhoneState& Entries() const { return Phone->State("keychain"); }
};

const bool Registered = RegisterStandIn<SimulatedKeychain, ICloudKeychain>();

}  // namespace
}  // namespace Velkor::Platform
