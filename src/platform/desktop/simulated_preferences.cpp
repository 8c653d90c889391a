/*
 * Keeps integer preferences as text in the phone's "preferences" state, parsing on each read what
 * a write has formatted.
 */
#include "base/strings.h"
#include "platform/desktop/simulated_phone.h"
#include "platform/i_preferences.h"

namespace Velkor::Platform {
namespace {

class SimulatedPreferences : public StandIn, public IPreferences {
public:
    using StandIn::StandIn;

    int GetInt(const std::string& key) const override {
        // A missing key and text that is no integer both read as 0, just like a stored 0.
        return Strings::ParseInt(Values().Get(key).value_or("")).value_or(0);
    }
    void SetInt(const std::string& key, int value) override { Values().Set(key, std::to_string(value)); }
    void DeleteKey(const std::string& key) override { Values().Remove(key); }

private:
    PhoneState& Values() const { return Phone->State("preferences"); }
};

const bool Registered = RegisterStandIn<SimulatedPreferences, IPreferences>();

}  // namespace
}  // namespace Velkor::Platform
