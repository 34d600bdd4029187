/*
 * Takes the disk and the in-memory file system through the same steps behind IFileSystem, then
 * uses the faults that the memory one can be told to make. A write or append that fails must leave
 * the earlier content readable.
 */
#include "base/files/disk_file_system.h"
#include "base/files/memory_file_system.h"
#include "base/files/temporary_folder.h"

#include <gtest/gtest.h>

namespace brackwold {
namespace {

TEST(FileSystem, DiskAndMemoryBehaveAlike) {
    const TemporaryFolder folder;
    DiskFileSystem disk(folder.Path() / "data");
    MemoryFileSystem memory;
    for (IFileSystem* files : std::initializer_list<IFileSystem*>{&disk, &memory}) {
        EXPECT_FALSE(files->Read("a"));
        files->Write("/a", "a long first content");
        // A leading slash makes no difference, so this replaces the longer text, and none of its
        // tail may remain.
        files->Write("a", "short");
        files->Write("deep/b", "");
        EXPECT_EQ(files->Read("a"), "short");
        EXPECT_EQ(files->List(""), (std::vector<std::string>{"a", "deep/b"}));
        files->Move("a", "deep/b");
        EXPECT_FALSE(files->Exists("a"));
        EXPECT_EQ(files->Read("deep/b"), "short");
        files->Delete("deep/b");
        files->Delete("deep/b");
        EXPECT_TRUE(files->List("deep").empty());
        EXPECT_THROW(files->Move("a", "b"), FileError);
        // Two steps up after one down lead out of the root.
        EXPECT_THROW(files->Write("deep/../../escaped", "x"), FileError);
    }
}

TEST(FileSystem, AnAppendAddsAtTheEndAndOneThatFailsKeepsWhatWasThere) {
    const TemporaryFolder folder;
    DiskFileSystem disk(folder.Path() / "data");
    MemoryFileSystem memory;
    for (IFileSystem* files : std::initializer_list<IFileSystem*>{&disk, &memory}) {
        files->Append("log/events", "one\n");
        files->Append("log/events", "two\n");
        EXPECT_EQ(files->Read("log/events"), "one\ntwo\n");
    }
    memory.FailOperation(1);
    EXPECT_THROW(memory.Append("log/events", "three\n"), FileError);
    memory.StopFailing();
    // Only the start is compared, which allows for part of the failed line having been added.
    EXPECT_TRUE(memory.Read("log/events")->starts_with("one\ntwo\n"));
    memory.MakeUnwritable("log/events");
    EXPECT_THROW(memory.Append("log/events", "four\n"), FileError);
}

TEST(FileSystem, AWriteThatFailsAtAnyStepLeavesTheOldContent) {
    // Each round lets one more operation through before the rest fail. The round in which the
    // write succeeds ends the loop, and by then at least two operations must have been let
    // through.
    for (int operation = 1;; ++operation) {
        MemoryFileSystem files;
        files.Write("save", "old");
        files.FailFromOperation(operation);
        try {
            files.Write("save", "the new content");
            EXPECT_GT(operation, 2);
            break;
        } catch (const FileError&) {
            files.StopFailing();
            EXPECT_EQ(files.Read("save"), "old");
        }
    }
}

} // namespace
} // namespace brackwold
