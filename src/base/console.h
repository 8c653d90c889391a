#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Velkor {

/// The process's diagnostic output, from any thread. Errors go to standard error; other lines do too when the
/// environment variable QUILLO_VERBOSE is set.
namespace Console {

void Info(std::string_view line);
void Error(std::string_view line);

}  // namespace Console

/// Collects the console's lines for as long as it exists; errors are then not printed. For tests and the driver.
class ConsoleCapture {
public:
    ConsoleCapture();
    ConsoleCapture(const ConsoleCapture&) = delete;
    ConsoleCapture& operator=(const ConsoleCapture&) = delete;
    ~ConsoleCapture();

    /// Both give what came since they were last called.
    std::vector<std::string> TakeErrors();
    std::vector<std::string> TakeInfos();

private:
    friend void Console::Info(std::string_view);
    friend void Console::Error(std::string_view);

    std::vector<std::string> Errors_;
    std::vector<std::string> Infos_;
    ConsoleCapture* Outer_;
};

}  // namespace Velkor
