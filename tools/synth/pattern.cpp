/*
 * Turns pattern text into notes on a step grid, and scale degrees into frequencies. ParsePattern
 * splits the text at white space, ParseItem makes a small pattern of each word, and Append joins
 * these end to end. Phrases are looked up as patterns already parsed, so a phrase must be parsed
 * before the text that uses it.
 */
#include "synth/pattern.h"

#include <fmt/format.h>

#include <cmath>
#include <sstream>
#include <stdexcept>

namespace Velkor::Synth {
namespace {

constexpr std::string_view ScaleNames = "CDEGA";
constexpr int ScaleSemitones[] = {0, 2, 4, 7, 9};
constexpr int ScaleLength = 5;
constexpr float AccentLevel = 1.4f;
constexpr float GhostLevel = 0.5f;

Note ParseNote(const std::string& text) {
    const size_t name = text.empty() ? std::string_view::npos : ScaleNames.find(text[0]);
    const bool hasOctave = text.size() >= 2 && text[1] >= '1' && text[1] <= '8';
    const std::string mark = hasOctave ? text.substr(2) : "";
    if (name == std::string_view::npos || !hasOctave || (!mark.empty() && mark != "!" && mark != "?")) {
        throw std::runtime_error(fmt::format("'{}' is not a note of the key (C, D, E, G or A, then the octave)", text));
    }
    const float level = mark == "!" ? AccentLevel : mark == "?" ? GhostLevel : 1;
    // There are five degrees to the octave: E4 is 4 * 5 + 2 = 22.
    return {.Degree = (text[1] - '0') * ScaleLength + static_cast<int>(name), .Level = level};
}

/// A rest, a chord or a phrase.
Pattern ParseItem(const std::string& text, const Phrases& phrases) {
    if (text == ".") return {.Notes = {}, .Steps = 1};
    if (text.starts_with('$')) {
        const auto phrase = phrases.find(text.substr(1));
        if (phrase == phrases.end()) throw std::runtime_error(fmt::format("no phrase '{}' above this line", text));
        return phrase->second;
    }
    Pattern chord{.Notes = {}, .Steps = 1};
    std::istringstream notes(text);
    for (std::string note; std::getline(notes, note, '+');) chord.Notes.push_back(ParseNote(note));
    return chord;
}

void Append(Pattern& pattern, const Pattern& tail) {
    for (Note note : tail.Notes) {
        // Steps must not grow until all the notes are moved: behind a pattern of 3 steps, a tail
        // note at step 1 lands on 4.
        note.Step += pattern.Steps;
        pattern.Notes.push_back(note);
    }
    pattern.Steps += tail.Steps;
}

}  // namespace

Pattern ParsePattern(std::string_view text, const Phrases& phrases) {
    Pattern pattern;
    std::istringstream words{std::string(text)};
    for (std::string word; words >> word;) {
        if (word == "|") {
            // A bar line takes up no step; it only checks that whole bars lie before it.
            if (pattern.Steps % StepsPerBar == 0) continue;
            throw std::runtime_error(fmt::format("the bar line after step {} is inside a bar", pattern.Steps));
        }
        const size_t star = word.find('*');
        const int times = star == std::string::npos ? 1 : std::stoi(word.substr(star + 1));
        const Pattern item = ParseItem(word.substr(0, star), phrases);
        for (int i = 0; i < times; ++i) Append(pattern, item);
    }
    return pattern;
}

// The degree must not be negative, or the remainder would index before the table. A4 is degree 24:
// 24 / 5 * 12 + 9 = 57, which gives 440 Hz.
double HertzOfDegree(int degree) {
    constexpr int SemitoneOfA4 = 57;
    const int semitone = degree / ScaleLength * 12 + ScaleSemitones[degree % ScaleLength];
    return 440 * std::exp2((semitone - SemitoneOfA4) / 12.0);
}

}  // namespace Velkor::Synth
