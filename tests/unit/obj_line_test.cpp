// The plain-form OBJ readers against cases worked out by hand: the values
// they read from the show's own spelling, correctly rounded, and the lines
// they refuse (and leave untouched what they would have filled), which the
// mesh loader then reads its slower way.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/obj_line.h"

namespace {

bool sameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

struct NumbersCase {
    const char* line;
    const char* keyword;
    int count;
    bool plain;        // read without scanf
    float values[3];   // what it reads, when plain
};

constexpr float kUntouched = 12345.0f;

const NumbersCase kNumberLines[] = {
    {"v -91.00056 -0.01110 29.65129\n", "v", 3, true, {-91.00056f, -0.01110f, 29.65129f}},
    {"v 1 2 3", "v", 3, true, {1.0f, 2.0f, 3.0f}},
    {"v 0.1 0.2 0.3\r\n", "v", 3, true, {0.1f, 0.2f, 0.3f}},
    {"v\t1e-3 +2.5E+2 -0.00000  \n", "v", 3, true, {0.001f, 250.0f, -0.0f}},
    {"vt 0.00000 0.44000\n", "vt", 2, true, {0.0f, 0.44f}},
    {"vn -0.4339 -0.0016 -0.9010\n", "vn", 3, true, {-0.4339f, -0.0016f, -0.9010f}},
    {"Kd 0.7800 1.0000 0.9400\n", "Kd", 3, true, {0.78f, 1.0f, 0.94f}},
    // The double nearest 0.1 reads as the float nearest 0.1; past the
    // largest float's half step it would be infinity, below the smallest
    // subnormal's half it is 0.
    {"v 0.1000000000000000055511151231257827 3.4028235e38 1e-46\n", "v", 3, true,
     {0.1f, std::numeric_limits<float>::max(), 0.0f}},
    // Just below the midpoint between 1 + 2^-23 and 1 + 2^-22: through a
    // double it would round twice, to the midpoint and then up.
    {"v 1.0000001788139343261718749 0 0\n", "v", 3, true, {1.00000011920928955078125f, 0.0f, 0.0f}},
    // Left to scanf: forms it reads differently or not at all.
    {"v .5 1 2\n", "v", 3, false, {}},
    {"v 1. 2 3\n", "v", 3, false, {}},
    {"v inf 0 0\n", "v", 3, false, {}},
    {"v nan 0 0\n", "v", 3, false, {}},
    {"v 0x1p3 0 0\n", "v", 3, false, {}},
    {"v 1 2 3 4\n", "v", 3, false, {}},
    {"v 1 2\n", "v", 3, false, {}},
    {"v 1 2 3x\n", "v", 3, false, {}},
    {"v 1,5 2 3\n", "v", 3, false, {}},
    {"vt 0.5 0.5 0\n", "vt", 2, false, {}},
    {"v 1e 2 3\n", "v", 3, false, {}},
    {"v 1 2 3 # corner\n", "v", 3, false, {}},
    {"v1 2 3\n", "v", 3, false, {}},
    {"vn 0 0 1\n", "v", 3, false, {}},
};

TEST(ObjLines, NumbersReadOnlyThePlainFormCorrectlyRounded) {
    for (const NumbersCase& c : kNumberLines) {
        float out[3] = {kUntouched, kUntouched, kUntouched};
        EXPECT_EQ(readPlainNumbers(c.line, c.keyword, c.count, out), c.plain) << c.line;
        for (int i = 0; i < c.count; ++i) {
            const float expected = c.plain ? c.values[i] : kUntouched;
            EXPECT_TRUE(sameBits(out[i], expected)) << c.line << " value " << i << ": " << out[i];
        }
        EXPECT_EQ(out[2], c.count < 3 || !c.plain ? kUntouched : c.values[2]) << c.line << " wrote past its count";
    }
}

struct FaceCase {
    const char* line;
    bool plain;
    ObjCorner corners[3];  // when plain; absent indices 0
};

const FaceCase kFaceLines[] = {
    {"f 1 2 3\n", true, {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}}},
    {"f 1//1 2//2 11//11\n", true, {{1, 0, 1}, {2, 0, 2}, {11, 0, 11}}},
    {"f 4/4 5/5 6/6\n", true, {{4, 4, 0}, {5, 5, 0}, {6, 6, 0}}},
    {"f 1/2/3 4/5/6 7/8/9\r\n", true, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}},
    {"f\t7  8\t9  \n", true, {{7, 0, 0}, {8, 0, 0}, {9, 0, 0}}},
    {"f 999999999999999999 1 2\n", true, {{999999999999999999ULL, 0, 0}, {1, 0, 0}, {2, 0, 0}}},
    // Left to scanf.
    {"f 1 2/2 3\n", false, {}},
    {"f -1 2 3\n", false, {}},
    {"f +1 2 3\n", false, {}},
    {"f 1 2 3 4\n", false, {}},
    {"f 1 2\n", false, {}},
    {"f1 2 3\n", false, {}},
    {"f 1/2/3 4/5/6 7/8/9/10\n", false, {}},
    {"f 1 2 4294967297x\n", false, {}},
    {"f 1234567890123456789 1 2\n", false, {}},
    {"f 1/ 2/ 3/\n", false, {}},
};

