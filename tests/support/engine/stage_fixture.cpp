/*
 * Runs a stage frame by frame on a virtual clock. Advance relies on StepUntil and StepUntil on
 * Step, so waiting for background work, moving the clock and running the frame happen in one
 * place. Assets written by a test go to a temporary folder that RestartStage lists before the real
 * roots; Spawn and FindsOneProblem write theirs there too.
 */
#include "support/engine/stage_fixture.h"

#include "base/errors.h"
#include "base/random.h"
#include "base/threads.h"
#include "engine/assets/asset_check.h"

namespace Velkor {
namespace {

// Generous, since a sanitized build on a busy machine is many times slower than a player's; only a hang comes near it.
constexpr std::chrono::seconds LongestBackgroundWork(120);

}  // namespace

StageFixture::StageFixture() {
    // Seeded before the stage begins, so that whatever it draws while starting is repeatable too.
    Random::Shared() = Random(1);
    RestartStage();
}

StageFixture::~StageFixture() = default;

void StageFixture::RestartStage() {
    std::vector<std::filesystem::path> roots = AssetRoots();
    roots.insert(roots.begin(), WrittenAssets_.Path());
    // The old stage has to be gone before the next is constructed; the assignment alone would
    // build the new one while the old still lived.
    Stage_.reset();
    Stage_ = std::make_unique<Stage>(std::move(roots));
}

void StageFixture::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        // This wait is in real time. Without the condition, work that only the virtual clock can
        // release would hold it up to the limit, since the clock moves only after it.
        if (!BackgroundWork::IsIdle() &&
            !MainThread::Settle(LongestBackgroundWork, [this] { return IsWithholdingAnswers(); })) {
            throw InvalidOperationError("Work in the background does not end.");
        }
        TestClock.Advance(Stage_->FrameInterval());
        Stage_->Step();
    }
}

void StageFixture::Advance(double seconds) {
    // The condition never holds, so the time alone ends it. With frames of 0.1 s, Advance(0.25)
    // runs three.
    StepUntil([] { return false; }, seconds);
}

bool StageFixture::StepUntil(const std::function<bool()>& condition, double limitSeconds) {
    const TimeSpan end = TestClock.Monotonic() + TimeSpan::FromSeconds(limitSeconds);
    while (!condition()) {
        // Looked at after the condition, so one that comes true on the last frame still counts,
        // and one that holds from the start runs no frame.
        if (TestClock.Monotonic() >= end) return false;
        Step();
    }
    return true;
}

void StageFixture::WriteAsset(const std::string& path, const std::string& content) {
    std::filesystem::path file = WrittenAssets_.Path() / path;
    if (!file.has_extension()) file += ".yaml";
    Files::Write(file, content);
}

testing::AssertionResult StageFixture::FindsOneProblem(const std::string& yaml, const std::string& problem) {
    const std::string name = "templates/faulty_" + std::to_string(++FaultyCount_);
    WriteAsset(name, yaml);
    const std::vector<std::string> problems = CheckAssets({name});
    if (problems.size() == 1 && problems[0].starts_with(name + ".yaml:1") &&
        problems[0].find(problem) != std::string::npos) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << yaml << " gave " << testing::PrintToString(problems);
}

Handle<GameObject> StageFixture::Spawn(const std::string& yaml, const AnyObject& parent) {
    // The count goes on across RestartStage, so no name comes twice in a test.
    const std::string name = "templates/spawned_" + std::to_string(++SpawnCount_);
    WriteAsset(name, yaml);
    return Instantiate(name, parent);
}

}  // namespace Velkor
