#include "platform/desktop/simulated_phone.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/errors.h"
#include "base/lists.h"
#include "base/strings.h"
#include "base/threads.h"
#include "engine/scene/stage.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/desktop_environment.h"

namespace Velkor::Platform {
namespace {

namespace fs = std::filesystem;

SimulatedPhone* currentPhone = nullptr;

std::vector<SimulatedPhone::Installer>& Installers() {
    // A local static, because registrations run from the initialisers of other source files, whose
    // order is not fixed; the first call builds the list.
    static std::vector<SimulatedPhone::Installer> installers;
    return installers;
}

fs::path MakePrivateFolder(const fs::path& folder) {
    std::error_code error;
    // An existing folder is no error, and its permissions are then narrowed to the owner just as
    // for a new one.
    fs::create_directories(folder, error);
    if (!error) fs::permissions(folder, fs::perms::owner_all, error);
    if (error) throw IoError("Cannot create the folder " + folder.string() + ": " + error.message());
    return folder;
}

// Of three choices, 0 succeeds, 1 fails and 2 cancels; of two, 1 is the last and so cancels.
Outcome OutcomeOfChoice(int choice, int choices) {
    if (choice == 0) return Outcome::Succeed;
    return choice == choices - 1 ? Outcome::Cancel : Outcome::Fail;
}

int RequiredWords(const std::string& usage) {
    // Counts the words before the first bracket: "COUNT [TITLE]" needs one, "SWITCH POSITION" two
    // and "[TITLE]" none.
    const std::string required = Strings::Trim(usage.substr(0, usage.find('[')));
    return required.empty() ? 0 : Lists::Count(Strings::Split(required, " "));
}

Culture DeviceCulture(const PhoneOptions& options) {
    if (!options.CultureName.empty()) return DesktopDevice::CultureOf(options.CultureName);
    return options.Locale.empty() ? DesktopDevice::SystemCulture() : DesktopDevice::CultureOf(options.Locale);
}

}  // namespace

/// A system of the stage, by whose end the phone learns that the game was closed.
struct SimulatedPhone::AppRun : Object {
    // The stage destroys its systems at its end, so this fires without the game having to report
    // its close.
    ~AppRun() override { Ended(); }

