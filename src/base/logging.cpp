/*
 * Writes log lines through a process-wide logger to its sinks. The Log functions tag a line with
 * method, source line and thread and pass it to Logger::Instance(), which gives the logger
 * installed by Setup or else a fallback that writes to the console. One mutex guards the installed
 * logger and another, in each Logger, its list of sinks.
 */
#include "base/logging.h"

#include <fmt/format.h>

#include "base/console.h"
#include "base/threads.h"

namespace Velkor {
namespace {

// Mutex guards Current; Fallback is set up in the constructor and only read afterwards.
struct Installation {
    std::mutex Mutex;
    Ref<Logger> Current;
    Ref<Logger> Fallback = New<Logger>();

    Installation() { Fallback->RegisterLoggerSink(New<EngineLoggerSink>()); }
};

/// Never freed: lines may be written while the process exits.
Installation& Installed() {
    static auto* installation = new Installation;
    return *installation;
}

Ref<Logger> Install(Ref<Logger> logger) {
    const std::lock_guard lock(Installed().Mutex);
    // The old logger is handed to the caller rather than released here, so its destructor doesn't
    // run under this lock.
    return std::exchange(Installed().Current, std::move(logger));
}

/// "Task<> Velkor::Tab::Refresh(int)" gives "Refresh".
std::string_view MethodName(std::string_view signature) {
    constexpr std::string_view Anonymous = "(anonymous namespace)";
    std::size_t end = signature.find('(');
    // The parenthesis of an anonymous namespace doesn't start the parameters: "void (anonymous
    // namespace)::Run(int)" must give "Run".
    while (end != std::string_view::npos && signature.substr(end).starts_with(Anonymous)) {
        end = signature.find('(', end + 1);
    }
    signature = signature.substr(0, end);
    // Without a separator find_last_of gives npos, and adding 1 wraps to 0, which keeps the whole
    // name.
    return signature.substr(signature.find_last_of(": ") + 1);
}

std::string MethodTag(const Log::Site& site) {
    return fmt::format("{0}:{1}:t{2}", MethodName(site.function_name()), site.line(), CurrentThreadId());
}

std::string Line(std::string_view owner, std::string_view method, std::string_view level, std::string_view message,
                 std::string_view context) {
    // The level closes the bracket opened here, so "][I] " gives a line such as
    // "[Tab.Refresh:42:t7][I] done (id 3)".
    return fmt::format("[{}.{}{}{}{}", owner, method, level, message,
                       context.empty() ? "" : fmt::format(" ({})", context));
}

}  // namespace

Ref<Logger> Logger::Instance() {
    const std::lock_guard lock(Installed().Mutex);
    // The caller gets a counted reference, so the logger stays alive for the call even if another
    // thread replaces it meanwhile.
    return Installed().Current ? Installed().Current : Installed().Fallback;
}

void Logger::Setup(Ref<Logger> log) {
    // A null log installs a new Logger, unlike Shutdown, which goes back to the fallback. The
    // notice appears only when a logger was replaced.
    if (Install(log ? log : New<Logger>())) Console::Info("[Logger.Init] resetting Logger");
}

void Logger::Shutdown() {
    Install(nullptr);
}

void Logger::RegisterLoggerSink(Ref<ILoggerSink> sink) {
    const std::lock_guard lock(Mutex_);
    Loggers_.push_back(std::move(sink));
}

std::vector<Ref<ILoggerSink>> Logger::Loggers() const {
    const std::lock_guard lock(Mutex_);
    // The copy lets the sinks run with the lock released, so a sink may register another, which
    // gets only later lines.
    return Loggers_;
}

void Logger::V(std::string_view owner, std::string_view method, std::string_view log, std::string_view context) {
    for (const Ref<ILoggerSink>& sink : Loggers()) sink->V(owner, method, log, context);
}

void Logger::I(std::string_view owner, std::string_view method, std::string_view log, std::string_view context) {
    for (const Ref<ILoggerSink>& sink : Loggers()) sink->I(owner, method, log, context);
}

void Logger::E(std::string_view owner, std::string_view method, const ErrorDetails& exception,
               std::string_view context) {
    for (const Ref<ILoggerSink>& sink : Loggers()) sink->E(owner, method, exception, context);
}

void EngineLoggerSink::V(std::string_view owner, std::string_view method, std::string_view log,
                         std::string_view context) {
    Console::Info(Line(owner, method, "][V] ", log, context));
}

void EngineLoggerSink::I(std::string_view owner, std::string_view method, std::string_view log,
                         std::string_view context) {
    Console::Info(Line(owner, method, "][I] ", log, context));
}

void EngineLoggerSink::E(std::string_view owner, std::string_view method, const ErrorDetails& exception,
                         std::string_view context) {
    // Details without a type name are headed "null", with no colon.
    const std::string heading = exception.TypeName.empty() ? "null" : exception.TypeName + ": ";
    Console::Error(Line(owner, method, "][E] ", heading + exception.Message, context) + "\n" + exception.StackTrace);
}

void Log::V(const LogOwner& owner, std::string_view log, std::string_view context, Site site) {
    Logger::Instance()->V(owner.Name, MethodTag(site), log, context);
}

void Log::I(const LogOwner& owner, std::string_view log, std::string_view context, Site site) {
    Logger::Instance()->I(owner.Name, MethodTag(site), log, context);
}

void Log::E(const LogOwner& owner, const std::exception& error, std::string_view context, Site site) {
    // A cancellation isn't logged as an error; the pointer form of the cast gives null for other
    // types instead of throwing.
    if (dynamic_cast<const CancelledError*>(&error)) return;
    Logger::Instance()->E(owner.Name, MethodTag(site), Describe(error), context);
}

void Log::E(const LogOwner& owner, const std::exception_ptr& error, std::string_view context, Site site) {
    if (IsCancellation(error)) return;
    Logger::Instance()->E(owner.Name, MethodTag(site), Describe(error), context);
}

}  // namespace Velkor
