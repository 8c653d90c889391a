#include "tamsel/data_mapper/database.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <mutex>
#include <random>
#include <set>
#include <system_error>
#include <thread>
#include <utility>

#include "base/console.h"
#include "base/field_table.h"
#include "base/files.h"
#include "base/lists.h"
#include "base/logging.h"
#include "base/scope_guard.h"
#include "tamsel/data_mapper/collection_names.h"
#include "tamsel/data_mapper/repository.h"
#include "tamsel/pellum/locale.h"

namespace Velkor::Tamsel::DataMapper {
namespace StoreTest {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::ThrowsMessage;
using Texts = std::vector<std::string>;

struct Note : IRoot {
    REFLECTED(Note);
    explicit Note(std::string text = "") : Text(std::move(text)) { Id = Guid::NewGuid(); }
    std::string Text;
};
FIELD_TABLE(Note, (), Id, Text);

struct Step : IDatabaseMigration {
    Step(int number, std::vector<int>& ran) : Number(number), Ran(ran) {}
    int Version() const override { return Number; }
    void Migrate(Database&) override { Ran.push_back(Number); }
    int Number;
    std::vector<int>& Ran;
};

class DatabaseTest : public testing::Test {
protected:
    Ref<Database> Open(bool ofuscar = true, const std::vector<int>& migrations = {}) {
        const auto steps =
            Lists::Select(migrations, [&](int n) -> Ref<IDatabaseMigration> { return New<Step>(n, ran); });
        return New<Database>(Connection{folder.Path() / "dm"}, steps, ofuscar);
    }

    void Store(const Texts& texts, Durability durability = Durability::Soon) {
        const auto session = New<Session>(database);
        for (const auto& text : texts) session->Save(New<Note>(text));
        session->Complete(durability);
    }

    /// Stores `texts`, waits for the disk and returns what the file then holds.
    std::string OnDiskAfterStoring(const Texts& texts) {
        Store(texts);
        Database::Flush();
        return Files::Read(notes.FileName());
    }

    Texts Stored() {
        const auto notes = New<Session>(database)->GetRepository<Note>().ListAll();
        return Lists::Select(notes, [](const Ref<Note>& note) { return note->Text; });
    }

