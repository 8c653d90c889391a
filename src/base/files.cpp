#include "base/files.h"

#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>
#include <system_error>

#include "base/errors.h"

namespace Velkor {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view DraftMark = ".draft-";

std::mutex HookLock;
std::shared_ptr<const Files::StepHook> Hook;

/// Writes the bytes into a new file, and gives the system's reason when it cannot, as on a full disk, where it may be
/// only the close that fails.
std::error_code WriteWhole(const fs::path& path, std::string_view bytes) {
    FILE* file = std::fopen(path.c_str(), "wbe");
    if (!file) return {errno, std::generic_category()};
    std::error_code error;
    if (std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size()) error = {errno, std::generic_category()};
    if (std::fclose(file) != 0 && !error) error = {errno, std::generic_category()};
    return error;
}

void Before(Files::Step step, const fs::path& path) {
    std::shared_ptr<const Files::StepHook> hook;
    {
        const std::scoped_lock lock(HookLock);
        hook = Hook;
    }
    if (hook) (*hook)(step, path);
}

}  // namespace

std::string Files::Read(const fs::path& path) {
    std::error_code ignored;
    std::ifstream file(path, std::ios::binary);
    if (!file || fs::is_directory(path, ignored)) throw IoError("Cannot read " + path.string());
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

void Files::Write(const fs::path& path, std::string_view bytes, std::optional<fs::perms> permissions) {
    std::error_code ignored;
    fs::create_directories(path.parent_path(), ignored);
    // The bytes go to a draft beside the file, which then takes the file's place in one step: a process that is
    // killed or fails half way leaves the old file whole, never a cut one.
    static std::atomic<unsigned> drafts = 0;
    fs::path draft = path;
    draft += std::string(DraftMark) + std::to_string(getpid()) + "-" + std::to_string(drafts++);
    std::error_code failed = WriteWhole(draft, bytes);
    if (!failed && permissions) fs::permissions(draft, *permissions, failed);
    if (!failed) fs::rename(draft, path, failed);
    if (failed) {
        fs::remove(draft, ignored);
        throw IoError("Cannot write " + path.string() + ": " + failed.message());
    }
}

bool Files::IsDraft(const fs::path& path) {
    return path.filename().string().find(DraftMark) != std::string::npos;
}

void Files::WriteDurably(const fs::path& path, std::string_view bytes) {
    Before(Step::Create, path);
    const std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wbe"), &std::fclose);
    const auto written = [&] {
        if (!file) return false;
        Before(Step::Write, path);
        if (std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) return false;
        Before(Step::Flush, path);
        if (std::fflush(file.get()) != 0) return false;
        Before(Step::Sync, path);
        return fsync(fileno(file.get())) == 0;
    };
    if (!written()) throw IoError("Cannot write " + path.string() + ": " + std::generic_category().message(errno));
}

void Files::Copy(const fs::path& from, const fs::path& to) {
    Before(Step::Copy, to);
    fs::copy_file(from, to);
}

void Files::Rename(const fs::path& from, const fs::path& to) {
    Before(Step::Rename, to);
    fs::rename(from, to);
}

bool Files::Remove(const fs::path& path) {
    Before(Step::Remove, path);
    return fs::remove(path);
}

std::uintmax_t Files::RemoveAll(const fs::path& path) {
    Before(Step::Remove, path);
    return fs::remove_all(path);
}

Files::StepHook Files::SetStepHook(StepHook hook) {
    auto given = hook ? std::make_shared<const StepHook>(std::move(hook)) : nullptr;
    const std::scoped_lock lock(HookLock);
    std::swap(Hook, given);
    return given ? *given : StepHook();
}

std::vector<fs::path> AssetRoots() {
    std::error_code ignored;
    // Programs lie in bin/, whether installed or in a build folder; the build links the checkout's assets beside it, so
    // that no program holds the path of the checkout it was built in.
    const fs::path prefix = fs::read_symlink("/proc/self/exe", ignored).parent_path().parent_path();
    const fs::path installed = prefix / "share/quillo";
    if (fs::is_directory(installed, ignored)) return {installed};
    return {prefix / "source-assets", prefix / "assets"};
}

TemporaryFolder::TemporaryFolder() {
    std::string name = fs::temp_directory_path() / "quillo-XXXXXX";
    if (!mkdtemp(name.data())) throw IoError("Cannot create " + name);
    Path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(Path_, ignored);
}

}  // namespace Velkor
