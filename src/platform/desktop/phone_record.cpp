/*
 * Writes each line to a file and keeps the recent ones of each kind in memory, which is all that
 * Lines, Latest and Count look at. Add does both under one lock, so file and memory agree on the
 * order. Write moves a full file aside and starts a new one.
 */
#include "platform/desktop/phone_record.h"

#include "base/date_time.h"
#include "base/lists.h"
#include "base/strings.h"

namespace Velkor::Platform {

namespace fs = std::filesystem;

PhoneRecord::PhoneRecord(fs::path file) : path_(std::move(file)) {
    OpenFile();
}

void PhoneRecord::Add(const std::string& kind, std::string text, const TextMap& details) {
    for (const auto& [key, value] : details) text += " " + key + "=" + value;
    // Cut after the details are joined on, so the limit covers them too.
    if (text.size() > LongestLineBytes) text.resize(LongestLineBytes);
    const std::scoped_lock lock(mutex_);
    // Must come before the text is moved into the list below.
    Write(kind, text);
    std::deque<std::string>& lines = lines_[kind];
    lines.push_back(std::move(text));
    if (lines.size() > LinesPerKind) lines.pop_front();
}

std::vector<std::string> PhoneRecord::Lines(const std::string& kind) const {
    const std::scoped_lock lock(mutex_);
    const auto found = lines_.find(kind);
    if (found == lines_.end()) return {};
    return {found->second.begin(), found->second.end()};
}

std::string PhoneRecord::Latest(const std::string& kind) const {
    // Lines takes the lock and returns a copy. Taking the lock here as well would deadlock, as the
    // mutex is not recursive.
    std::vector<std::string> lines = Lines(kind);
    if (lines.empty()) return "none";
    if (lines.size() > LatestLinesShown) lines.erase(lines.begin(), lines.end() - LatestLinesShown);
    return Strings::Join(lines, " | ");
}

int PhoneRecord::Count(const std::string& kind, const std::vector<std::string>& texts) const {
    return Lists::CountIf(Lines(kind), [&](const std::string& line) {
        return Lists::All(texts, [&](const std::string& text) { return Strings::Contains(line, text); });
    });
}

void PhoneRecord::Forget() {
    const std::scoped_lock lock(mutex_);
    lines_.clear();
}

void PhoneRecord::OpenFile() {
    // Opening at the end makes tellp give the size of an existing file at once, so the limit in
    // Write also counts what earlier runs wrote.
    file_ = std::ofstream(path_, std::ios::app | std::ios::ate);
    std::error_code ignored;
    fs::permissions(path_, fs::perms::owner_read | fs::perms::owner_write, ignored);
}

void PhoneRecord::Write(const std::string& kind, const std::string& line) {
    // Checked before writing, so a file may pass the limit by its last line. A file that failed to
    // open reports -1 and is not renamed.
    if (file_.tellp() >= LargestFileBytes) {
        std::error_code ignored;
        fs::rename(path_, path_.string() + ".old", ignored);
        OpenFile();
    }
    // Line breaks are escaped to keep one entry per line in the file; memory keeps them as they
    // are. The flush leaves the line on record even if the process then crashes.
    file_ << DateTime::UtcNow().ToString() << ' ' << kind << ' ' << Strings::Replace(line, "\n", "\\n") << std::endl;
}

}  // namespace Velkor::Platform
