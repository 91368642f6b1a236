// The plain-form OBJ readers must read a line exactly as the scanf patterns
// they stand in front of, or say no. The patterns are the reference here: for
// every line a reader accepts, the matching pattern must accept it too and
// give the same bits.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "runtime/obj_line.h"

namespace {

struct Statement {
    const char* keyword;
    const char* pattern;
    int count;
};
const Statement kStatements[] = {
    {"v", "v %f %f %f", 3}, {"vt", "vt %f %f", 2}, {"vn", "vn %f %f %f", 3}, {"Kd", "Kd %f %f %f", 3}};

bool sameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Whether the plain reader took the line for this statement, after checking
// that the scanf pattern reads the same values whenever it did.
bool plainAgreesWithPattern(const std::string& line, const Statement& s) {
    float plain[3] = {0, 0, 0};
    if (!readPlainNumbers(line.c_str(), s.keyword, s.count, plain)) return false;
    float scanned[3] = {0, 0, 0};
    const int n = std::sscanf(line.c_str(), s.pattern, &scanned[0], &scanned[1], &scanned[2]);
    EXPECT_EQ(n, s.count) << line;
    for (int i = 0; i < s.count; ++i) EXPECT_TRUE(sameBits(plain[i], scanned[i])) << line << " value " << i;
    return true;
}

const char* const kFacePatterns[] = {"f %llu//%llu  %llu//%llu  %llu//%llu", "f %llu/%llu  %llu/%llu  %llu/%llu",
                                     "f %llu/%llu/%llu  %llu/%llu/%llu  %llu/%llu/%llu"};

// The corners the scanf chain reads for a face line, in the mesh reader's
// order; false when no pattern takes it.
bool scanFace(const std::string& line, ObjCorner (&c)[3]) {
    for (ObjCorner& corner : c) corner = ObjCorner{0, 0, 0};
    const char* l = line.c_str();
    if (std::sscanf(l, "f %llu %llu %llu", &c[0].position, &c[1].position, &c[2].position) == 3) return true;
    if (std::sscanf(l, kFacePatterns[0], &c[0].position, &c[0].normal, &c[1].position, &c[1].normal, &c[2].position,
                    &c[2].normal) == 6) {
        return true;
    }
    if (std::sscanf(l, kFacePatterns[1], &c[0].position, &c[0].uv, &c[1].position, &c[1].uv, &c[2].position,
                    &c[2].uv) == 6) {
        return true;
    }
    return std::sscanf(l, kFacePatterns[2], &c[0].position, &c[0].uv, &c[0].normal, &c[1].position, &c[1].uv,
                       &c[1].normal, &c[2].position, &c[2].uv, &c[2].normal) == 9;
}

bool plainFaceAgreesWithPatterns(const std::string& line) {
    ObjCorner plain[3];
    if (!readPlainFace(line.c_str(), plain)) return false;
    ObjCorner scanned[3];
    EXPECT_TRUE(scanFace(line, scanned)) << line;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(plain[i].position, scanned[i].position) << line;
        EXPECT_EQ(plain[i].uv, scanned[i].uv) << line;
        EXPECT_EQ(plain[i].normal, scanned[i].normal) << line;
    }
    return true;
}

// The keyword a line starts with, or "" when it is none of the statements.
const Statement* statementOf(const std::string& line) {
    for (const Statement& s : kStatements) {
        const size_t n = std::strlen(s.keyword);
        if (line.compare(0, n, s.keyword) == 0 && line.size() > n && (line[n] == ' ' || line[n] == '\t')) return &s;
    }
    return nullptr;
}

struct PlainCase {
    const char* line;
    bool plain;  // read without scanf
};

class PlainNumbers : public testing::TestWithParam<PlainCase> {};

TEST_P(PlainNumbers, ReadOnlyThePlainFormAndExactlyAsScanf) {
    const std::string line = GetParam().line;
    const Statement* s = statementOf(line);
    ASSERT_NE(s, nullptr) << line;
    EXPECT_EQ(plainAgreesWithPattern(line, *s), GetParam().plain) << line;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, PlainNumbers,
    testing::Values(PlainCase{"v -91.00056 -0.01110 29.65129\n", true}, PlainCase{"v 1 2 3", true},
                    PlainCase{"v 0.1 0.2 0.3\r\n", true}, PlainCase{"v\t1e-3 +2.5E+2 -0.00000  \n", true},
                    PlainCase{"vt 0.00000 0.44000\n", true}, PlainCase{"vn -0.4339 -0.0016 -0.9010\n", true},
                    PlainCase{"Kd 0.7800 1.0000 0.9400\n", true},
                    PlainCase{"v 0.1000000000000000055511151231257827 3.4028235e38 1e-46\n", true},
                    // Just below a midpoint between two floats: through a
                    // double it would round twice and land on the other one.
                    PlainCase{"v 1.0000001788139343261718749 0 0\n", true},
                    // Left to scanf: forms it reads differently or not at all.
                    PlainCase{"v .5 1 2\n", false}, PlainCase{"v 1. 2 3\n", false}, PlainCase{"v inf 0 0\n", false},
                    PlainCase{"v nan 0 0\n", false}, PlainCase{"v 0x1p3 0 0\n", false},
                    PlainCase{"v 1 2 3 4\n", false}, PlainCase{"v 1 2\n", false}, PlainCase{"v 1 2 3x\n", false},
                    PlainCase{"v 1,5 2 3\n", false}, PlainCase{"vt 0.5 0.5 0\n", false},
                    PlainCase{"v 1e 2 3\n", false}, PlainCase{"v 1 2 3 # corner\n", false}));

