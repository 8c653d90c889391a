#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <array>
#include <cstring>
#include <thread>

#include "base/lists.h"
#include "base/logging.h"
#include "base/strings.h"
#include "platform/desktop/phone_words.h"
#include "platform/desktop/simulated_phone.h"
#include "platform/i_url_opener.h"

namespace Velkor::Platform {

namespace {

constexpr std::array<std::string_view, 3> AllowedPrefixes{"http://", "https://", "mailto:"};

bool IsAllowed(const std::string& url) {
    const std::string lower = Strings::ToLower(url);
    return Lists::Any(AllowedPrefixes, [&](std::string_view prefix) { return lower.starts_with(prefix); });
}

/// Hands web and mail addresses to the desktop's opener when a person is there, and always records them.
class DesktopUrlOpener : public StandIn, public IUrlOpener {
public:
    using StandIn::StandIn;

    void OpenUrl(const std::string& url) override {
        const bool allowed = IsAllowed(url);
        Phone->Record().Add(allowed ? "url" : "refused-url", url);
        if (allowed && Phone->IsInteractive()) Launch(url);
        // Even for a refused address: the game is waiting to pass over this pause, and would miss the next real one.
        Phone->Interrupt();
    }

private:
    /// The address is one argument, and no shell ever reads it.
    void Launch(std::string url) const {
        std::string program = "xdg-open";
        const std::array<char*, 3> arguments{program.data(), url.data(), nullptr};
        pid_t child = 0;
        if (const int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ)) {
            Log::I(this, "Cannot run " + program + ": " + std::strerror(error));
            PhoneScreen::ShowSheet({PhoneWord("open_address"), url.substr(0, url.find("&body=")), {PhoneWord("close")}},
                                   nullptr);
            return;
        }
        std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    }
};

const bool Registered = RegisterStandIn<DesktopUrlOpener, IUrlOpener>();

}  // namespace

}  // namespace Velkor::Platform
