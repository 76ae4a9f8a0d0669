/*
 * Reads the JSON dialect by recursive descent. A container asks for the operation of its own kind,
 * which finds brackets and names and hands the values back to the container to read, so control
 * alternates between reader and data. All levels share one cursor, one depth count and one
 * allowance for second tries. Faults travel up as exceptions; only the in-place try for an entry
 * of a mutable dictionary catches them.
 */
#include "Runtime/DB/Json/JsonReader.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/NumberText.h"
#include "Runtime/DB/Container/ListContainer.h"
#include "Runtime/DB/Container/RecordContainer.h"
#include "Runtime/DB/Variable/Scalars.h"
#include "Runtime/DB/Variable/VariableUtil.h"

namespace Kelmo {
namespace {

constexpr size_t MAX_REREADS = 16;
constexpr size_t LOGGED_START_LENGTH = 100;
constexpr std::string_view NULL_TOKEN = "null";

/// One level of nesting, while it lives.
class Nesting {
public:
    explicit Nesting(int& depth) : depth(depth) {
        // Level 64 passes and level 65 throws. The throw must come before the increment: a
        // constructor that throws gets no destructor call, and the count would stay too high for a
        // second try.
        if (depth == JsonReader::MAX_DEPTH) {
            throw FormatError("nested too deeply");
        }
        ++depth;
    }
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;
    ~Nesting() { --depth; }

private:
    int& depth;
};

/// A row with the primary key of an earlier one is merged into that.
void AddRowToTable(ITableContainer& table, const std::shared_ptr<RecordContainer>& row) {
    // Without a primary key, or in a row that lacks it, there is nothing to merge by. The search
    // also covers rows the table had before this read, and ends at the first row without the key.
    if (const std::string key = table.PrimaryKey(); !key.empty() && row->ContainsKey(key)) {
        for (int index = 0; index < table.Count() && table.RowAt(index).ContainsKey(key); ++index) {
            RecordContainer& earlier = table.RowAt(index);
            if (VariableUtil::IsEqual(earlier.TryGetValue(key).get(), row->TryGetValue(key).get())) {
                earlier.MergeCopyBy(*row);
                return;
            }
        }
    }
    table.AddRow(row);
}

} // namespace

// The allowance grows with the text: 1,000 characters allow 16,000 to be read again. The scanner
// keeps only a view, so the text must outlive the reader.
JsonReader::JsonReader(std::string_view text, std::string dataFieldName)
    : scanner(text), dataFieldName(std::move(dataFieldName)), rereadAllowance(MAX_REREADS * text.size()) {}

void JsonReader::BuildTableContainer(ITableContainer& table) {
    const Nesting nesting(depth);
    const size_t start = scanner.Cursor();
    if (!scanner.SeekPast('{')) {
        const std::string_view text = scanner.Text();
        Log::Info("_counter = {}/ scount = {}/ jsonLen = {} / json = {}", scanner.Cursor(), start, text.size(), text);
        Log::Info("_json = {}", text.substr(0, LOGGED_START_LENGTH));
        throw FormatError("fail find { at BuildTableContainer");
    }

    // Without rows, `{"v":1}` passes but `{"v":1` throws. Once rows have been read, the closing
    // brace is not asked for, and the text may even end behind a comma.
    bool hasRows = false;
    do {
        if (hasRows && !scanner.HasMore()) {
            return;
        }
        const std::string_view key = scanner.ReadKey();
        if (key != dataFieldName) {
            table.Property().SetItem(key, BuildVariable());
            continue;
        }
        if (!scanner.SeekPast('[')) {
            throw FormatError("fail find [");
        }
        // Nothing behind an empty row array is read, so properties must come before it, as the
        // writer puts them.
        if (scanner.IsAt(']')) {
            return;
        }
        scanner.IsAt('[') ? ReadCompressedRows(table) : ReadRegularRows(table);
        scanner.Expect(']');
        hasRows = true;
    } while (scanner.Take(','));

    if (!hasRows) {
        scanner.Expect('}'); // Otherwise the text was cut off in front of its rows.
    }
}

void JsonReader::ReadRegularRows(ITableContainer& table) {
    do {
        const std::shared_ptr<RecordContainer> row = table.MakeRow();
        row->BuildVariable(*this);
        AddRowToTable(table, row);
    } while (scanner.Take(','));
}

// In `[["id","n"],[1,"a"],[2]]` the last row stops after id, as no comma follows, and keeps n as
// `MakeRow` left it. A row with more values than keys throws at the `Expect` behind the loop.
void JsonReader::ReadCompressedRows(ITableContainer& table) {
    ListContainer<StringVariable> keys;
    BuildListContainer(keys);
    while (!scanner.IsAt(']')) {
        if (scanner.Take(',')) {
            continue;
        }
        scanner.Expect('[');
        const std::shared_ptr<RecordContainer> row = table.MakeRow();
        for (const auto& key : keys) {
            row->ReadEntry(key->AsString(), *this);
            if (!scanner.Take(',')) {
                break;
            }
        }
        scanner.Expect(']');
        AddRowToTable(table, row);
        row->NotifyChanged();
    }
}

void JsonReader::BuildListContainer(IListContainer& list) {
    const Nesting nesting(depth);
    if (!scanner.SeekPast('[')) {
        throw FormatError("fail find [");
    }
    // Cleared only once the bracket is found, so a text without one leaves the list as it was.
    list.Clear();
    if (!scanner.IsAt(']')) {
        do {
            list.ReadElement(*this);
        } while (scanner.Take(','));
    }
    scanner.Expect(']');
}

template <class ReadValue>
void JsonReader::ReadMembers(const char* failure, ReadValue readValue) {
    const Nesting nesting(depth);
    if (!scanner.SeekPast('{')) {
        Log::Info("_counter = {} / json = {}", scanner.Cursor(), scanner.Text());
        throw FormatError(failure);
    }
    if (scanner.HasMore() && !scanner.IsAt('}')) {
        do {
            readValue(scanner.ReadKey());
        } while (scanner.Take(',') && scanner.HasMore());
    }
}

void JsonReader::BuildMutableDictionaryContainer(MutableDictionaryContainer& dictionary) {
    ReadMembers("fail find { BuildMutableDictionaryContainer", [&](std::string_view key) {
        const std::shared_ptr<IDataBase> existing = dictionary.TryGetValue(key);
        // Reading in place keeps the entry's object, so whoever shares it sees the new value. A
        // null entry or a failed try gets a newly made one.
        if (!existing || !TryReadInPlace(*existing)) {
            dictionary.SetItem(key, BuildVariable());
        }
    });
    scanner.Expect('}');
}

bool JsonReader::TryReadInPlace(IDataBase& value) {
    const size_t start = scanner.Cursor();
    try {
        value.BuildVariable(*this);
        return true;
    } catch (const std::exception&) {
        // Second tries within second tries would double the work at every level.
        const size_t wasted = scanner.Cursor() - start;
        // With 16,000 left, a try that fails after 300 characters leaves 15,700. When a failure
        // costs more than is left, the tries around it rethrow too, as their own waste is at least
        // as large.
        if (wasted > rereadAllowance) {
            throw;
        }
        rereadAllowance -= wasted;
        scanner.MoveTo(start);
        return false;
    }
}

void JsonReader::BuildDictionaryContainer(IDictionaryContainer& dictionary) {
    ReadMembers("fail find { at BuildDictionaryContainer",
                [&](std::string_view key) { dictionary.ReadEntry(key, *this); });
    scanner.Expect('}');
}

void JsonReader::BuildModelContainer(RecordContainer& record) {
    ReadMembers("fail find { at BuildModelContainer", [&](std::string_view key) { record.ReadEntry(key, *this); });
    // Unlike the dictionaries, a record skips whatever stands between its last value and the next
    // closing brace.
    if (!scanner.SeekPast('}')) {
        throw FormatError("fail find } at BuildModelContainer");
    }
}

void JsonReader::BuildStringVariable(ITextValue& variable) {
    variable.SetAsString(IsAtString() ? scanner.ReadQuoted() : scanner.ReadBare());
}

void JsonReader::BuildNumberVariable(ITextValue& variable) {
    variable.SetAsString(scanner.ReadBare());
}

std::shared_ptr<IDataBase> JsonReader::BuildVariable() {
    if (!scanner.HasMore()) {
        throw FormatError("not found value");
    }
    // The first character alone picks the kind. Whatever matches no case is read as a number, and
    // `SetAsString` is left to refuse it.
    switch (scanner.Text()[scanner.Cursor()]) {
    case '"': return BuildNew<StringVariable>();
    case '[': return BuildNew<MutableListContainer>();
    case '{': return BuildNew<MutableDictionaryContainer>();
    case 'n': scanner.MoveTo(scanner.Cursor() + NULL_TOKEN.size()); return nullptr;
    case 't':
    case 'T':
    case 'f':
    case 'F': return BuildNew<BoolVariable>();
    default: break;
    }
    if (scanner.IsInt()) {
        return BuildNew<IntVariable>();
    }
    return BuildNew<FloatVariable>();
}

} // namespace Kelmo
