/*
 * Cuts a text into tokens by moving one cursor through it. Checks for a single character pass over
 * blanks first, so even a failed check may move the cursor; seeking passes over anything, quotes
 * included. Names and bare tokens are views of the text, while quoted content lives in a buffer
 * that the next quoted token overwrites.
 */
#include "Runtime/DB/Json/JsonScanner.h"

#include "Engine/Core/NumberText.h"

#include <fmt/format.h>

namespace Kelmo {
namespace {

bool IsBlank(char character) {
    return character == ' ' || character == '\t' || character == '\n' || character == '\r';
}

bool EndsBareToken(char character) {
    return character == ',' || character == ']' || character == '}' || IsBlank(character);
}

// A character without a case stands for itself, which undoes the writer's escaped quotes and
// backslashes.
char Unescape(char character) {
    switch (character) {
    case 'n': return '\n';
    case 't': return '\t';
    default: return character;
    }
}

} // namespace

bool JsonScanner::HasMore() {
    while (cursor < text.size()) {
        if (IsBlank(text[cursor])) {
            ++cursor;
        } else if (text[cursor] == '\\') {
            MoveTo(cursor + 2); // Between tokens, an escape counts as a blank.
        } else {
            return true;
        }
    }
    return false;
}

bool JsonScanner::Take(char character) {
    const bool isThere = IsAt(character);
    cursor += isThere ? 1 : 0;
    return isThere;
}

void JsonScanner::Expect(char character) {
    if (!Take(character)) {
        throw FormatError(fmt::format("fail find {} at {}", character, cursor));
    }
}

bool JsonScanner::SeekPast(char character) {
    while (cursor < text.size()) {
        if (text[cursor++] == character) {
            return true;
        }
    }
    return false;
}

std::string_view JsonScanner::ReadKey() {
    if (!SeekPast('"')) {
        throw FormatError("not found start char");
    }
    const size_t start = cursor;
    if (!SeekPast('"')) {
        throw FormatError("not found last \"");
    }
    // The cursor is one past the closing quote: in `"id":7`, `start` is 1 and the cursor 4, which
    // leaves 2 characters. Escapes are not undone in names.
    const std::string_view key = text.substr(start, cursor - 1 - start);
    if (!SeekPast(':')) {
        throw FormatError("not found value");
    }
    return key;
}

std::string_view JsonScanner::ReadQuoted() {
    Expect('"');
    unescaped.clear();
    while (cursor < text.size()) {
        const char character = text[cursor++];
        if (character == '"') {
            return unescaped;
        }
        unescaped += character == '\\' && cursor < text.size() ? Unescape(text[cursor++]) : character;
    }
    throw FormatError("fail find last \"");
}

std::string_view JsonScanner::ReadBare() {
    HasMore();
    const size_t start = cursor;
    while (cursor < text.size() && !EndsBareToken(text[cursor])) {
        ++cursor;
    }
    return text.substr(start, cursor - start);
}

// Looks ahead without moving: `-12,` is decided by the comma, `3.5` by the point, and digits that
// run to the end of the text count as whole.
bool JsonScanner::IsInt() const {
    const size_t decider = text.find_first_not_of("0123456789- \t\n[", cursor);
    return decider == std::string_view::npos || text[decider] != '.';
}

} // namespace Kelmo
