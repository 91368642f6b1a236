/*
 * Reads OBJ lines by hand instead of through scanf. afterKeyword matches the statement word,
 * plainDecimalEnd checks a number's spelling before strtof converts it, and readIndex and
 * readCorner take face corners apart. The public readers gather values into locals and copy them
 * out only once the whole line, line break included, has passed.
 */
#include "runtime/obj_line.h"

#include <cstdlib>
#include <initializer_list>

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// After a number: a blank, the line break or the end of the text.
bool endsToken(char c) { return isBlank(c) || c == '\r' || c == '\n' || c == '\0'; }

const char* skipBlanks(const char* p) {
    while (isBlank(*p)) ++p;
    return p;
}

bool onlyLineEndFrom(const char* p) {
    p = skipBlanks(p);
    if (*p == '\r') ++p;
    if (*p == '\n') ++p;
    return *p == '\0';
}

const char* skipDigits(const char* p) {
    while (isDigit(*p)) ++p;
    return p;
}

// The end of a plain decimal number starting at p, or nullptr.
const char* plainDecimalEnd(const char* p) {
    if (*p == '+' || *p == '-') ++p;
    // A number must start with a digit after its sign, so ".5" and "inf" are refused here.
    if (!isDigit(*p)) return nullptr;
    p = skipDigits(p);
    if (*p == '.') {
        // "1." is refused: a point must have digits after it.
        if (!isDigit(p[1])) return nullptr;
        p = skipDigits(p + 1);
    }
    if (*p == 'e' || *p == 'E') {
        ++p;
        if (*p == '+' || *p == '-') ++p;
        if (!isDigit(*p)) return nullptr;
        p = skipDigits(p);
    }
    // "1.0x" or "1,5" fails here, since the digits must end at a blank or the line end.
    return endsToken(*p) ? p : nullptr;
}

// The keyword and at least one blank after it; the text after the blanks.
const char* afterKeyword(const char* line, const char* keyword) {
    while (*keyword != '\0') {
        if (*line++ != *keyword++) return nullptr;
    }
    // The blank makes "vt 1 2" fail for keyword "v": 't' is not a blank.
    return isBlank(*line) ? skipBlanks(line) : nullptr;
}

// An index of 1 to 18 digits: no sign, so no wrap-around to decide on.
const char* readIndex(const char* p, unsigned long long& value) {
    const char* end = skipDigits(p);
    // At most 18 digits keeps the value below 10^18, so value * 10 + digit cannot overflow 64
    // bits.
    if (end == p || end - p > 18) return nullptr;
    value = 0;
    for (; p != end; ++p) value = value * 10 + static_cast<unsigned long long>(*p - '0');
    return end;
}

// One corner: the position, then "/uv", "//normal" or "/uv/normal".
// shape: 0 plain, 1 uv, 2 normal, 3 both.
const char* readCorner(const char* p, ObjCorner& corner, int& shape) {
    corner = ObjCorner{0, 0, 0};
    shape = 0;
    p = readIndex(p, corner.position);
    if (p == nullptr || *p != '/') return p;
    // "1//3" has no uv, only a normal.
    if (p[1] == '/') {
        shape = 2;
        return readIndex(p + 2, corner.normal);
    }
    p = readIndex(p + 1, corner.uv);
    // "1/2" stops after the uv, with no second slash.
    if (p == nullptr || *p != '/') {
        shape = 1;
        return p;
    }
    shape = 3;
    return readIndex(p + 1, corner.normal);
}

}  // namespace

bool objLineMatchesNoStatement(const char* line) {
    const char c = line[0];
    return c != 'v' && c != 'K' && c != 'f' && c != 'u';
}

bool objLineIsUnusedStatement(const char* line) {
    const char* p = skipBlanks(line);
    if (*p == '#' || onlyLineEndFrom(p)) return true;
    for (const char* keyword : {"o", "g", "s", "mtllib", "usemtl"}) {
        const char* k = keyword;
        const char* q = line;
        while (*k != '\0' && *q == *k) ++q, ++k;
        if (*k == '\0' && endsToken(*q)) return true;
    }
    return false;
}

bool readPlainNumbers(const char* line, const char* keyword, int count, float* out) {
    const char* p = afterKeyword(line, keyword);
    if (p == nullptr) return false;
    float values[4];
    // Bounds count before values[4] is written.
    if (count < 1 || count > 4) return false;
    for (int i = 0; i < count; ++i) {
        if (i > 0) {
            if (!isBlank(*p)) return false;
            p = skipBlanks(p);
        }
        const char* end = plainDecimalEnd(p);
        if (end == nullptr) return false;
        char* converted = nullptr;
        values[i] = std::strtof(p, &converted);
        // strtof must stop exactly where the spelling check ended, so both agree on the number
        // read.
        if (converted != end) return false;
        p = end;
    }
    if (!onlyLineEndFrom(p)) return false;
    for (int i = 0; i < count; ++i) out[i] = values[i];
    return true;
}

bool readPlainFace(const char* line, ObjCorner (&corners)[3]) {
    const char* p = afterKeyword(line, "f");
    if (p == nullptr) return false;
    ObjCorner read[3];
    int firstShape = 0;
    for (int i = 0; i < 3; ++i) {
        if (i > 0) {
            if (!isBlank(*p)) return false;
            p = skipBlanks(p);
        }
        int shape = 0;
        p = readCorner(p, read[i], shape);
        // "1/2/3/4" fails here, since a corner must end at a blank or the line end.
        if (p == nullptr || !endsToken(*p)) return false;
        if (i == 0) firstShape = shape;
        // A mix such as "f 1 2/2 3" is refused and left to the scanf patterns.
        if (shape != firstShape) return false;
    }
    if (!onlyLineEndFrom(p)) return false;
    for (int i = 0; i < 3; ++i) corners[i] = read[i];
    return true;
}
