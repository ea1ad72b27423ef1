#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "host/writable_folder.h"
#include "temp_dir.h"

namespace fs = std::filesystem;

namespace {

class WritableFolder : public ::testing::Test {
protected:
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
    EXPECT_EQ(std::distance(fs::directory_iterator(root_), fs::directory_iterator()), 1);
    EXPECT_EQ(fs::file_size(kept), 9u);
}

TEST_F(WritableFolder, SaysWhyAFolderUnderAFileCannotBeUsed) {
    const fs::path file = root_ / "data";
    std::ofstream(file) << "";
    auto proved = host::prove_writable_folder((file / "com.example.app").string());
    ASSERT_FALSE(proved);
    EXPECT_EQ(proved.error().message, "Not a directory");
    EXPECT_EQ(fs::file_size(file), 0u);
}

}  // namespace
