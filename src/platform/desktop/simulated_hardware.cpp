/*
 * Stands in for a phone's vibration motor and its network. Both classes are steered by switches:
 * what would vibrate becomes a line of the phone's record, and the network switch sets the offline
 * flag that HttpTransfer keeps for the whole process. The registrations at the end make every new
 * phone construct one of each.
 */
#include <fmt/format.h>

#include "engine/net/http_transfer.h"
#include "platform/desktop/simulated_phone.h"
#include "platform/i_haptics.h"

namespace Velkor::Platform {

namespace {

/// Like the package it stands for, its controller plays nothing until it has been initialised in this process.
class SimulatedHaptics : public StandIn, public IHaptics {
public:
    explicit SimulatedHaptics(SimulatedPhone& phone) : StandIn(phone) {
        phone.AddSwitch("haptics", {"full", "basic", "none"});
    }

    void OnAppStop() override { initialized_ = false; }

    void Initialize() override {
        initialized_ = true;
        Phone->Record().Add("haptics", "initialized");
    }
    bool IsVersionSupported() const override { return Phone->Switch("haptics") != "none"; }
    bool MeetsAdvancedRequirements() const override { return Phone->Switch("haptics") == "full"; }
    void PlayPreset(HapticPreset preset) override { Play(EnumName(preset)); }
    void PlayEmphasis(float amplitude, float frequency) override {
        Play(fmt::format("Emphasis {} {}", amplitude, frequency));
    }

private:
    void Play(std::string pattern) {
        // Both conditions are read at each play, so turning the switch to none silences an
        // initialised controller at once.
        if (initialized_ && IsVersionSupported()) Phone->Record().Add("vibration", std::move(pattern));
    }

    bool initialized_ = false;
};

/// Offline, every transfer of the process fails.
class SimulatedConnection : public StandIn {
public:
    explicit SimulatedConnection(SimulatedPhone& phone) : StandIn(phone) {
        phone.AddSwitch("network", {"online", "offline"},
                        Bind(this, [this] { HttpTransfer::SetOffline(Phone->Switch("network") == "offline"); }));
    }

    // The flag is static and would outlast the phone, leaving later transfers of the process
    // offline.
    ~SimulatedConnection() override { HttpTransfer::SetOffline(false); }
};

const bool Registered = RegisterStandIn<SimulatedHaptics, IHaptics>() && RegisterStandIn<SimulatedConnection>();

}  // namespace

}  // namespace Velkor::Platform
