/*
 * Tests host::prove_writable_folder and host::first_unusable_folder on real folders, under a fresh
 * temporary folder that each test gets and TearDown deletes. The tests check four things. A
 * missing folder is made and left empty. Existing content is untouched. A folder below a plain
 * file is refused with the system's reason. The folder list is checked in order, and checking
 * stops at the first failure.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "host/storage_check.h"
#include "host/writable_folder.h"
#include "temp_dir.h"

namespace fs = std::filesystem;

namespace {

class WritableFolder : public ::testing::Test {
protected:
    // remove_all deletes the folder together with whatever the test left in it.
    void TearDown() override { fs::remove_all(root_); }
    fs::path root_ = testing_support::make_temp_dir("pexo-writable");
};

TEST_F(WritableFolder, MakesAMissingFolderAndLeavesNothingInIt) {
    const fs::path folder = root_ / "data" / "com.example.app";
    ASSERT_TRUE(host::prove_writable_folder(folder.string()));
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_TRUE(fs::is_empty(folder));
}

TEST_F(WritableFolder, KeepsWhatTheFolderHolds) {
    const fs::path kept = root_ / "localstorage";
    std::ofstream(kept) << "workspace";
    ASSERT_TRUE(host::prove_writable_folder(root_.string()));
    // Only the kept file remains, so the check left nothing behind, and its 9 bytes of "workspace"
    // are unchanged.
    EXPECT_EQ(std::distance(fs::directory_iterator(root_), fs::directory_iterator()), 1);
    EXPECT_EQ(fs::file_size(kept), 9u);
}

TEST_F(WritableFolder, SaysWhyAFolderUnderAFileCannotBeUsed) {
    const fs::path file = root_ / "data";
    // A plain file named data makes every path below it unusable.
    std::ofstream(file) << "";
    auto proved = host::prove_writable_folder((file / "com.example.app").string());
    ASSERT_FALSE(proved);
    EXPECT_EQ(proved.error().message, "Not a directory");
    EXPECT_EQ(fs::file_size(file), 0u);
}

// Outermost first: the data folder is made, the local storage folder under a
// file is named, and nothing after it is made.
TEST_F(WritableFolder, NamesTheFirstStorageFolderThatCannotBeUsed) {
    std::ofstream(root_ / "file") << "";
    using Kind = host::StorageFolder::Kind;
    const std::vector<host::StorageFolder> folders{
        {Kind::Data, (root_ / "data").string()},
        {Kind::LocalStorage, (root_ / "file" / "localstorage").string()},
        {Kind::LocalStorage, (root_ / "later").string()},
    };
    auto unusable = host::first_unusable_folder(folders);
    ASSERT_TRUE(unusable);
    EXPECT_EQ(unusable->folder.path, folders[1].path);
    EXPECT_EQ(unusable->reason, "Not a directory");
    EXPECT_TRUE(fs::is_directory(root_ / "data"));
    EXPECT_FALSE(fs::exists(root_ / "later"));
    // With the bad folder left out, no folder is named, which means all of the rest were usable.
    EXPECT_FALSE(host::first_unusable_folder({folders[0], folders[2]}));
}

}  // namespace
