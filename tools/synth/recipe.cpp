/*
 * Reads YAML files into checked recipes. ReadRecipes goes through a file's entries, ReadRecipe
 * sorts one entry's keys into phrases, settings and instruments, and CheckTracks then refuses
 * tracks that cannot be played as asked. Keys are taken in file order, so a phrase must stand
 * above the lines that use it. The helpers throw bare messages, to which ReadRecipes adds the file
 * and the line.
 */
#include "synth/recipe.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <stdexcept>

namespace Velkor::Synth {
namespace {

Track ReadTrack(Instrument voice, const YAML::Node& node, const Phrases& phrases) {
    if (node.IsScalar()) return {.Voice = voice, .Line = ParsePattern(node.Scalar(), phrases)};
    return {.Voice = voice,
            .Line = ParsePattern(node["play"].as<std::string>(), phrases),
            .Gain = node["gain"].as<float>(1),
            .Ring = node["ring"].as<double>(1)};
}

void ReadTracks(Recipe& recipe, const std::string& instrument, const YAML::Node& node, const Phrases& phrases) {
    const Instrument voice = FindInstrument(instrument);
    if (!voice) throw std::runtime_error(fmt::format("'{}' is neither an instrument nor a setting", instrument));
    if (!node.IsSequence()) return recipe.Tracks.push_back(ReadTrack(voice, node, phrases));
    for (const YAML::Node& track : node) recipe.Tracks.push_back(ReadTrack(voice, track, phrases));
}

void CheckTracks(const Recipe& recipe) {
    if (recipe.Tracks.empty()) throw std::runtime_error("nothing plays");
    for (const Track& track : recipe.Tracks) {
        // A note implies at least one step, so this check also keeps the remainder below from
        // dividing by zero.
        if (track.Line.Notes.empty()) throw std::runtime_error("a track has no notes");
        if (recipe.Loops && recipe.Steps() % track.Line.Steps != 0) {
            throw std::runtime_error(
                fmt::format("{} steps do not fill a loop of {}", track.Line.Steps, recipe.Steps()));
        }
    }
}

Recipe ReadRecipe(const std::string& name, const YAML::Node& node) {
    Recipe recipe;
    recipe.Name = name;
    Phrases phrases;
    for (const auto& entry : node) {
        const std::string& key = entry.first.Scalar();
        const YAML::Node& value = entry.second;
        if (key.starts_with('$')) {
            // The right side is evaluated first, so a phrase cannot refer to itself.
            phrases[key.substr(1)] = ParsePattern(value.Scalar(), phrases);
        } else if (key == "step") {
            recipe.StepSeconds = value.as<double>() / 1000;
        } else if (key == "bpm") {
            // A beat has two steps: 120 bpm gives 30 / 120 = 0.25 s. Setting a tempo is also what
            // makes the recipe a loop.
            recipe.StepSeconds = 30 / value.as<double>();
            recipe.Loops = true;
        } else if (key == "length") {
            recipe.Seconds = value.as<double>() / 1000;
        } else if (key == "swing") {
            recipe.Swing = value.as<double>();
        } else if (key == "peak") {
            recipe.Peak = value.as<float>();
        } else if (key == "room") {
            recipe.Room = value.as<float>();
        } else if (key != "series") {
            // A key that is no setting must name an instrument, so a misspelt setting fails here.
            // The series key is left to ReadRecipes.
            ReadTracks(recipe, key, value, phrases);
        }
    }
    CheckTracks(recipe);
    return recipe;
}

// Makes numbered copies, each one scale degree higher: "coin" with a count of 3 gives coin1 to
// coin3 with shifts 0 to 2. The first recipe must not be an element of the vector, which may move
// its elements as it grows.
void AppendSeries(std::vector<Recipe>& recipes, const Recipe& first, int count) {
    for (int i = 0; i < count; ++i) {
        Recipe& member = recipes.emplace_back(first);
        member.Name += std::to_string(i + 1);
        member.Shift = i;
    }
}

}  // namespace

int Recipe::Steps() const {
    int steps = 0;
    for (const Track& track : Tracks) steps = std::max(steps, track.Line.Steps);
    return steps;
}

std::vector<Recipe> ReadRecipes(const std::filesystem::path& file) {
    std::vector<Recipe> recipes;
    int line = 0;
    try {
        for (const auto& entry : YAML::LoadFile(file)) {
            line = entry.first.Mark().line;
            const Recipe recipe = ReadRecipe(entry.first.Scalar(), entry.second);
            if (const YAML::Node series = entry.second["series"]) {
                AppendSeries(recipes, recipe, series.as<int>());
            } else {
                recipes.push_back(recipe);
            }
        }
    } catch (const YAML::Exception& error) {
        // Marks count lines from 0. An error without a position has line -1, so the larger value
        // falls back to the current recipe's line.
        throw std::runtime_error(
            fmt::format("{}:{}: {}", file.string(), std::max(line, error.mark.line) + 1, error.msg));
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}:{}: {}", file.string(), line + 1, error.what()));
    }
    return recipes;
}

}  // namespace Velkor::Synth
