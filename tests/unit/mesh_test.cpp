/*
 * Tests Mesh, which reads OBJ text and turns each face corner into its own entry in flat
 * positions, uvs, normals and colours, plus groups of vertex ranges. Each test writes its text to
 * a file named after the test and builds a Mesh with a scale, a z-up flag and a flag for splitting
 * groups at usemtl. Only the first three corners of a face are kept, and a file without faces
 * becomes a point path. Broken files end the process with exit code 1 and a message, which the
 * death tests match as regular expressions.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "runtime/loading.h"
#include "runtime/mesh.h"
#include "runtime/platform.h"
#include "temp_files.h"

namespace {

class MeshTest : public testing::Test {
protected:
    // Fatal errors must not open a message box, so the death tests only see the message on stderr
    // and the exit code.
    static void SetUpTestSuite() { setFatalMessageBoxEnabled(false); }
    Mesh load(const std::string& text, float scale = 1.0f, bool zUp = false, bool materials = false) {
        // The file is named after the running test, so tests do not overwrite each other's files;
        // for parameterised rows the name ends in the row index, which is why the last broken row
        // expects a path ending in digits and .obj.
        const std::string path = writeTestFile(testing::UnitTest::GetInstance()->current_test_info()->name() +
                                                   std::string(".obj"),
                                               text);
        return Mesh(path.c_str(), scale, zUp, materials);
    }
};

// Four positions, three uvs and two normals but no face; each case adds its own face line.
const char* kSquare =
    "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\n"
    "vt 0 0\nvt 1 0\nvt 1 1\n"
    "vn 0 0 1\nvn 0 1 0\n";

// The uvs and normals counts expected after the corners are split out: three when the face gives
// that index, zero when it does not.
struct FaceForm {
    const char* face;
    size_t uvs, normals;
};

class FaceForms : public MeshTest, public testing::WithParamInterface<FaceForm> {};

TEST_P(FaceForms, DeindexEachCornerInFileOrder) {
    const Mesh m = load(std::string(kSquare) + GetParam().face + "\n");
    ASSERT_EQ(m.positions.size(), 3u);
    // f 2 3 4 takes positions 2, 3 and 4, which are (1, 0, 0), (1, 1, 0) and (0, 1, 0).
    EXPECT_EQ(m.positions[0].x, 1.0f);  // corner order 2, 3, 4
    EXPECT_EQ(m.positions[1].y, 1.0f);
    EXPECT_EQ(m.positions[2].x, 0.0f);
    EXPECT_EQ(m.uvs.size(), GetParam().uvs);
    EXPECT_EQ(m.normals.size(), GetParam().normals);
    ASSERT_EQ(m.groups.size(), 1u);
    EXPECT_EQ(m.groups[0].first, 0);
    EXPECT_EQ(m.groups[0].count, 3);
}

INSTANTIATE_TEST_SUITE_P(Forms, FaceForms,
                         testing::Values(FaceForm{"f 2 3 4", 0, 0}, FaceForm{"f 2//2 3//2 4//1", 0, 3},
                                         FaceForm{"f 2/1 3/2 4/3", 3, 0}, FaceForm{"f 2/1/1 3/2/1 4/3/2", 3, 3},
                                         FaceForm{"f 2 3 4 1", 0, 0}));  // four corners: the first three

TEST_F(MeshTest, CornerDataComesFromItsOwnIndices) {
    // Corner 1/3/2 takes position 1, uv 3 = (1, 1) and normal 2 = (0, 1, 0): each of a corner's
    // three indices picks from its own list.
    const Mesh m = load(std::string(kSquare) + "f 1/3/2 2/2/1 3/1/2\n");
    EXPECT_EQ(m.uvs[0].x, 1.0f);
    EXPECT_EQ(m.uvs[2].x, 0.0f);
    EXPECT_EQ(m.normals[0].y, 1.0f);
    EXPECT_EQ(m.normals[1].z, 1.0f);
}

TEST_F(MeshTest, KdColoursTheVerticesThatFollowIt) {
    const Mesh m = load("Kd 1 0 0\nv 0 0 0\nv 1 0 0\nKd 0 0.5 1\nv 0 1 0\nf 1 2 3\nf 3 2 1\n");
    // Two faces give six corners, each coloured by the last Kd before its position's v line, with
    // alpha filled in as 1.
    ASSERT_EQ(m.colors.size(), 6u);
    EXPECT_EQ(m.colors[0].x, 1.0f);
    EXPECT_EQ(m.colors[2].y, 0.5f);
    EXPECT_EQ(m.colors[2].w, 1.0f);
    EXPECT_EQ(m.colors[3].z, 1.0f);  // vertex 3 keeps its colour wherever it is used
}

TEST_F(MeshTest, ScaleAndZUpTurnPositionsAndOnlyTurnNormals) {
    // With scale 0.5 and zUp, (1, 2, 3) becomes (0.5, -1.5, 1.0): scaled, then y takes -z and z
    // takes y; the normal (0, 1, 0) is turned to (0, -0, 1) but not scaled.
    const Mesh m = load("v 1 2 3\nv 0 0 0\nv 0 0 1\nvn 0 1 0\nf 1//1 2//1 3//1\n", 0.5f, true);
    EXPECT_EQ(m.positions[0].x, 0.5f);
    EXPECT_EQ(m.positions[0].y, -1.5f);
    EXPECT_EQ(m.positions[0].z, 1.0f);
    EXPECT_EQ(m.normals[0].y, -0.0f);
    EXPECT_EQ(m.normals[0].z, 1.0f);
}

TEST_F(MeshTest, UsemtlSplitsGroupsWithoutEmptyOnes) {
    // usemtl lines before any face, several in a row, or at the end make no empty group: the first
    // group is the first face (first 0, count 3), the second is the next two faces (first 3, count
    // 6). Without the materials flag all nine corners form one group.
    const std::string text = std::string("usemtl a\nusemtl b\n") + kSquare +
                             "f 1 2 3\nusemtl c\nusemtl d\nf 1 3 4\nf 2 3 4\nusemtl e\n";
    const Mesh grouped = load(text, 1.0f, false, true);
    ASSERT_EQ(grouped.groups.size(), 2u);
    EXPECT_EQ(grouped.groups[0].first, 0);
    EXPECT_EQ(grouped.groups[0].count, 3);
    EXPECT_EQ(grouped.groups[1].first, 3);
    EXPECT_EQ(grouped.groups[1].count, 6);
    const Mesh whole = load(text, 1.0f, false, false);
    ASSERT_EQ(whole.groups.size(), 1u);
    EXPECT_EQ(whole.groups[0].count, 9);
}

TEST_F(MeshTest, AFileWithoutFacesIsAPointPath) {
    // Without faces each v becomes a point, scaled so that 3 becomes 3 x 0.1, with no colours or
    // uvs and one group over all of them.
    const Mesh m = load("# a camera path\nv 1 0 0\nv 2 0 0\nv 3 0 0\n", 0.1f);
    ASSERT_EQ(m.positions.size(), 3u);
    EXPECT_EQ(m.positions[2].x, 3.0f * 0.1f);
    EXPECT_TRUE(m.colors.empty());
    EXPECT_TRUE(m.uvs.empty());
    ASSERT_EQ(m.groups.size(), 1u);
    EXPECT_EQ(m.groups[0].count, 3);
}

TEST_F(MeshTest, AnEmptyFileIsAnEmptyMesh) {
    const Mesh m = load("");
    EXPECT_TRUE(m.positions.empty());
    EXPECT_TRUE(m.groups.empty());
}

TEST_F(MeshTest, LinesWithLeadingBlanksOrOtherStatementsAreIgnored) {
    // The line that starts with a blank is skipped, so the first position is (0, 0, 0); the o, g,
    // s and mtllib lines add nothing.
    const Mesh m = load(" v 9 9 9\nv 0 0 0\no thing\ng part\ns 1\nmtllib x.mtl\nv 1 0 0\nv 0 1 0\nf 1 2 3\n");
    ASSERT_EQ(m.positions.size(), 3u);
    EXPECT_EQ(m.positions[0].x, 0.0f);
}

TEST_F(MeshTest, ReportsOneLoadingStep) {
    // A callback that does nothing, so the step is counted but nothing is drawn.
    startLoadingWith(nullptr, [](GLFWwindow*, float) {});
    load("v 0 0 0\n");
    EXPECT_EQ(loadingStepCount(), 1);
    endLoading();
}

struct BrokenFile {
    const char* text;
    const char* message;
};

class BrokenMeshes : public MeshTest, public testing::WithParamInterface<BrokenFile> {};

TEST_P(BrokenMeshes, EndTheProgramWithAMessage) {
    // The message is a regular expression searched for in the child's stderr, and the child must
    // exit with code 1.
    EXPECT_EXIT(load(GetParam().text), testing::ExitedWithCode(1), GetParam().message);
}

// A count mismatch lists corners per kind: in the first row two faces give 6 positions but only
// the first face adds its 3 normals. An index that is 0, negative, past the end, declared only
// after the face, or 2^32 + 1 is out of range, and lines are counted from 1.
INSTANTIATE_TEST_SUITE_P(
    Files, BrokenMeshes,
    testing::Values(
        // some faces with normals, some without
        BrokenFile{"v 0 0 0\nv 1 0 0\nv 0 1 0\nvn 0 0 1\nf 1//1 2//1 3//1\nf 1 2 3\n",
                   "OBJ count mismatch - 6 verts, 0 colors, 0 uvs, 3 normals\n"},
        // a texture index of 0 drops the corner's coordinate
        BrokenFile{"v 0 0 0\nv 1 0 0\nv 0 1 0\nvt 0 0\nvn 0 0 1\nf 1/0/1 2/1/1 3/1/1\n",
                   "OBJ count mismatch - 3 verts, 0 colors, 2 uvs, 3 normals\n"},
        // a vertex declared before the first Kd
        BrokenFile{"v 0 0 0\nKd 1 1 1\nv 1 0 0\nv 0 1 0\nf 1 2 3\n",
                   "OBJ count mismatch - 3 verts, 2 colors, 0 uvs, 0 normals\n"},
        BrokenFile{"v 0 0 0\nv 1 0 0\nf 1 2 3\n", "OBJ index out of range in .*, line 3\n"},
        BrokenFile{"v 0 0 0\nv 1 0 0\nv 0 1 0\nf 0 1 2\n", "OBJ index out of range in .*, line 4\n"},
        BrokenFile{"v 0 0 0\nv 1 0 0\nv 0 1 0\nvt 0 0\nf 1/2 2/1 3/1\n", "OBJ index out of range"},
        BrokenFile{"v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1//1 2//1 3//1\nvn 0 0 1\n", "OBJ index out of range"},
        BrokenFile{"v 0 0 0\nv 1 0 0\nv 0 1 0\nf -1 2 3\n", "OBJ index out of range"},
        // 2^32 + 1 must not wrap round to the valid index 1
        BrokenFile{"v 0 0 0\nv 1 0 0\nv 0 1 0\nf 4294967297 2 3\n", "OBJ index out of range in .*, line 4\n"},
        BrokenFile{"v 0 0 0\nv 1 0 0\nv 0 1 0\nvn 0 0 1\nf 1//1 2//4294967297 3//1\n", "OBJ index out of range"},
        // the mismatch names the file on its second line
        BrokenFile{"v 0 0 0\nv 1 0 0\nv 0 1 0\nvt 0 0\nf 1/1 2/1 3/1\nf 1 2 3\n",
                   "^OBJ count mismatch - 6 verts, 0 colors, 3 uvs, 0 normals\n/.*/[0-9]+\\.obj\n"}));

