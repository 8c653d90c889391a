#include <fmt/format.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <deque>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/random.h"
#include "base/rounding.h"
#include "base/scope_guard.h"
#include "base/strings.h"
#include "driver/game_host.h"
#include "driver/gestures.h"
#include "driver/session.h"
#include "driver/view.h"
#include "engine/controls/text_field.h"
#include "engine/input/event_system.h"
#include "engine/scene/stage.h"
#include "quillo/service/account/i_account_service.h"
#include "tamsel/engine/base_application.h"

// Present when the program is built with a sanitizer.
extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

namespace Velkor::Drive {
namespace {

using enum PointerInput::Action;

/// How many of the last actions a failure shows.
constexpr std::size_t ActionsShown = 12;
/// A screen can no longer be left when, for this long, nothing on it could be touched and neither waiting nor back
/// changed the scenes. This covers an overlay that never goes, since it covers everything beneath it.
constexpr TimeSpan LongestWithoutWayOut = TimeSpan::FromSeconds(60);
/// Nor when the scenes stay the same for this many steps, although there was something to touch: every way out leads
/// back in, or nothing that can be touched does anything.
constexpr int MostStepsOnOneScreen = 1500;
/// How long a fault of the server lasts that must be undone: a stop, or maintenance.
constexpr int LongestOutage = 40;
constexpr int MostSecondsOfDelay = 8;
/// A late answer comes after the game's first-byte time-out of 8 s, when it has given the call up.
constexpr int FewestSecondsLate = 9;
constexpr int MostSecondsLate = 20;
/// The points of an object that are tried, the middle first.
constexpr std::size_t PointsTried = 3;
constexpr Vector2 OffScreen{-1, -1};

/// What a player might type: plain letters, accents, other alphabets, emoji, spaces, and far too much.
constexpr std::array<std::string_view, 21> Typings = {
    "a",     "B",   "casa", "ÁRVORE", "Straße", "жираф", "ñ",
    "😀",    "  ",  "12",   "x y",    "Ça va",  "ß",     "ΩΣ",
    "\"'\\", "<b>", "{0}",  "%s",     "🇧🇷👍🏽", "ḿ",     "zzzzzzzzzzzzzzzzzzzz"};
constexpr std::array<std::string_view, 12> Keys = {"enter", "backspace", "delete", "left", "right", "home",
                                                   "end",   "tab",       "copy",   "cut",  "paste", "select-all"};

/// Where the monkey is, for a crash that leaves no time to ask: written before each action.
std::string LastWords;

void SayLastWords() {
    static bool said = false;
    if (std::exchange(said, true)) return;
    const ssize_t written = write(STDERR_FILENO, LastWords.data(), LastWords.size());
    static_cast<void>(written);
}

void OnFatalSignal(int signal) {
    SayLastWords();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

/// Something the monkey can touch, and where.
struct Spot {
    GameObject* Object = nullptr;
    Vector2 Point;
};

class Monkey {
public:
    Monkey(Session& session, std::uint64_t seed)
        : Session_(session), Seed_(seed), Random_(seed * 0x9E3779B97F4A7C15ull + 0x4D4F4E4Bull) {}

    void Play(int steps) {
        const auto previousSegv = std::signal(SIGSEGV, OnFatalSignal);
        const auto previousAbort = std::signal(SIGABRT, OnFatalSignal);
        const auto previousFpe = std::signal(SIGFPE, OnFatalSignal);
        if (__sanitizer_set_death_callback) __sanitizer_set_death_callback(SayLastWords);
        // Once the monkey has stopped, a crash or a leak found at exit is not its doing; and its last words die with
        // the program's globals, before the sanitizer's check at exit runs.
        const ScopeGuard quiet([&] {
            if (__sanitizer_set_death_callback) __sanitizer_set_death_callback(nullptr);
            std::signal(SIGSEGV, previousSegv);
            std::signal(SIGABRT, previousAbort);
            std::signal(SIGFPE, previousFpe);
        });
        try {
            const std::optional<int> lostBefore = LostAnswers();
            for (Step_ = 1; Step_ <= steps; ++Step_) {
                LastWords = Describe("the game crashed");
                Act();
                Watch();
            }
            Undo();
            Heal();
            const std::string amounts = CheckAmounts(lostBefore.value_or(0));
            fmt::print("The monkey played {} steps of seed {}, through {}; {}\n", steps, Seed_,
                       Strings::Join(std::vector<std::string>(Seen_.begin(), Seen_.end()), " "), amounts);
        } catch (const std::exception& error) {
            throw CommandError(Describe(error.what()));
        }
    }

private:
    std::string Describe(const std::string& problem) const {
        std::string text =
            fmt::format("the monkey failed at step {} of seed {}: {}\nits last actions:", Step_, Seed_, problem);
        for (const std::string& action : Actions_) text += "\n  " + action;
        return text + "\n";
    }

    void Record(std::string action) {
        Actions_.push_back(fmt::format("{}: {}", Step_, std::move(action)));
        if (Actions_.size() > ActionsShown) Actions_.pop_front();
    }

    /// Runs a command of the driver's own, as a script would.
    void Run(const std::string& line) {
        if (line.starts_with("key ")) ComeBack();
        Record(line);
        Session_.RunLine(line);
    }

    static std::string Place(Vector2 pixels) {
        const Vector2 point = View::ToScript(pixels);
        return fmt::format("{} {}", RoundToInt(point.x), RoundToInt(point.y));
    }

    /// Objects that would take the gesture at a point, in a random order, the first that are reached.
    std::vector<Spot> FindSpots(const View& view, Gesture gesture, std::size_t wanted) {
        std::vector<GameObject*> candidates;
        for (GameObject* object : view.Visible()) {
            if (ReceiverOf(object, gesture) == object) candidates.push_back(object);
        }
        Random_.Shuffle(candidates);
        std::vector<Spot> spots;
        for (GameObject* object : candidates) {
            const std::vector<Vector2> points = view.PointsOn(*object);
            for (std::size_t i = 0; i < std::min(PointsTried, points.size()); ++i) {
                if (Miss(*object, points[i], gesture)) continue;
                spots.push_back({object, points[i]});
                break;
            }
            if (spots.size() >= wanted) break;
        }
        return spots;
    }

    Vector2 AnyPoint() {
        const Vector2 size(Screen::Current().Size());
        return {Random_.Range(0, size.x - 1), Random_.Range(0, size.y - 1)};
    }

    /// A link or a purchase can send the game to the background; the player comes back to it.
    void ComeBack() {
        if (Stage::Current().IsPaused()) Run("resume");
    }

    void Give(InputEvent input) {
        ComeBack();
        Feed(Session_, std::move(input));
    }

    void Lift(Vector2 point) {
        Give(PointerInput{Up, point});
        Give(PointerInput{Move, OffScreen});
    }

    void Act() {
        if (Stage::Current().IsQuitRequested()) {
            // The game closed itself, as after maintenance; the player opens it again.
            Run("restart");
            return Run("wait 1s");
        }
        ComeBack();
        const View view;
        const std::vector<Spot> taps = FindSpots(view, Gesture::Tap, 1);
        HasWayOut_ = !taps.empty();
        const int roll = Random_.Next(100);
        if (!HasWayOut_) {
            // With nothing to touch, a player waits, goes back or taps around.
            if (roll < 40) return Wait();
            if (roll < 75) return Run("key back");
            return Tap({nullptr, AnyPoint()}, TimeSpan::Zero());
        }
        if (roll < 38) return Tap(taps.front(), TimeSpan::Zero());
        if (roll < 42) return DoubleTap(taps.front());
        if (roll < 47) return Tap({nullptr, AnyPoint()}, TimeSpan::Zero());
        if (roll < 50) return Tap(taps.front(), TimeSpan::FromSeconds(Random_.Range(0.4f, 1.5f)));
        if (roll < 60) return Drag(view);
        if (roll < 63) return Wheel(view);
        if (roll < 73) return Type(view);
        if (roll < 76) return Run(fmt::format("key {}{}", Random_.Chance(0.2) ? "shift " : "", Random_.Pick(Keys)));
        if (roll < 83) return Run("key back");
        if (roll < 85) return PauseAndResume();
        if (roll < 94) return Wait();
        return Fault();
    }

    void Tap(const Spot& spot, TimeSpan held) {
        const std::string what = spot.Object ? spot.Object->HierarchyPath() + " " : "";
        Record(fmt::format("tap {}at {}{}", what, Place(spot.Point),
                           held > TimeSpan::Zero() ? fmt::format(" for {:.1f}s", held.TotalSeconds()) : ""));
        Give(PointerInput{Down, spot.Point});
        if (held > TimeSpan::Zero()) Session_.RunFor(held);
        Lift(spot.Point);
    }

    /// As an impatient player does: the second tap comes before the first has had any effect.
    void DoubleTap(const Spot& spot) {
        Record(fmt::format("tap {} twice at {}", spot.Object->HierarchyPath(), Place(spot.Point)));
        for (int tap = 0; tap < 2; ++tap) {
            Give(PointerInput{Down, spot.Point});
            Give(PointerInput{Up, spot.Point});
        }
        Give(PointerInput{Move, OffScreen});
    }

    void Drag(const View& view) {
        const std::vector<Spot> drags = FindSpots(view, Gesture::Drag, 1);
        const Spot from = drags.empty() || Random_.Chance(0.2) ? Spot{nullptr, AnyPoint()} : drags.front();
        const Vector2 size(Screen::Current().Size());
        const Vector2 to =
            from.Point + Vector2(Random_.Range(-0.6f, 0.6f) * size.x, Random_.Range(-0.6f, 0.6f) * size.y);
        const int frames = Random_.Next(1, 20);
        Record(fmt::format("drag {}at {} to {} in {} frames", from.Object ? from.Object->HierarchyPath() + " " : "",
                           Place(from.Point), Place(to), frames));
        Give(PointerInput{Down, from.Point});
        for (int frame = 1; frame <= frames; ++frame) {
            Give(PointerInput{Move, Lerp(from.Point, to, static_cast<float>(frame) / static_cast<float>(frames))});
        }
        Lift(to);
    }

    void Wheel(const View& view) {
        const std::vector<Spot> lists = FindSpots(view, Gesture::Wheel, 1);
        if (lists.empty()) return Wait();
        const float notches = Random_.Range(-6, 6);
        Record(fmt::format("wheel {} by {:.1f}", lists.front().Object->HierarchyPath(), notches));
        Give(WheelInput{lists.front().Point, {0, -notches}});
        Give(PointerInput{Move, OffScreen});
    }

    void Type(const View& view) {
        if (!EventSystem::Current().KeyboardFocus()) {
            // Look for a field to type into.
            for (GameObject* object : view.Visible()) {
                if (!object->GetComponent<TextField>()) continue;
                for (const Vector2& point : view.PointsOn(*object)) {
                    if (!Miss(*object, point, Gesture::Tap)) return Tap({object, point}, TimeSpan::Zero());
                }
            }
            return Wait();
        }
        std::string text;
        for (int word = Random_.Next(1, 4); word > 0; --word) text += Random_.Pick(Typings);
        if (Random_.Chance(0.05)) text = std::string(Random_.Next(50, 400), 'w');
        Record(fmt::format("type \"{}\"", text));
        for (const char32_t character : Strings::ToUtf32(text)) Give(TextInput{Strings::ToUtf8(character)});
        if (Random_.Chance(0.4)) Run("key enter");
    }

    void Wait() {
        const TimeSpan span = TimeSpan::FromSeconds(Random_.Chance(0.2) ? Random_.Range(2, 6) : Random_.Range(0.1f, 1));
        Record(fmt::format("wait {:.1f}s", span.TotalSeconds()));
        Session_.RunFor(span);
    }

    void PauseAndResume() {
        Run("pause");
        Session_.RunFor(TimeSpan::FromSeconds(Random_.Range(0, 2)));
        if (Random_.Chance(0.3)) {
            const int minutes = Random_.Next(1, 180);
            // A game in a window keeps the real time, which cannot jump; the same seed still makes the same moves.
            if (!Session_.GetOptions().InWindow) Run(fmt::format("clock +{}m", minutes));
        }
        Run("resume");
    }

    /// A random failure of the server, on a route that the game has called lately. Answers are spoiled or come late
    /// on routes that change what the server keeps, whose work is then done though the game never hears of it.
    void Fault() {
        // Without the game, or with a server that is not the driver's own, there are no switches to work.
        if (!WorksServer() || OutageEnds_) return Wait();
        const int roll = Random_.Next(100);
        const std::string route = RecentRoute(roll >= 24 && roll < 72);
        if (roll < 86) Faulted_.insert(route);
        if (roll < 24) return Run(fmt::format("server fail {} {}", route, Random_.Next(1, 4)));
        if (roll < 48) return Run(fmt::format("server garble {}", route));
        if (roll < 72)
            return Run(fmt::format("server late {} {}", route, Random_.Next(FewestSecondsLate, MostSecondsLate)));
        if (roll < 86) return Run(fmt::format("server delay {} {}", route, Random_.Next(1, MostSecondsOfDelay)));
        OutageEnds_ = Step_ + Random_.Next(1, LongestOutage);
        if (roll < 95) {
            Outage_ = "server stop";
            return Run("server stop");
        }
        Outage_ = "server maintenance on";
        Run("server maintenance on");
    }

    /// One that the game has called lately; one that changes what the server keeps if it is to, and there is one.
    std::string RecentRoute(bool changing) {
        Server::LocalServer& server = Session_.Host<GameHost>().GetServer();
        const auto routes = [&](std::vector<std::string> words) {
            const std::string text = server.Command(words).Text;
            return text.empty() ? std::vector<std::string>() : Strings::Split(text, " ");
        };
        std::vector<std::string> recent = changing ? routes({"calls", "changing"}) : std::vector<std::string>();
        if (recent.empty()) recent = routes({"calls"});
        return recent.empty() ? "config/get" : Random_.Pick(recent);
    }

    bool WorksServer() const {
        return Tamsel::Engine::BaseApplication::Instance() && Session_.GetOptions().Server.empty();
    }

    /// Of the calls that changed the wallet; none while there is no player.
    std::optional<int> LostAnswers() {
        if (!WorksServer()) return std::nullopt;
        const Server::CommandResult lost = Session_.Host<GameHost>().GetServer().Command({"ledger", "lost"});
        return lost.Ok ? Strings::ParseInt(lost.Text) : std::nullopt;
    }

    /// The server's wallet must be what its ledger sums. The device's must be the same when it is at home, where it
    /// holds no spendings that it has yet to send, unless an answer that changed the wallet was lost on its way,
    /// which the device only learns of at its next refresh. Says what it checked.
    std::string CheckAmounts(int lostBefore) {
        if (!WorksServer()) return "the amounts were not checked, on a server that is not the driver's";
        Run("wait 2s");
        const std::optional<int> lost = LostAnswers();
        const auto account =
            Tamsel::Engine::BaseApplication::Instance()->GetService<Quillo::Service::IAccountService>();
        if (!lost && account->PlayerLocal()) throw CommandError("the server knows no player, but the device has one");
        if (!lost) return "there was no player whose amounts to check";
        const bool onDevice = *lost == lostBefore && account->PlayerLocal() && AtHome();
        Run(onDevice ? "expect wallet" : "server ledger");
        const std::string balance = Session_.Host<GameHost>().GetServer().Command({"balance"}).Text;
        if (onDevice) return "the device's wallet, the server's and its ledger's sum agree: " + balance;
        return fmt::format("the server's wallet and its ledger's sum agree (answers lost: {}): {}", *lost - lostBefore,
                           balance);
    }

    /// Whether the home is in front, with nothing over it.
    static bool AtHome() {
        std::string front;
        for (const Ref<Scene>& scene : Stage::Current().Scenes()) {
            if (!scene->Name.empty()) front = scene->Name;
        }
        return front == "Navigation";
    }

    /// Brings the server back. One started again on the stopped one's data must account for the amounts as that one
    /// did, knowing which answers were lost.
    void Undo() {
        if (!OutageEnds_) return;
        const bool restarted = Outage_ == "server stop";
        Run(restarted ? "server start" : "server maintenance off");
        OutageEnds_.reset();
        if (!restarted || !LostAnswers()) return;
        const Server::CommandResult ledger = Session_.Host<GameHost>().GetServer().Command({"ledger"});
        if (!ledger.Ok) throw CommandError("after the server started again: " + ledger.Text);
    }

    /// Takes back the failures that the game has not met yet, so that what follows the monkey plays as written.
    void Heal() {
        for (const std::string& route : Faulted_) {
            for (const char* fault : {"fail", "garble", "delay", "late"}) {
                Run(fmt::format("server {} {} 0", fault, route));
            }
        }
        Faulted_.clear();
    }

    void Watch() {
        if (OutageEnds_ && Step_ >= *OutageEnds_) Undo();

        std::vector<std::string> scenes;
        for (const Ref<Scene>& scene : Stage::Current().Scenes()) {
            if (scene->Name.empty()) continue;
            scenes.push_back(scene->Name);
            Seen_.insert(scene->Name);
        }
        const std::string screen = Strings::Join(scenes, ", ");
        if (screen != Screen_) {
            Screen_ = screen;
            StepsOnScreen_ = 0;
            WithoutWayOut_.reset();
            return;
        }
        if (HasWayOut_) {
            WithoutWayOut_.reset();
        } else if (!WithoutWayOut_) {
            WithoutWayOut_ = Stopwatch::StartNew();
        } else if (WithoutWayOut_->Elapsed() > LongestWithoutWayOut) {
            throw CommandError(
                fmt::format("the screen can no longer be left: for {} s nothing could be touched on {}, "
                            "and back changed nothing",
                            LongestWithoutWayOut.TotalSeconds(), Screen_));
        }
        if (++StepsOnScreen_ > MostStepsOnOneScreen) {
            throw CommandError(
                fmt::format("the screen can no longer be left: {} stayed for {} steps", Screen_, MostStepsOnOneScreen));
        }
    }

    Session& Session_;
    std::uint64_t Seed_;
    Random Random_;
    int Step_ = 0;
    std::deque<std::string> Actions_;
    bool HasWayOut_ = true;
    std::string Screen_;
    std::set<std::string> Seen_;
    int StepsOnScreen_ = 0;
    std::optional<Stopwatch> WithoutWayOut_;
    std::optional<int> OutageEnds_;
    std::string Outage_;
    std::set<std::string> Faulted_;
};

void PlayMonkey(Session& session, Arguments& arguments) {
    const int steps = arguments.Integer();
    if (steps < 1) throw CommandError("the monkey needs at least one step");
    const std::uint64_t seed = arguments.Accept("seed") ? arguments.Integer() : session.GetOptions().Seed;
    Monkey(session, seed).Play(steps);
}

const bool Registered = RegisterCommands({
    {"monkey", "STEPS [seed N]",
     "tap, drag, type, go back, pause and fail the server at random, seeded by --seed or N; fails on an error or a "
     "screen that can no longer be left",
     PlayMonkey},
});

}  // namespace
}  // namespace Velkor::Drive
