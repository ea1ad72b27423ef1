// Where downloads are saved and under which name.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "host/download_files.h"
#include "temp_dir.h"

namespace {

namespace fs = std::filesystem;

// Reads the whole file as text, or an empty string if it cannot be opened.
std::string read(const fs::path& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(DownloadNames, TheSuggestedNameStaysInsideTheFolder) {
    // Only the last path component is kept, tabs and newlines become underscores, and a name that
    // leaves nothing usable becomes "download".
    const std::pair<const char*, const char*> cases[] = {
        {"pexo-hostcraft-backup.json", "pexo-hostcraft-backup.json"},
        {"PEXO_Hostcraft_Trainer_Handbook.txt", "PEXO_Hostcraft_Trainer_Handbook.txt"},
        {"../../.bashrc", ".bashrc"},
        {"/etc/passwd", "passwd"},
        {"a\nb\tc.txt", "a_b_c.txt"},
        {"dir/", "download"},
        {"..", "download"},
        {"", "download"},
    };
    for (const auto& [suggested, safe] : cases) EXPECT_EQ(host::safe_file_name(suggested), safe) << suggested;
}

TEST(DownloadNames, AlternativesAreNumberedBeforeTheExtension) {
    EXPECT_EQ(host::numbered_name("backup.json", 0), "backup.json");
    EXPECT_EQ(host::numbered_name("backup.json", 1), "backup (1).json");
    // The number goes before the last extension only, and 0 leaves the name as it is.
    EXPECT_EQ(host::numbered_name("archive.tar.gz", 2), "archive.tar (2).gz");
    EXPECT_EQ(host::numbered_name("README", 3), "README (3)");
    // A leading dot does not start an extension, so the number goes at the end.
    EXPECT_EQ(host::numbered_name(".profile", 1), ".profile (1)");
}

class DownloadFolder : public ::testing::Test {
protected:
    fs::path dir;
    void SetUp() override {
        dir = testing_support::make_temp_dir("pexo-downloads");
    }
    void TearDown() override { fs::remove_all(dir); }
};

TEST_F(DownloadFolder, AMissingFolderIsMadeAndNothingExistingIsOverwritten) {
    // Two folder levels are missing; reserving creates both.
    const fs::path folder = dir / "Downloads" / "nested";
    auto first = host::reserve_download_file(folder.string(), "backup.json");
    ASSERT_TRUE(first) << first.error().message;
    EXPECT_EQ(first.value(), (folder / "backup.json").string());
    std::ofstream(first.value()) << "kept";

    auto second = host::reserve_download_file(folder.string(), "backup.json");
    ASSERT_TRUE(second);
    EXPECT_EQ(second.value(), (folder / "backup (1).json").string());
    auto third = host::reserve_download_file(folder.string(), "../backup.json");
    // The test never wrote "backup (1).json", yet the third call skips to (2), so reserving claims
    // the name on disk; the "../" is also dropped.
    EXPECT_EQ(third.value(), (folder / "backup (2).json").string());
    EXPECT_EQ(read(folder / "backup.json"), "kept");
}

TEST_F(DownloadFolder, AFolderThatCannotBeMadeIsAnError) {
    std::ofstream(dir / "file") << "x";
    // The parent is a regular file, so the folder cannot be created.
    auto refused = host::reserve_download_file((dir / "file" / "sub").string(), "a.txt");
    ASSERT_FALSE(refused);
    EXPECT_NE(refused.error().message.find("cannot create the download folder"), std::string::npos);
}

// GLib reads these folders once per process, so each case runs in a fresh one.
class DownloadFolderDeathTest : public DownloadFolder {
protected:
    void SetUp() override {
        DownloadFolder::SetUp();
        GTEST_FLAG_SET(death_test_style, "threadsafe");
    }
    // The variables are set in the child before download_folder is first asked, and the exit code
    // reports whether the result matched.
    [[noreturn]] void expect_folder(const fs::path& expected) {
        setenv("HOME", dir.c_str(), 1);
        setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
        std::exit(host::download_folder() == expected.string() ? 0 : 1);
    }
};

TEST_F(DownloadFolderDeathTest, TheDesktopsSetting) {
    fs::create_directories(dir / "config");
    // The desktop setting names the folder with $HOME, which must be expanded to the test folder.
    std::ofstream(dir / "config" / "user-dirs.dirs") << "XDG_DOWNLOAD_DIR=\"$HOME/Saved\"\n";
    EXPECT_EXIT(expect_folder(dir / "Saved"), ::testing::ExitedWithCode(0), "");
}

TEST_F(DownloadFolderDeathTest, ElseDownloadsInHome) {
    // With no user-dirs.dirs under the config folder, the answer falls back to Downloads inside
    // HOME.
    EXPECT_EXIT(expect_folder(dir / "Downloads"), ::testing::ExitedWithCode(0), "");
}

}  // namespace
