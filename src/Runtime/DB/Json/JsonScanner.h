#pragma once

#include <string>
#include <string_view>

namespace Kelmo {

/// The tokens of the JSON dialect: a cursor that never leaves its text. Faults throw `FormatError`.
class JsonScanner {
public:
    explicit JsonScanner(std::string_view text) : text(text) {}

    std::string_view Text() const { return text; }
    size_t Cursor() const { return cursor; }
    void MoveTo(size_t position) { cursor = std::min(position, text.size()); }

    /// Skips blanks, and says whether the text goes on.
    bool HasMore();
    /// Whether this is the next character but for blanks.
    bool IsAt(char character) { return HasMore() && text[cursor] == character; }
    /// As `IsAt`, and moves past it.
    bool Take(char character);
    void Expect(char character);
    /// Moves past the next such character, whatever comes before it; to the end when there is none.
    bool SeekPast(char character);

    /// A member's name, with the colon behind it.
    std::string_view ReadKey();
    /// The content of the quoted token at the cursor; valid until the next call.
    std::string_view ReadQuoted();
    std::string_view ReadBare();
    /// Whether the number at the cursor is without a point.
    bool IsInt() const;

private:
    std::string_view text;
    size_t cursor = 0;
    std::string unescaped;
};

} // namespace Kelmo
