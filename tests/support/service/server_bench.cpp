/*
 * Drives the local server by text commands and turns the results into what a test needs: an
 * exception, a yes or no, or a list of names.
 */
#include "support/service/server_bench.h"

#include "base/strings.h"

namespace Velkor::Quillo::Service {

std::string ServerBench::Switch(const std::string& line) {
    const auto result = Server.Command(Strings::Split(line, " "));
    if (!result.Ok) throw InvalidOperationError(line + ": " + result.Text);
    return result.Text;
}

bool ServerBench::Called(const std::string& route, std::vector<std::string> texts) {
    // The texts go as separate words of the command, so one with spaces stays whole, unlike in
    // Switch.
    texts.insert(texts.begin(), {"expect", "request", route});
    return Server.Command(texts).Ok;
}

std::vector<std::string> ServerBench::Tracked() {
    return Sink->TakeNames();
}

std::string ServerBench::FailureOf(const ServiceResponse<>& response) {
    std::string text = "The operation failed: " + response.Msg;
    if (response.SupportCode) text += " (" + response.SupportCode->Code() + ")";
    return text;
}

}  // namespace Velkor::Quillo::Service