TEST(ObjLines, FacesReadOnlyThePlainForm) {
    for (const FaceCase& c : kFaceLines) {
        ObjCorner out[3] = {{7, 7, 7}, {7, 7, 7}, {7, 7, 7}};
        EXPECT_EQ(readPlainFace(c.line, out), c.plain) << c.line;
        for (int i = 0; i < 3; ++i) {
            const ObjCorner expected = c.plain ? c.corners[i] : ObjCorner{7, 7, 7};
            EXPECT_EQ(out[i].position, expected.position) << c.line << " corner " << i;
            EXPECT_EQ(out[i].uv, expected.uv) << c.line << " corner " << i;
            EXPECT_EQ(out[i].normal, expected.normal) << c.line << " corner " << i;
        }
    }
}

TEST(ObjLines, OnlyLinesStartingLikeAStatementCanBeOne) {
    for (const char* line : {"# v 1 2 3", "", "\n", " v 1 2 3", "o cube", "s off", "g grill"}) {
        EXPECT_TRUE(objLineMatchesNoStatement(line)) << line;
    }
    for (const char* line : {"v 1 2 3", "vt 0 0", "vn 0 0 1", "Kd 1 1 1", "f 1 2 3", "usemtl boden", "vx"}) {
        EXPECT_FALSE(objLineMatchesNoStatement(line)) << line;
    }
}

// The line's blank-separated words after the keyword.
std::vector<std::string> wordsAfterKeyword(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    words.erase(words.begin());
    return words;
}

// One face corner's word, "1", "1/2", "1//3" or "1/2/3", by its slashes.
ObjCorner cornerOf(const std::string& word) {
    ObjCorner c{0, 0, 0};
    const size_t a = word.find('/');
    c.position = std::stoull(word.substr(0, a));
    if (a == std::string::npos) return c;
    const size_t b = word.find('/', a + 1);
    const std::string uv = word.substr(a + 1, b == std::string::npos ? std::string::npos : b - a - 1);
    if (!uv.empty()) c.uv = std::stoull(uv);
    if (b != std::string::npos) c.normal = std::stoull(word.substr(b + 1));
    return c;
}

struct Statement {
    const char* keyword;
    int count;
};
constexpr Statement kStatements[] = {{"v", 3}, {"vt", 2}, {"vn", 3}, {"Kd", 3}};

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
// them must take the plain path (that is the speed), each word read as
// strtof or a whole-number conversion reads it alone.
TEST(ObjLines, EveryStatementOfTheShippedMeshesIsReadPlain) {
    const char* const files[] = {"park/park.obj",   "park/grill.obj",    "park/inkblot.obj",      "park/campath.obj",
                                 "pics/line1.obj",  "forever/cog.obj",   "forever/farnstell.obj", "rocket/rocket.obj"};
    for (const char* name : files) {
        const std::string path = std::string(VELDMARCH_BUILT_DATA) + "/" + name;
        std::ifstream in(path);
        ASSERT_TRUE(in.good()) << path;
        size_t statements = 0;
        for (std::string line; std::getline(in, line);) {
            line += '\n';
            const std::string keyword = line.substr(0, line.find(' '));
            if (keyword == "f") {
                ObjCorner read[3];
                ASSERT_TRUE(readPlainFace(line.c_str(), read)) << name << ": " << line;
                const std::vector<std::string> words = wordsAfterKeyword(line);
                ASSERT_EQ(words.size(), 3u) << line;
                for (int i = 0; i < 3; ++i) {
                    const ObjCorner expected = cornerOf(words[static_cast<size_t>(i)]);
                    EXPECT_EQ(read[i].position, expected.position) << name << ": " << line;
                    EXPECT_EQ(read[i].uv, expected.uv) << name << ": " << line;
                    EXPECT_EQ(read[i].normal, expected.normal) << name << ": " << line;
                }
                ++statements;
            }
            for (const Statement& s : kStatements) {
                if (keyword != s.keyword) continue;
                float read[3];
                ASSERT_TRUE(readPlainNumbers(line.c_str(), s.keyword, s.count, read)) << name << ": " << line;
                const std::vector<std::string> words = wordsAfterKeyword(line);
                ASSERT_EQ(words.size(), static_cast<size_t>(s.count)) << line;
                for (int i = 0; i < s.count; ++i) {
                    const float expected = std::strtof(words[static_cast<size_t>(i)].c_str(), nullptr);
                    EXPECT_TRUE(sameBits(read[i], expected)) << name << ": " << line << " value " << i;
                }
                ++statements;
            }
        }
        EXPECT_GT(statements, 0u) << path;
    }
}

}  // namespace
