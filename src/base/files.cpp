#include "base/files.h"

#include <unistd.h>

#include <atomic>
#include <fstream>
#include <sstream>

#include "base/errors.h"

namespace Velkor {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view DraftMark = ".draft-";

}  // namespace

std::string Files::Read(const fs::path& path) {
    std::error_code ignored;
    std::ifstream file(path, std::ios::binary);
    if (!file || fs::is_directory(path, ignored)) throw IoError("Cannot read " + path.string());
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

void Files::Write(const fs::path& path, std::string_view bytes) {
    std::error_code ignored;
    fs::create_directories(path.parent_path(), ignored);
    // The bytes go to a draft beside the file, which then takes the file's place in one step: a process that is
    // killed or fails half way leaves the old file whole, never a cut one.
    static std::atomic<unsigned> drafts = 0;
    fs::path draft = path;
    draft += std::string(DraftMark) + std::to_string(getpid()) + "-" + std::to_string(drafts++);
    std::ofstream file(draft, std::ios::binary);
    file << bytes;
    file.close();
    std::error_code renamed;
    if (file) fs::rename(draft, path, renamed);
    if (!file || renamed) {
        fs::remove(draft, ignored);
        throw IoError("Cannot write " + path.string());
    }
}

bool Files::IsDraft(const fs::path& path) {
    return path.filename().string().find(DraftMark) != std::string::npos;
}

std::vector<fs::path> AssetRoots() {
    std::error_code ignored;
    const fs::path installed = fs::read_symlink("/proc/self/exe", ignored).parent_path().parent_path() / "share/quillo";
    if (fs::is_directory(installed, ignored)) return {installed};
    return {QUILLO_SOURCE_ASSETS, QUILLO_GENERATED_ASSETS};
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
