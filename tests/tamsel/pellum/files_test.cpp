/*
 * Checks stored files, the file cache built on them, and the reader of packaged files, working in
 * a bench folder with a clock that the tests move. The cache keeps an entry as one file and the
 * time of its last access in a second file ending in "-cache". Initialize goes through those
 * files, drops entries that are too old or have no usable note, and from then on the cache answers
 * from memory which entries it knows.
 */
#include <gmock/gmock.h>

#include "base/console.h"
#include "support/tamsel/service_bench.h"
#include "tamsel/pellum/file_cache.h"
#include "tamsel/pellum/persistent_data_io.h"
#include "tamsel/pellum/streaming_assets_reader.h"

namespace Velkor::Tamsel::Pellum {
namespace {

class FilesTest : public testing::Test {
protected:
    Testing::ServiceBench bench;
    // Has to come after bench, since members are initialized in the order of their declaration.
    Ref<PersistentDataIO> files = bench.Utils.PersistentDataIO;
};

TEST_F(FilesTest, WritesListsAndDeletes) {
    bench.Await(files->WriteText("a/top.txt", "olá"));
    bench.Await(files->WriteBytes("a/b/deep.txt", "\xEF\xBB\xBFmarked"));
    // The byte order mark is removed when reading as text.
    EXPECT_EQ(bench.Await(files->LoadText("a/b/deep.txt")), "marked");

    // Without a pattern only the folder's own file is listed, although all directories are asked
    // for; with "*.txt" below, both files are found.
    const auto top = bench.Await(files->EnumerateFiles("a", std::nullopt, SearchOption::AllDirectories));
    ASSERT_EQ(top->size(), 1u);
    EXPECT_EQ(bench.Await(files->LoadBytes(top->front())), "olá");
    EXPECT_EQ(bench.Await(files->GetFiles("a", "*.txt", SearchOption::AllDirectories))->size(), 2u);

    bench.Await(files->Delete("a/b"));
    // A folder that is gone gives no list at all, not an empty one.
    EXPECT_FALSE(bench.Await(files->GetFiles("a/b")));
    bench.Await(files->DeleteAll());
    EXPECT_FALSE(files->Exists(""));
    // Deleting when nothing is left must not fail.
    bench.Await(files->DeleteAll());
}

TEST_F(FilesTest, OnlyReadsSwallowTheirFailures) {
    ConsoleCapture console;
    EXPECT_EQ(bench.Await(files->LoadText("missing")), std::nullopt);
    EXPECT_THAT(console.TakeErrors(), testing::ElementsAre(testing::StartsWith("[PersistentDataIO.LoadText:")));
    // Swallowing covers a file that cannot be found, not a path outside the folder, which throws
    // even for a read.
    EXPECT_THROW(bench.Await(files->LoadText("/etc/passwd")), InvalidOperationError);
    EXPECT_THROW(bench.Await(files->Delete("missing")), IoError);
    // The byte FF never occurs in UTF-8, so the text is refused.
    EXPECT_THROW(bench.Await(files->WriteText("bad", "\xFF")), FormatError);
}

TEST_F(FilesTest, TheCacheForgetsWhatNobodyAskedForInThirtyDays) {
    const auto cache = bench.Utils.FileCache;
    EXPECT_THROW(bench.Await(cache->Get("used")), InvalidOperationError);
    bench.Await(cache->Initialize());
    for (const char* key : {"used", "unused", "garbled"}) bench.Await(cache->Set(key, key));
    // Replaces the access note with something that is not a time.
    bench.Await(files->WriteText("cache/files/garbled-cache", "yesterday"));
    bench.Clock.Advance(TimeSpan::FromDays(1));
    EXPECT_EQ(bench.Await(cache->Get("used")), "used");

    // Now day 31. "used" was last read on day 1, 30 days ago, and stays; "unused" was last touched
    // on day 0, 31 days ago, and goes, as does "garbled". That leaves one entry with its note, two
    // files.
    bench.Clock.Advance(TimeSpan::FromDays(30));
    bench.Await(New<FileCache>(files)->Initialize());
    EXPECT_EQ(bench.Await(files->GetFiles("cache/files"))->size(), 2u);
    EXPECT_EQ(bench.Await(cache->Get("used")), "used");
    EXPECT_EQ(bench.Await(cache->Get("unused")), std::nullopt);
}

TEST_F(FilesTest, TheCacheKnowsItsEntriesWithoutAskingTheDisk) {
    const auto cache = bench.Utils.FileCache;
    bench.Await(cache->Initialize());
    bench.Await(cache->Set("kept", "kept"));
    bench.Await(files->WriteText("cache/files/expired", "expired"));
    bench.Await(files->WriteText("cache/files/expired-cache", "yesterday"));

    const auto restarted = New<FileCache>(files);
    bench.Await(restarted->Initialize());
    EXPECT_TRUE(restarted->Knows("kept"));
    EXPECT_FALSE(restarted->Knows("expired"));
    EXPECT_FALSE(restarted->Knows("new"));
    bench.Await(restarted->Set("new", "new"));
    EXPECT_TRUE(restarted->Knows("new"));

    // An entry that went behind its back is simply not found, and gets no note of access.
    for (const char* file : {"cache/files/kept", "cache/files/kept-cache"}) bench.Await(files->Delete(file));
    // Knows answers from memory, so it still says yes; only Get finds out that the file has gone.
    EXPECT_TRUE(restarted->Knows("kept"));
    EXPECT_EQ(bench.Await(restarted->Get("kept")), std::nullopt);
    // A note written for a failed read would be left without its entry.
    EXPECT_FALSE(files->Exists("cache/files/kept-cache"));
    EXPECT_EQ(bench.Await(restarted->Get("new")), "new");
}

TEST_F(FilesTest, EntriesSetTogetherAreWrittenTogetherAndFailEachOnItsOwn) {
    const auto cache = bench.Utils.FileCache;
    bench.Await(cache->Initialize());
    // A folder stands where one entry would be written.
    bench.Await(files->WriteText("cache/files/blocked/inside", "inside"));

    // Started without awaiting in between, so that the three go out as one batch.
    const Task<> first = cache->Set("first", "1");
    const Task<> blocked = cache->Set("blocked", "2");
    const Task<> last = cache->Set("last", "3");
    EXPECT_THROW(bench.Await(blocked), std::exception);
    // By the time the blocked entry has failed, its neighbours on both sides are written, so one
    // failure neither stops nor delays the rest.
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_TRUE(last.IsCompleted());
    EXPECT_TRUE(cache->Knows("first"));
    EXPECT_FALSE(cache->Knows("blocked"));
    EXPECT_EQ(bench.Await(cache->Get("first")), "1");
    EXPECT_EQ(bench.Await(cache->Get("last")), "3");
    EXPECT_TRUE(files->Exists("cache/files/last-cache"));
    EXPECT_FALSE(files->Exists("cache/files/blocked-cache"));

    // What is set after a batch has gone out goes in the next.
    bench.Await(cache->Set("later", "4"));
    EXPECT_EQ(bench.Await(cache->Get("later")), "4");
}

TEST_F(FilesTest, WhatAKillCutShortIsPassedOverQuietly) {
    const auto cache = bench.Utils.FileCache;
    bench.Await(cache->Initialize());
    bench.Await(cache->Set("kept", "kept"));
    // What a process killed while it noted an access leaves beside the cache's files.
    bench.Await(files->WriteText("cache/files/kept-cache.draft-4242-7", "yesterday"));
    // An entry written by a process killed before it could note the access.
    bench.Await(files->WriteText("cache/files/unnoted", "unnoted"));

    ConsoleCapture console;
    bench.Await(New<FileCache>(files)->Initialize());
    EXPECT_THAT(console.TakeErrors(), testing::IsEmpty());
    // Only "kept" and its note remain: the draft and the entry without a note were removed, and
    // neither was logged as an error.
    EXPECT_EQ(bench.Await(files->GetFiles("cache/files"))->size(), 2u);
    EXPECT_EQ(bench.Await(cache->Get("kept")), "kept");
}

TEST_F(FilesTest, PackagedFilesAreReadOnlyInsideTheirFolder) {
    const std::string base = bench.Folder.Path() / "package";
    Files::Write(base + "/texts/a.txt", "\xEF\xBB\xBFhello");
    // A sibling folder whose path begins with the same text as the base, so comparing prefixes
    // alone would let it through.
    Files::Write(base + "-other/secret", "secret");
    const auto read = [&](std::string path) {
        return bench.Await(New<StreamingAssetsReader>(base)->LoadText({"1", path}));
    };

    EXPECT_EQ(read("texts/a.txt").Data, "hello");
    EXPECT_EQ(read(base + "/texts/a.txt").Data, "hello");
    // A file that is not there, a folder, a climb out through "..", and the sibling folder. Each
    // gives a failed response without data that does not blame the connection.
    for (const std::string& path :
         {base + "/missing", base + "/texts", base + "/../package-other/secret", base + "-other/secret"}) {
        const auto response = read(path);
        EXPECT_TRUE(response.Fail() && response.SupportCode.HasInternet && !response.Data) << path;
    }
    // Does not even begin with the base path, and throws where the paths above got a failed
    // response.
    EXPECT_THROW(read("/etc/passwd"), InvalidOperationError);
}

}  // namespace
}  // namespace Velkor::Tamsel::Pellum
