#include "base/files.h"

#include <unistd.h>

#include <fstream>
#include <sstream>

#include "base/errors.h"

namespace Velkor {

namespace fs = std::filesystem;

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
    std::ofstream file(path, std::ios::binary);
    file << bytes;
    file.close();
    if (!file) throw IoError("Cannot write " + path.string());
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