struct FaceCase {
    const char* line;
    bool plain;
};

class PlainFaces : public testing::TestWithParam<FaceCase> {};

TEST_P(PlainFaces, ReadOnlyThePlainFormAndExactlyAsScanf) {
    EXPECT_EQ(plainFaceAgreesWithPatterns(GetParam().line), GetParam().plain) << GetParam().line;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, PlainFaces,
    testing::Values(FaceCase{"f 1 2 3\n", true}, FaceCase{"f 1//1 2//2 11//11\n", true},
                    FaceCase{"f 4/4 5/5 6/6\n", true}, FaceCase{"f 1/1/1 2/2/1 3/3/1\r\n", true},
                    FaceCase{"f 999999999999999999 1 2\n", true},
                    // Left to scanf.
                    FaceCase{"f 1 2/2 3\n", false}, FaceCase{"f -1 2 3\n", false}, FaceCase{"f +1 2 3\n", false},
                    FaceCase{"f 1 2 3 4\n", false}, FaceCase{"f 1 2\n", false}, FaceCase{"f1 2 3\n", false},
                    FaceCase{"f 1/2/3 4/5/6 7/8/9/10\n", false}, FaceCase{"f 1 2 4294967297x\n", false},
                    FaceCase{"f 1234567890123456789 1 2\n", false}, FaceCase{"f 1/ 2/ 3/\n", false}));

TEST(ObjLines, OnlyLinesStartingLikeAStatementCanBeOne) {
    for (const char* line : {"# v 1 2 3", "", "\n", " v 1 2 3", "o cube", "s off", "g grill"}) {
        EXPECT_TRUE(objLineMatchesNoStatement(line)) << line;
    }
    for (const char* line : {"v 1 2 3", "vt 0 0", "vn 0 0 1", "Kd 1 1 1", "f 1 2 3", "usemtl boden", "vx"}) {
        EXPECT_FALSE(objLineMatchesNoStatement(line)) << line;
    }
}

// Lines no pattern reads: blanks, comments and statements the meshes carry
// without needing them are expected; anything else is a line the reader
// cannot use, which it counts and reports.
TEST(ObjLines, OnlyBlanksCommentsAndNamesAreUnusedByDesign) {
    for (const char* line : {"", "\n", "  \r\n", "# v 1 2 3", "  # note", "o cube", "g", "g grill\r\n", "s off",
                             "mtllib park.mtl", "usemtl boden"}) {
        EXPECT_TRUE(objLineIsUnusedStatement(line)) << line;
    }
    for (const char* line : {" v 1 2 3", "v 1 2", "f 1 2", "f 1/1/1 2/2/", "vx", "go", "object cube", "usemtlboden",
                             "\x89PNG\r\n", "PK\x03\x04"}) {
        EXPECT_FALSE(objLineIsUnusedStatement(line)) << line;
    }
}

// The generator's meshes are what the show loads: every statement line of
// them must take the plain path (that is the speed), and read as scanf does.
TEST(ObjLines, EveryStatementOfTheShippedMeshesIsReadPlainAndAlike) {
    const char* const files[] = {"park/park.obj",   "park/grill.obj",    "park/inkblot.obj",      "park/campath.obj",
                                 "pics/line1.obj",  "forever/cog.obj",   "forever/farnstell.obj", "rocket/rocket.obj"};
    for (const char* name : files) {
        const std::string path = std::string(VELDMARCH_BUILT_DATA) + "/" + name;
        std::ifstream in(path);
        ASSERT_TRUE(in.good()) << path;
        std::string line;
        size_t statements = 0;
        while (std::getline(in, line)) {
            line += '\n';
            if (line.compare(0, 2, "f ") == 0) {
                EXPECT_TRUE(plainFaceAgreesWithPatterns(line)) << name << ": " << line;
                ++statements;
            } else if (const Statement* s = statementOf(line)) {
                EXPECT_TRUE(plainAgreesWithPattern(line, *s)) << name << ": " << line;
                ++statements;
            }
        }
        EXPECT_GT(statements, 0u) << path;
    }
}

}  // namespace
