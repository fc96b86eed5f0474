#include "assets/asset_lookup.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>

namespace fs = std::filesystem;

namespace ocravel {
namespace {

constexpr const char* ICON = "talvo_tools_icon_g.ico";

// A fresh program folder per test, removed afterwards.
class AssetLookup : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device seed;
        base_ = fs::temp_directory_path() / ("ocravel-assets-" + std::to_string(seed()));
        fs::create_directories(base_);
    }
    void TearDown() override {
        std::error_code ec;
        fs::permissions(base_ / "_internal" / "locked", fs::perms::owner_all, ec);
        fs::remove_all(base_, ec);
    }
    fs::path put(const fs::path& relative_dir, const char* name = ICON) {
        fs::create_directories(base_ / relative_dir);
        fs::path file = base_ / relative_dir / name;
        std::ofstream(file) << "x";
        return file;
    }
    fs::path base_;
};

TEST_F(AssetLookup, CandidatesInOrder) {
    const auto c = assets_dir_candidates(base_);
    EXPECT_EQ(c[0], base_ / "_internal" / ".assets");
    EXPECT_EQ(c[1], base_ / "_internal" / "_internal" / ".assets");
    EXPECT_EQ(c[2], base_ / "_internal" / ".assetse");
    EXPECT_EQ(c[3], base_ / "_internal" / "_internal" / ".assetse");
}

TEST_F(AssetLookup, FirstCandidateWinsOverEverythingElse) {
    put("_internal/a");
    put("_internal/_internal/.assets");
    const fs::path first = put("_internal/.assets");
    put("");
    EXPECT_EQ(find_asset(base_, ICON), first);
}

TEST_F(AssetLookup, MisspeltCandidateFoundBeforeTheWalk) {
    put("_internal/a");
    const fs::path third = put("_internal/.assetse");
    EXPECT_EQ(find_asset(base_, ICON), third);
}

TEST_F(AssetLookup, WalkReachesDepthFourButNotFive) {
    const fs::path deep = put("_internal/a/b/c/d");
    EXPECT_EQ(find_asset(base_, ICON), deep);
    fs::remove(deep);
    put("_internal/a/b/c/d/e");
    EXPECT_EQ(find_asset(base_, ICON), std::nullopt);
    const fs::path beside = put("");
    EXPECT_EQ(find_asset(base_, ICON), beside);
}

TEST_F(AssetLookup, OwnFilesBeforeSubfolders) {
    put("_internal/sub");
    const fs::path top = put("_internal");
    EXPECT_EQ(find_asset(base_, ICON), top);
}

TEST_F(AssetLookup, DirectoryLinksAreNotFollowed) {
#ifdef _WIN32
    GTEST_SKIP() << "symbolic links need a privilege on Windows";
#endif
    const fs::path outside = base_ / "elsewhere";
    put("elsewhere");
    fs::create_directories(base_ / "_internal");
    fs::create_directory_symlink(outside, base_ / "_internal" / "link");
    EXPECT_EQ(find_asset(base_, ICON), std::nullopt);
}

TEST_F(AssetLookup, FileLinksAndDanglingLinksMatch) {
#ifdef _WIN32
    GTEST_SKIP() << "symbolic links need a privilege on Windows";
#endif
    fs::create_directories(base_ / "_internal" / "x");
    fs::create_symlink(base_ / "missing", base_ / "_internal" / "x" / ICON);
    EXPECT_EQ(find_asset(base_, ICON), base_ / "_internal" / "x" / ICON);
}

TEST_F(AssetLookup, NamesAreComparedExactlyInTheWalk) {
    put("_internal/a", "Talvo_Tools_Icon_G.ico");
    EXPECT_EQ(find_asset(base_, ICON), std::nullopt);
}

TEST_F(AssetLookup, UnreadableFolderIsSkipped) {
    const fs::path locked = base_ / "_internal" / "locked";
    put("_internal/locked");
    const fs::path later = put("_internal/zzz");
    fs::permissions(locked, fs::perms::none);
    std::error_code ec;
    if (fs::directory_iterator(locked, ec); !ec) {
        GTEST_SKIP() << "this user can read a folder without permissions (root)";
    }
    EXPECT_EQ(find_asset(base_, ICON), later);
}

TEST_F(AssetLookup, WithoutInternalOnlyTheBaseFolderCounts) {
    EXPECT_EQ(find_asset(base_, ICON), std::nullopt);
    const fs::path beside = put("");
    EXPECT_EQ(find_asset(base_, ICON), beside);
}

// On a file system that ignores case (Windows), a candidate is found whatever the case of
// its name; the walk compares names exactly everywhere.
TEST_F(AssetLookup, CaseOfNamesFollowsTheFileSystemForCandidatesOnly) {
    put("_internal/a", "TALVO_TOOLS_ICON_G.ICO");
    EXPECT_EQ(find_asset(base_, ICON), std::nullopt);
    put("_internal/.assets", "TALVO_TOOLS_ICON_G.ICO");
    const bool ignores_case = fs::exists(base_ / "_internal" / ".assets" / ICON);
#ifdef _WIN32
    EXPECT_TRUE(ignores_case);
#endif
    if (ignores_case) {
        EXPECT_EQ(find_asset(base_, ICON), base_ / "_internal" / ".assets" / ICON);
    } else {
        EXPECT_EQ(find_asset(base_, ICON), std::nullopt);
    }
}

TEST_F(AssetLookup, AFolderWithTheNameCountsAsACandidateButNotInTheWalk) {
    fs::create_directories(base_ / "_internal" / "a" / ICON);
    EXPECT_EQ(find_asset(base_, ICON), std::nullopt);
    fs::create_directories(base_ / "_internal" / ".assets" / ICON);
    EXPECT_EQ(find_asset(base_, ICON), base_ / "_internal" / ".assets" / ICON);
}

}  // namespace
}  // namespace ocravel
