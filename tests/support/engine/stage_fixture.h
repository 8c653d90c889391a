#pragma once

#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "base/clock.h"
#include "base/files.h"
#include "engine/assets/assets.h"
#include "engine/scene/stage.h"

namespace Velkor {

/// A stage on a virtual clock, with seeded randomness and the real assets beneath those that the test writes.
class StageFixture : public testing::Test {
protected:
    StageFixture();
    ~StageFixture() override;

    /// Runs frames, moving the clock by one frame for each. Work on other threads is waited for between them, except
    /// while it waits for the clock itself.
    void Step(int frames = 1);
    /// Runs the frames of at least that much time.
    void Advance(double seconds);
    /// Runs frames until the condition holds; false if it did not within the limit.
    bool StepUntil(const std::function<bool()>& condition, double limitSeconds = 30);

    /// Runs frames until the task ends, and gives its result. Throws if it fails or does not end.
    template <class T>
    T Await(const Task<T>& task, double limitSeconds = 30) {
        StepUntil([&] { return task.IsCompleted(); }, limitSeconds);
        return task.Result();
    }

    /// Adds a file to the assets: `WriteAsset("templates/card", "...")`. Without an extension it is a YAML file.
    void WriteAsset(const std::string& path, const std::string& content);
    /// Writes YAML as an asset of its own, and checks it: whether the check finds one problem alone, on the asset's
    /// first line, that says `problem`.
    testing::AssertionResult FindsOneProblem(const std::string& yaml, const std::string& problem);

    /// Instantiates YAML as a template.
    Handle<GameObject> Spawn(const std::string& yaml, const AnyObject& parent = nullptr);
    /// The same, giving the first T in it.
    template <class T>
    Handle<T> Spawn(const std::string& yaml, const AnyObject& parent = nullptr) {
        return Spawn(yaml, parent)->GetComponentInChildren<T>();
    }

    /// Ends the stage and begins another, as a new run of the program would.
    void RestartStage();

    /// Whether work on other threads is held until the clock has moved on, as a server's delayed answers are.
    virtual bool IsWithholdingAnswers() const { return false; }

    VirtualClock TestClock;

private:
    TemporaryFolder WrittenAssets_;
    std::unique_ptr<Stage> Stage_;
    int SpawnCount_ = 0;
    int FaultyCount_ = 0;
};

}  // namespace Velkor