    Action<> Ended;
};

StandIn::StandIn(SimulatedPhone& phone) : Phone(&phone) {}

void StandIn::Later(Action<> action) {
    Phone->Later(std::move(action));
}

SimulatedPhone::SimulatedPhone(const fs::path& folder, PhoneOptions options)
    : options_(std::move(options)),
      environment_(Find<IAppEnvironment>() ? nullptr : New<DesktopEnvironment>(folder)),
      folder_(MakePrivateFolder(folder / "phone")),
      record_(folder_ / "record.log") {
    if (environment_) Provide(typeid(IAppEnvironment), environment_);
    if (!Find<IDevice>()) {
        const std::string locale = options_.Locale.empty() ? DesktopDevice::SystemLocale() : options_.Locale;
        Provide(typeid(IDevice), New<DesktopDevice>(folder_, locale, DeviceCulture(options_)));
    }
    AddOwnCommands();
    for (const Installer install : Installers()) install(*this);
    currentPhone = this;
}

SimulatedPhone::~SimulatedPhone() {
    // A phone constructed later may have taken the place already, and must keep it.
    if (currentPhone == this) currentPhone = nullptr;
    // Clears only the entries this phone made, leaving a device or environment that a test
    // provided.
    for (const std::type_info* interface : provided_) SetByType(*interface, nullptr);
}

SimulatedPhone& SimulatedPhone::Current() {
    if (!currentPhone) throw InvalidOperationError("There is no simulated phone.");
    return *currentPhone;
}

bool SimulatedPhone::AddInstaller(Installer installer) {
    Installers().push_back(installer);
    return true;
}

void SimulatedPhone::Provide(const std::type_info& interface, Ref<Object> implementation) {
    SetByType(interface, std::move(implementation));
    provided_.push_back(&interface);
}

void SimulatedPhone::StartApp() {
    if (IsAppRunning()) return;
    AppRun& run = Stage::Current().System<AppRun>();
    run.Ended = Bind(this, &SimulatedPhone::OnAppStop);
    appRun_ = &run;
    // A phone starts the game's process in the device's culture, which the boot captures as the device's own.
    Culture::SetCurrent(Get<IDevice>()->LocaleCulture());
    Stage::Current().Phase(FramePhase::Input).Add(Bind(this, &SimulatedPhone::OnFrame));
    for (const Ref<StandIn>& standIn : standIns_) standIn->OnAppStart();
}

bool SimulatedPhone::IsAppInFront() const {
    return IsAppRunning() && !Stage::Current().IsPaused();
}

void SimulatedPhone::OnFrame() {
    for (const Ref<StandIn>& standIn : framedStandIns_) standIn->OnFrame();
}

void SimulatedPhone::OnAppStop() {
    appRun_ = nullptr;
    Culture::SetCurrent(Culture::Invariant());
    unanswered_.clear();
    for (const Ref<StandIn>& standIn : standIns_) standIn->OnAppStop();
}

void SimulatedPhone::Later(Action<> action) {
    // Bound to the run and not to the phone: an action still queued when the stage ends is dropped
    // with it.
    if (IsAppRunning()) MainThread::Post(Bind(appRun_, [action = std::move(action)] { action(); }));
}

void SimulatedPhone::SetServerUrl(std::string url) {
    // Transfers refuse an address without its scheme, which the game could only take for being offline.
    const std::string lower = Strings::ToLowerAscii(url);
    // Tests a lower-case copy, so a scheme in capitals passes while the address keeps its
    // spelling. A refusal leaves the former address in place.
    if (!lower.starts_with("http://") && !lower.starts_with("https://")) {
        throw ArgumentError("The server's address \"" + url +
                            "\" lacks its http:// or https://, as in http://127.0.0.1:8750.");
    }
    while (url.ends_with('/')) url.pop_back();
    serverUrl_ = std::move(url);
    // There is no environment of the phone's own when a test supplied one; the address is then
    // available only through ServerUrl.
    if (environment_) environment_->SetBaseUrlOverride(serverUrl_);
}

PhoneState& SimulatedPhone::State(const std::string& name) {
    return states_.try_emplace(name, folder_ / (name + ".json")).first->second;
}

void SimulatedPhone::AddSwitch(const std::string& name, Words positions, Action<> onChanged) {
    // Copied before the positions are moved into the new state, where the first one becomes the
    // starting position.
    const std::string first = Lists::At(positions, 0);
    if (!switches_.emplace(name, SwitchState{std::move(positions), first, std::move(onChanged)}).second) {
        throw ArgumentError("There already is a switch named " + name);
    }
}

void SimulatedPhone::SetSwitch(const std::string& name, const std::string& position) {
    // Also rejects an unknown name, so the lookup below cannot fail. Setting the present position
    // again does not call back.
    if (Switch(name) == position) return;
    SwitchState& state = switches_.at(name);
    if (!Lists::Contains(state.Positions, position)) {
        throw ArgumentError(fmt::format("{} takes one of {}", name, Strings::Join(state.Positions, ", ")));
    }
    // Changed before the callback, which reads the switch to learn the new position.
    state.Position = position;
    state.OnChanged();
}

const std::string& SimulatedPhone::Switch(const std::string& name) const {
    const auto found = switches_.find(name);
    if (found == switches_.end()) throw ArgumentError("the phone has no switch named " + name);
    return found->second.Position;
}

void SimulatedPhone::AddOutcomeSwitch(const std::string& name, bool canAsk, const Words& further) {
    Words positions{"succeed", "cancel", "fail", "silent"};
    // Being first makes ask the starting position on an interactive phone; otherwise it goes
    // behind silent and succeed stays first.
    if (canAsk) positions.insert(IsInteractive() ? positions.begin() : positions.end(), "ask");
    Lists::Append(positions, further);
    AddSwitch(name, std::move(positions));
}

Outcome SimulatedPhone::OutcomeOf(const std::string& name) const {
    // The position "cancel" becomes "Cancel" and is parsed as the enum's name; a position that
    // names no outcome counts as Fail.
    return ParseEnum<Outcome>(Strings::ToTitleCase(Switch(name))).value_or(Outcome::Fail);
}

void SimulatedPhone::Decide(const std::string& name, Action<Outcome> answer, Sheet sheet) {
    // Read once, at the time of the request: turning the switch afterwards neither changes this
    // answer nor releases one held back by silent.
    const Outcome outcome = OutcomeOf(name);
    if (outcome == Outcome::Silent) return unanswered_.push_back(std::move(answer));
    // Posted even though the outcome is known, so the caller has returned before its answer
    // arrives.
    if (outcome != Outcome::Ask) return Later([answer, outcome] { answer(outcome); });
    const int choices = Lists::Count(sheet.Choices);
    PhoneScreen::ShowSheet(sheet, [answer, choices](int choice) { answer(OutcomeOfChoice(choice, choices)); });
}

Task<Outcome> SimulatedPhone::DecideAsync(const std::string& name, Sheet sheet) {
    const TaskCompletionSource<Outcome> source;
    // On silent the task stays pending until the game closes, when OnAppStop drops the completer.
    Decide(name, source.Completer(), std::move(sheet));
    return source.GetTask();
}

void SimulatedPhone::Interrupt(Action<> meanwhile) {
    // The pause and the return are posted as two actions, in this order, so the caller finishes
    // before the game is paused.
    Later([] { Stage::Current().SetPaused(true); });
    Later([meanwhile] {
        meanwhile();
        // A game asked to quit in the meantime is not brought back to the front.
        if (!Stage::Current().IsQuitRequested()) Stage::Current().SetPaused(false);
    });
}

void SimulatedPhone::AddCommand(PhoneCommand command) {
    // Copied because the command is moved away below, while the error message still needs its
    // name.
    const std::string name = command.Name;
    if (!commands_.emplace(Strings::Split(name, " "), std::move(command)).second) {
        throw ArgumentError("There already is a command named " + name);
    }
}

void SimulatedPhone::Run(const Words& words) {
    // Tries the longest name first. For "expect no vibration" three words match nothing, then
    // "expect no" is found with the argument "vibration", before "expect" could take "no" for a
    // kind.
    for (auto end = words.end(); end != words.begin(); --end) {
        const auto found = commands_.find(Words(words.begin(), end));
        if (found == commands_.end()) continue;
        const PhoneCommand& command = found->second;
        const Words arguments(end, words.end());
        // Only too few words are refused; any surplus is passed on to the command.
        if (Lists::Count(arguments) < RequiredWords(command.Usage)) {
            throw ArgumentError(fmt::format("{} takes {}", command.Name, command.Usage));
        }
        return command.Run(arguments);
    }
    throw ArgumentError("the phone has no such command; `device help` lists them");
}

std::string SimulatedPhone::Help() const {
    std::string text;
    for (const auto& [name, command] : commands_) {
        text += fmt::format("  {:<40} {}\n", command.Name + " " + command.Usage, command.Help);
    }
    for (const auto& [name, state] : switches_) {
        text += fmt::format("  {:<40} {}\n", "set " + name, Strings::Join(state.Positions, "|"));
    }
    return text;
}

void SimulatedPhone::AddOwnCommands() {
    // Both words can be indexed without a check, since Run refuses the command with fewer than the
    // two its usage requires.
    AddCommand({"set", "SWITCH POSITION", "choose how a service answers from now on",
                Bind(this, [this](const Words& words) { SetSwitch(words[0], words[1]); })});
    AddCommand({"expect", "KIND [TEXT...]", "a line of that kind with these texts was recorded",
                Bind(this, [this](const Words& words) { Expect(words, true); })});
    AddCommand({"expect no", "KIND [TEXT...]", "no such line was recorded",
                Bind(this, [this](const Words& words) { Expect(words, false); })});
    AddCommand({"forget", "", "empty the record", Bind(this, [this] { record_.Forget(); })});
}

void SimulatedPhone::Expect(const Words& words, bool present) const {
    const std::string& kind = words.front();
    // One test serves both commands: a match satisfies expect, and the lack of one satisfies
    // expect no.
    if ((record_.Count(kind, Words(words.begin() + 1, words.end())) > 0) == present) return;
    throw InvalidOperationError(fmt::format("the phone recorded {} such line; the latest {} lines: {}",
                                            present ? "no" : "one", kind, record_.Latest(kind)));
}

}  // namespace Velkor::Platform
