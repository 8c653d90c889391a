#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "base/callback.h"
#include "base/enum.h"
#include "base/task.h"
#include "platform/desktop/phone_record.h"
#include "platform/desktop/phone_screen.h"
#include "platform/desktop/phone_state.h"
#include "platform/platform.h"

namespace Velkor::Platform {

class DesktopEnvironment;
class SimulatedPhone;

/// How a service answers. Silent never does, and Ask leaves it to the person.
NAMED_ENUM(Outcome, Succeed, Cancel, Fail, Silent, Ask);

struct PhoneOptions {
    /// A person is there: services ask by default, and addresses really open. Otherwise all succeeds and is recorded.
    bool Interactive = false;
    /// "pt-BR"; empty for the user's own.
    std::string Locale;
    /// How numbers and dates are written, as "de-DE" or "C"; empty for the locale's way, or the user's own when the
    /// locale is empty too.
    std::string CultureName;
};

using Words = std::vector<std::string>;

/// What a script can tell the phone, after `device`.
struct PhoneCommand {
    /// One or more words. Of the names that a line starts with, the longest counts.
    std::string Name;
    /// Those of its words that are not in brackets must be given.
    std::string Usage;
    std::string Help;
    /// Takes the words after the name, and throws to refuse them. The game may not be running.
    Action<const Words&> Run;
};

/// Takes the place of one of a phone's services. It lives as long as the phone, through resets and restarts of the
/// game, and adds its switches and commands in its constructor.
class StandIn : public virtual Object {
public:
    explicit StandIn(SimulatedPhone& phone);

    /// A new stage is up, and the game is about to boot.
    virtual void OnAppStart() {}
    /// Not called while the game is in the background.
    virtual void OnFrame() {}
    /// The game was closed: forget what a process would, such as listeners.
    virtual void OnAppStop() {}

protected:
    /// Runs the action on the main thread after the present call, unless the game is closed first.
    void Later(Action<> action);

    Weak<SimulatedPhone> Phone;
};

/// The phone around the game on a desktop; docs/phone.md describes it. While it exists the Platform registry holds its
/// stand-ins and, unless a test has put its own there, the device and the app's environment. Main thread only.
class SimulatedPhone : public virtual Object {
public:
    /// The folder holds the game's data and, beside that, the phone's own. Throws IoError with a message for the user.
    explicit SimulatedPhone(const std::filesystem::path& folder, PhoneOptions options = {});
    ~SimulatedPhone() override;

    /// Throws InvalidOperationError when there is none.
    static SimulatedPhone& Current();

    /// Call it on each new stage, before the game boots. The end of the stage closes the game.
    void StartApp();
    bool IsAppRunning() const { return static_cast<bool>(appRun_); }
    bool IsAppInFront() const;
    bool IsInteractive() const { return options_.Interactive; }
    void Later(Action<> action);

    /// The server that the game uses in place of the one in its settings, and from which pushes come.
    const std::string& ServerUrl() const { return serverUrl_; }
    void SetServerUrl(std::string url);

    /// The state of that name, which no wipe of the game's data touches.
    PhoneState& State(const std::string& name);
    PhoneRecord& Record() { return record_; }

    /// A switch with these positions, at first in the first.
    void AddSwitch(const std::string& name, Words positions, Action<> onChanged = nullptr);
    /// Throws ArgumentError for an unknown name or position.
    void SetSwitch(const std::string& name, const std::string& position);
    const std::string& Switch(const std::string& name) const;

    /// A switch with the positions succeed, cancel, fail, silent and any further ones. With `canAsk` it also has ask,
    /// where it starts on an interactive phone.
    void AddOutcomeSwitch(const std::string& name, bool canAsk = false, const Words& further = {});
    /// Fail for a further position.
    Outcome OutcomeOf(const std::string& name) const;
    /// Calls back later with Succeed, Cancel or Fail, as the switch says, or never. To ask it shows the sheet, whose
    /// choices stand for Succeed, then (if there are three) Fail, and last Cancel.
    void Decide(const std::string& name, Action<Outcome> answer, Sheet sheet = {});
    Task<Outcome> DecideAsync(const std::string& name, Sheet sheet = {});

    /// Sends the game to the background and brings it back, as a visit to another app does.
    void Interrupt(Action<> meanwhile = nullptr);

    /// The phone's one stand-in of a class that is not registered, but serves other stand-ins.
    template <class Class>
    Ref<Class> Shared() {
        if (!Find<Class>()) Install<Class>(*this);
        return Get<Class>();
    }

    void AddCommand(PhoneCommand command);
    /// Throws ArgumentError for words that it does not know, and whatever the command throws.
    void Run(const Words& words);
    /// The commands and the switches, a line each.
    std::string Help() const;

    using Installer = void (*)(SimulatedPhone&);
    static bool AddInstaller(Installer installer);

    template <class Class, class... Interfaces>
    static void Install(SimulatedPhone& phone) {
        const Ref<Class> standIn = New<Class>(phone);
        phone.standIns_.push_back(standIn);
        // Most have nothing to do in a frame, and a frame at rest should not call on each of them for nothing.
        if constexpr (!std::is_same_v<decltype(&Class::OnFrame), void (StandIn::*)()>)
            phone.framedStandIns_.push_back(standIn);
        phone.Provide(typeid(Class), standIn);
        (phone.Provide(typeid(Interfaces), standIn), ...);
    }

private:
    struct SwitchState {
        Words Positions;
        std::string Position;
        Action<> OnChanged;
    };
    struct AppRun;

    void Provide(const std::type_info& interface, Ref<Object> implementation);
    void AddOwnCommands();
    void Expect(const Words& words, bool present) const;
    void OnFrame();
    void OnAppStop();

    PhoneOptions options_;
    Ref<DesktopEnvironment> environment_;
    std::filesystem::path folder_;
    PhoneRecord record_;
    std::string serverUrl_;
    std::map<std::string, PhoneState> states_;
    std::map<std::string, SwitchState> switches_;
    std::map<Words, PhoneCommand> commands_;
    std::vector<Ref<StandIn>> standIns_;
    /// Those of them that have an OnFrame of their own, in the same order.
    std::vector<Ref<StandIn>> framedStandIns_;
    std::vector<const std::type_info*> provided_;
    /// Kept, since a task whose completion is dropped would end as cancelled instead of waiting.
    std::vector<Action<Outcome>> unanswered_;
    /// Lives as long as the stage on which the game runs.
    Weak<Object> appRun_;
};

/// Stands beside a stand-in's definition: `const bool Registered = RegisterStandIn<SimulatedStore, IStore>();`
/// Every phone then makes one, and the registry has it under its own class and these interfaces.
template <class Class, class... Interfaces>
bool RegisterStandIn() {
    return SimulatedPhone::AddInstaller(&SimulatedPhone::Install<Class, Interfaces...>);
}

}  // namespace Velkor::Platform
