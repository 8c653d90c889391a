/*
 * Renders each recipe in the given files to a WAV file in one output folder. A failure ends the
 * run with its message on stderr and exit code 1; clips written before it stay in the folder.
 */
#include <fmt/format.h>

#include <filesystem>
#include <set>
#include <span>
#include <stdexcept>

#include "synth/mixdown.h"
#include "synth/recipe.h"

using namespace Velkor::Synth;

namespace {

void Synthesise(const std::filesystem::path& folder, std::span<char*> recipeFiles) {
    std::filesystem::create_directories(folder);
    std::set<std::string> names;
    for (const char* file : recipeFiles) {
        for (const Recipe& recipe : ReadRecipes(file)) {
            // The set spans all the files, because the name is also the clip's file name and a
            // repeat would overwrite the earlier clip.
            if (!names.insert(recipe.Name).second) {
                throw std::runtime_error(fmt::format("{}: a second recipe for {}", file, recipe.Name));
            }
            WriteWav(folder / (recipe.Name + ".wav"), Mixdown(recipe));
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        fmt::print(stderr, "Usage: quillo_synth OUTPUT_FOLDER RECIPES.yaml...\n");
        return 2;
    }
    try {
        Synthesise(argv[1], {argv + 2, argv + argc});
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