    TemporaryFolder folder;
    std::vector<int> ran;
    Ref<Database> database = Open();
    Collection notes = database->GetCollection(ClassOf<Note>());
    /// The test's own thread, which is not the store's writer.
    const std::thread::id caller = std::this_thread::get_id();
};

TEST_F(DatabaseTest, UpdatesInPlaceAppendsAndRemoves) {
    Store({"a", "b", "c"});
    const auto session = New<Session>(database);
    const auto repository = session->GetRepository<Note>();
    const auto all = repository.ListAll();
    EXPECT_EQ(repository.FirstOrDefault([](const Note& note) { return note.Text == "b"; }), all[1]);

    session->Save(New<Note>("d"));
    session->Save(all[1]);
    all[1]->Text = "B";
    session->Remove(all[0]);
    EXPECT_EQ(repository.FirstOrDefault(), nullptr);
    EXPECT_EQ(repository.Count(), 3);
    EXPECT_THAT([&] { session->Save(all[0]); }, ThrowsMessage<Error>("IRoot marked to be removed"));
    EXPECT_THAT([&] { session->Remove(all[1]); }, ThrowsMessage<Error>("IRoot marked to be saved"));
    EXPECT_THAT(Stored(), ElementsAre("a", "b", "c"));

    Store({"meanwhile"});
    session->Complete();
    EXPECT_THAT(Stored(), ElementsAre("B", "c", "meanwhile", "d"));
    EXPECT_THAT([&] { session->Complete(); }, ThrowsMessage<Error>("sessão ja commitada"));
}

TEST_F(DatabaseTest, CursorsSkipAndLimit) {
    Store({"a", "b", "c", "d"});
    Cursor cursor = notes.Where([](const Jalvo::Json& note) { return note["Text"].AsString() != "a"; });
    cursor.Skip = 1;
    cursor.Limit = 1;
    ASSERT_EQ(cursor.ToList().size(), 1u);
    EXPECT_EQ(cursor.ToList()[0]["Text"].AsString(), "c");
    EXPECT_EQ(cursor.Count(), 3);
    cursor.Limit = 0;
    EXPECT_EQ(cursor.Count(), 0);
    EXPECT_TRUE(cursor.FirstOrDefault());
}

TEST_F(DatabaseTest, FilesHaveTheirFixedForm) {
    const std::string line = R"({"Id":"00000000-0000-0000-0000-000000000000","Version":1,"_t":"DatabaseVersion"})";
    Open(false);
    Database::Flush();
    EXPECT_EQ(Files::Read(folder.Path() / "dm/Velkor.Tamsel.DataMapper.DatabaseVersion"), line + "\n");
    EXPECT_THAT(Files::Read(folder.Path() / "dm/8ff9f4f1744c5de4d9877f789090b70e"),
                testing::StartsWith("xGuSrWuDa3l5eXl5"));

    database->ClearData();
    EXPECT_TRUE(fs::is_empty(database->RootPath()));
}

TEST_F(DatabaseTest, ADamagedLineFailsARewriteWithoutLoss) {
    Store({"a"});
    Database::Flush();
    const std::string damaged = "not base64\n" + Files::Read(notes.FileName());
    Files::Write(notes.FileName(), damaged);
    EXPECT_THROW(Store({"b"}), FormatError);
    Database::Flush();
    EXPECT_EQ(Files::Read(notes.FileName()), damaged);
}

TEST_F(DatabaseTest, TheBackupStandsInForALostMainFile) {
    Store({"a"});
    Database::Flush();
    fs::rename(notes.FileName(), notes.TempBkpFileName());
    Files::Write(notes.TempFileName(), "half a li");
    EXPECT_THAT(Stored(), ElementsAre("a"));
    Store({"b"});
    EXPECT_THAT(Stored(), ElementsAre("a", "b"));
    Database::Flush();
    EXPECT_FALSE(fs::exists(notes.TempBkpFileName()) || fs::exists(notes.TempFileName()));
}

/// Waits for a child that does some work, and tells whether it was killed before it finished.
bool Killed(pid_t child) {
    int status = 0;
    waitpid(child, &status, 0);
    const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    EXPECT_TRUE(killed || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << "status " << status;
    return killed;
}

[[noreturn]] void DoAndExit(const std::function<void()>& work) {
    try {
        work();
        Database::Flush();
    } catch (...) {
        _exit(1);
    }
    _exit(0);
}

/// Does the work in a child process that kills itself as it is about to take its `step`th step that changes the disk.
bool KilledAtStep(int step, const std::function<void()>& work) {
    const pid_t child = fork();
    if (child == 0) {
        int taken = 0;
        Files::SetStepHook([&](Files::Step, const fs::path&) {
            if (++taken == step) raise(SIGKILL);
        });
        DoAndExit(work);
    }
    return Killed(child);
}

/// Does the work in a child process that is killed once `delay` has passed since the work began.
bool KilledAfter(std::chrono::nanoseconds delay, const std::function<void()>& work) {
    int started[2];
    if (pipe(started) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
    const pid_t child = fork();
    if (child == 0) {
        close(started[0]);
        if (write(started[1], "!", 1) != 1) _exit(1);
        DoAndExit(work);
    }
    close(started[1]);
    char signal = 0;
    EXPECT_EQ(read(started[0], &signal, 1), 1);
    close(started[0]);
    // Sleeping would stop the clock far too late for the shorter delays.
    for (const auto start = std::chrono::steady_clock::now(); std::chrono::steady_clock::now() - start < delay;) {
    }
    kill(child, SIGKILL);
    return Killed(child);
}

using Killer = std::function<bool(const std::function<void()>& work)>;

class KilledRewriteTest : public DatabaseTest {
protected:
    struct Outcome {
        Texts Survived;
        bool Killed = false;
    };

    /// Stores `Before` anew and has a child add "c" to it, which `killer` may end on the way; then checks that
    /// whatever survived takes a further write.
    Outcome Rewrite(const Killer& killer) {
        database->ClearData();
        Store(Before);
        // A child takes none of the parent's threads, and the parent's writes would not reach the disk in it.
        Database::Flush();
        Outcome outcome;
        outcome.Killed = killer([&] { Store({"c"}); });
        outcome.Survived = Stored();
        Store({"next"});
        Texts next = outcome.Survived;
        next.push_back("next");
        EXPECT_EQ(Stored(), next);
        return outcome;
    }

    const Texts Before{std::string(10'000, 'a'), "b"};
    const Texts After{Before[0], "b", "c"};
};

TEST_F(KilledRewriteTest, ARewriteKilledAtAnyStepLeavesTheOldOrTheNewContent) {
    std::set<Texts> outcomes;
    for (int step = 1;; ++step) {
        SCOPED_TRACE("killed at step " + std::to_string(step));
        const Outcome outcome = Rewrite([&](const auto& work) { return KilledAtStep(step, work); });
        ASSERT_FALSE(HasFailure());
        outcomes.insert(outcome.Survived);
        if (!outcome.Killed) break;
    }
    EXPECT_EQ(outcomes, (std::set{Before, After}));
}

TEST_F(KilledRewriteTest, ARewriteKilledAtAnyMomentLeavesTheOldOrTheNewContent) {
    // Kills spread over a little longer than a rewrite takes here fall all through it, and some after it.
    std::chrono::nanoseconds took{};
    Rewrite([&](const auto& work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        Database::Flush();
        took = std::chrono::steady_clock::now() - start;
        return false;
    });
    std::mt19937 random(7);
    std::uniform_int_distribution<std::int64_t> delays(0, took.count() * 5 / 4);
    for (int kill = 0; kill < 100; ++kill) {
        const std::chrono::nanoseconds delay(delays(random));
        SCOPED_TRACE("killed after " + std::to_string(delay.count()) + " ns");
        const Outcome outcome = Rewrite([&](const auto& work) { return KilledAfter(delay, work); });
        EXPECT_TRUE(outcome.Survived == Before || outcome.Survived == After);
        ASSERT_FALSE(HasFailure());
    }
}

TEST_F(DatabaseTest, AWriterWaitsForNoDiskAndReadsSeeItsContentAtOnce) {
    const std::string before = OnDiskAfterStoring({"a"});
    // The disk is held until the test lets go of it, for any thread but the caller's.
    bool callerWaited = false;
    std::mutex held;
    held.lock();
    Files::SetStepHook([&](Files::Step step, const fs::path&) {
        if (step != Files::Step::Sync) return;
        if (std::this_thread::get_id() == caller) {
            callerWaited = true;
            return;
        }
        held.lock();
        held.unlock();
    });
    const ScopeGuard unhook([] { Files::SetStepHook({}); });
    Store({"b"});
    Store({"c"});
    EXPECT_FALSE(callerWaited);
    EXPECT_THAT(Stored(), ElementsAre("a", "b", "c"));
    EXPECT_EQ(Files::Read(notes.FileName()), before);
    held.unlock();
    Database::Flush();
    EXPECT_THAT(Stored(), ElementsAre("a", "b", "c"));
    EXPECT_EQ(Open()->GetCollection(ClassOf<Note>()).Count(), 3);
    EXPECT_FALSE(fs::exists(notes.TempFileName()) || fs::exists(notes.TempBkpFileName()));
}

TEST_F(DatabaseTest, AFailedRewriteKeepsItsContentUntilALaterOneReachesTheDisk) {
    const std::string before = OnDiskAfterStoring({"a"});
    // The disk refuses the next rewrite once, on the writer's thread.
    bool refused = false;
    Files::SetStepHook([&](Files::Step step, const fs::path&) {
        if (step != Files::Step::Sync || std::this_thread::get_id() == caller || std::exchange(refused, true)) return;
        throw IoError("The disk is full.");
    });
    const ScopeGuard unhook([] { Files::SetStepHook({}); });
    ConsoleCapture console;
    Store({"b"});
    Database::Flush();
    ASSERT_TRUE(refused);
    Logger::Shutdown();
    EXPECT_THAT(console.TakeErrors(), ElementsAre(testing::HasSubstr("The disk is full.")));
    EXPECT_EQ(Files::Read(notes.FileName()), before);
    EXPECT_THAT(Stored(), ElementsAre("a", "b"));
    Store({"c"});
    Database::Flush();
    EXPECT_EQ(Open()->GetCollection(ClassOf<Note>()).Count(), 3);
    EXPECT_FALSE(fs::exists(notes.TempFileName()));
}

TEST_F(DatabaseTest, ADurableWriteIsOnTheDiskWhenItReturnsAfterThoseBeforeIt) {
    Store({"a"});
    Store({"b"}, Durability::BeforeReturning);
    // Reads would see content on its way, so the file itself is read: a line a note.
    const auto onDisk = [&] { return std::ranges::count(Files::Read(notes.FileName()), '\n'); };
    const std::string durable = Files::Read(notes.FileName());
    Database::Flush();
    EXPECT_EQ(Files::Read(notes.FileName()), durable);
    EXPECT_EQ(onDisk(), 2);
    EXPECT_THAT(Stored(), ElementsAre("a", "b"));

    // With the writer's thread held, only the caller can have put it there.
    std::mutex held;
    held.lock();
    Files::SetStepHook([&](Files::Step step, const fs::path&) {
        if (step != Files::Step::Sync || std::this_thread::get_id() == caller) return;
        held.lock();
        held.unlock();
    });
    const ScopeGuard unhook([] { Files::SetStepHook({}); });
    const ScopeGuard release([&] { held.unlock(); });
    Store({"c"}, Durability::BeforeReturning);
    EXPECT_EQ(onDisk(), 3);
    EXPECT_FALSE(fs::exists(notes.TempFileName()) || fs::exists(notes.TempBkpFileName()));
}

TEST_F(DatabaseTest, ADurableWriteTheDiskRefusesFailsAndLeavesWhatWasThere) {
    Store({"a"});
    Database::Flush();
    const std::string before = Files::Read(notes.FileName());
    Files::SetStepHook([](Files::Step step, const fs::path&) {
        if (step == Files::Step::Sync) throw IoError("The disk is full.");
    });
    const ScopeGuard unhook([] { Files::SetStepHook({}); });
    EXPECT_THROW(Store({"b"}, Durability::BeforeReturning), IoError);
    EXPECT_THAT(Stored(), ElementsAre("a"));
    EXPECT_EQ(Files::Read(notes.FileName()), before);
}

TEST_F(DatabaseTest, ClearingDropsWritesThatHaveYetToReachTheDisk) {
    Store({"a"});
    database->ClearData();
    Database::Flush();
    EXPECT_TRUE(fs::is_empty(database->RootPath()));
    EXPECT_THAT(Stored(), ElementsAre());
}

TEST_F(DatabaseTest, ThreadsLoseNoneOfEachOthersWrites) {
    const auto write = [&] {
        for (int i = 0; i < 10; ++i) Store({"x"});
    };
    std::thread other(write);
    write();
    other.join();
    EXPECT_EQ(notes.Count(), 20);
}

/// Collections that earlier builds kept under their classes' own names: "Velkor.Tamsel.Pellum.Locale" and so on.
class AliasedCollectionTest : public DatabaseTest {
protected:
    static Jalvo::Json Document(const std::string& text) {
        return Jalvo::Json::Object({{"Id", Guid::NewGuid().ToString()}, {"Text", text}});
    }

    /// Writes the documents, one of each text, under the name, as a build before the aliases did.
    void WriteUnder(std::string_view name, const Texts& texts) {
        database->GetCollection(name).UpdateInsertAndRemoveDocuments(Lists::Select(texts, Document), {});
        Database::Flush();
    }

    /// The texts of the collection under its name of today, in a store opened anew.
    Texts Read(std::string_view name) {
        const auto documents = Open()->GetCollection(name).ToList();
        return Lists::Select(documents, [](const Jalvo::Json& document) { return document["Text"].AsString(); });
    }

    const std::string_view oldName = CollectionAliases()[0].ClassName;
    const std::string_view newName = CollectionAliases()[0].CollectionName;
    const Collection before = database->GetCollection(oldName);
    const Collection now = database->GetCollection(newName);
};

TEST_F(AliasedCollectionTest, ANameIsAliasedOnceAndTheClassIsStoredUnderIt) {
    std::set<std::string_view> classes;
    std::set<std::string_view> names;
    for (const auto& [className, collectionName] : CollectionAliases()) {
        EXPECT_TRUE(classes.insert(className).second) << className;
        EXPECT_TRUE(names.insert(collectionName).second) << collectionName;
        EXPECT_NE(className, collectionName);
        EXPECT_EQ(CollectionNameOf(className), collectionName);
    }
    EXPECT_EQ(CollectionNameOf("Velkor.Tamsel.DataMapper.DatabaseVersion"), "Velkor.Tamsel.DataMapper.DatabaseVersion");
    EXPECT_EQ(database->GetCollection(ClassOf<Pellum::Locale>()).Name(), "02ead543dda22f432c66e51b00a07901");
    EXPECT_EQ(Open(false)->GetCollection(ClassOf<Pellum::Locale>()).Name(), "Velkor.Tamsel.Pellum.Domain.Locale");
}

TEST_F(AliasedCollectionTest, AStoreOfAnEarlierBuildOpensWithItsDocumentsUnderTheirNamesOfToday) {
    WriteUnder(oldName, {"a", "b"});
    EXPECT_THAT(Read(newName), ElementsAre("a", "b"));
    EXPECT_FALSE(fs::exists(before.FileName()));

    // A store that is not hashed moves its plain names just the same.
    const auto plain = Open(false);
    plain->GetCollection(oldName).UpdateInsertAndRemoveDocuments({Document("c")}, {});
    Database::Flush();
    const auto reopened = Open(false);
    EXPECT_EQ(reopened->GetCollection(newName).Count(), 1);
    EXPECT_TRUE(fs::exists(reopened->RootPath() + std::string(newName)));
    EXPECT_FALSE(fs::exists(reopened->RootPath() + std::string(oldName)));
}

TEST_F(AliasedCollectionTest, ARewriteCutShortUnderTheOldNameRecoversUnderTheNewOne) {
    // Cut after the move and before the backup went: the main file holds the new content.
    WriteUnder(oldName, {"old"});
    const std::string older = Files::Read(before.FileName());
    WriteUnder(oldName, {"new"});
    Files::Write(before.TempBkpFileName(), older);
    EXPECT_THAT(Read(newName), ElementsAre("old", "new"));
    EXPECT_FALSE(fs::exists(before.TempBkpFileName()));
    Open()->GetCollection(newName).UpdateInsertAndRemoveDocuments({Document("next")}, {});
    EXPECT_THAT(Read(newName), ElementsAre("old", "new", "next"));

    // Cut after the main file went and before the draft took its place: the backup stands in for it.
    database->ClearData();
    WriteUnder(oldName, {"kept"});
    fs::rename(before.FileName(), before.TempBkpFileName());
    Files::Write(before.TempFileName(), "half a li");
    EXPECT_THAT(Read(newName), ElementsAre("kept"));
    EXPECT_TRUE(fs::exists(now.TempBkpFileName()));
    Open()->GetCollection(newName).UpdateInsertAndRemoveDocuments({Document("next")}, {});
    EXPECT_THAT(Read(newName), ElementsAre("kept", "next"));
    Database::Flush();
    EXPECT_FALSE(fs::exists(now.TempBkpFileName()) || fs::exists(now.TempFileName()));
}

TEST_F(AliasedCollectionTest, AFileUnderTheNewNameIsNeverReplaced) {
    WriteUnder(newName, {"today"});
    WriteUnder(oldName, {"earlier"});
    EXPECT_THAT(Read(newName), ElementsAre("today"));
    EXPECT_TRUE(fs::exists(before.FileName()));
}

TEST_F(AliasedCollectionTest, AMoveKilledAtAnyStepLeavesEveryDocumentToTheNextStart) {
    const std::string_view otherOld = CollectionAliases()[1].ClassName;
    const std::string_view otherNew = CollectionAliases()[1].CollectionName;
    for (int step = 1;; ++step) {
        SCOPED_TRACE("killed at step " + std::to_string(step));
        database->ClearData();
        // Cut short after the move of a rewrite, with the backup still there.
        WriteUnder(oldName, {"a"});
        const std::string older = Files::Read(before.FileName());
        WriteUnder(oldName, {"a2"});
        Files::Write(before.TempBkpFileName(), older);
        WriteUnder(otherOld, {"b"});
        const bool killed = KilledAtStep(step, [&] { Open(); });
        EXPECT_THAT(Read(newName), ElementsAre("a", "a2"));
        EXPECT_THAT(Read(otherNew), ElementsAre("b"));
        ASSERT_FALSE(HasFailure());
        if (!killed) break;
    }
}

TEST_F(DatabaseTest, MigrationsRunOnceAndInOrder) {
    Open(true, {3, 2});
    Open(true, {2, 3});
    Open(true, {2});
    Open(true, {2, 3, 4});
    EXPECT_THAT(ran, ElementsAre(2, 3, 4));

    database->ClearData();
    Open(true, {2, 3});
    EXPECT_THAT(ran, ElementsAre(2, 3, 4)) << "A new store starts at the newest version.";
}

TEST_F(DatabaseTest, AGapInTheMigrationsEndsTheRun) {
    EXPECT_THAT(
        ([&] { Open(true, {2, 4}); }),
        ThrowsMessage<Error>("incorrect migration - current version:3 migration version:4 database version: 2"));
    EXPECT_THAT(ran, ElementsAre(2));
}

}  // namespace StoreTest
}  // namespace Velkor::Tamsel::DataMapper