// A line is a line however long it is: text past any buffer size is neither
// a statement of its own nor a reason for the line count to drift.
const std::string kLongComment = "#" + std::string(998, 'x') + "v 9 9 9 f 1 2 3 " + std::string(3000, 'y') + "\n";

// The v and f text sits past the comment's first thousand characters, yet none of it is read as a
// statement, leaving just the two vertices after it.
TEST_F(MeshTest, ALongCommentStaysAComment) {
    const Mesh m = load(kLongComment + "v 1 0 0\nv 2 0 0\n");
    ASSERT_EQ(m.positions.size(), 2u);
    EXPECT_EQ(m.positions[0].x, 1.0f);
}

TEST_F(MeshTest, ALongStatementIsReadWhole) {
    // Four points but one triangle: read whole, the face makes a mesh, not a path.
    const Mesh m = load("v 1 2 3\nv 4 5 6\nv 7 8 9\nv 0 0 0\nf 1" + std::string(2000, ' ') + " 2 3\n");
    EXPECT_EQ(m.positions.size(), 3u);
}

TEST_F(MeshTest, LineNumbersCountWholeLines) {
    EXPECT_EXIT(load(kLongComment + "v 0 0 0\nf 1 1 2\n"), testing::ExitedWithCode(1),
                "OBJ index out of range in .*, line 3\n");
}

TEST_F(MeshTest, AFolderIsNotAnEmptyMesh) {
    const std::string dir = testDir() + "/folder.obj";
    // A folder opens but fails on reading, and the message gives the path and then the system's
    // error text.
    std::filesystem::create_directories(dir);
    EXPECT_EXIT(Mesh(dir.c_str(), 1.0f, false, false), testing::ExitedWithCode(1),
                "^Failed to read " + dir + ": Is a directory\n");
}

TEST_F(MeshTest, AMissingFileIsFatal) {
    // A path that does not exist fails at open, with the system's error text after the path.
    EXPECT_EXIT(Mesh("no/such/mesh.obj", 1.0f, false, false), testing::ExitedWithCode(1),
                "Failed to open no/such/mesh.obj: No such file or directory\n");
}

}  // namespace
