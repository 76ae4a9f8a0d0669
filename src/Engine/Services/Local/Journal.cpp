/*
 * Collects records as JSON lines in `unwritten` and merges them into the file in batches. The
 * first record of a batch starts the delayed write, and later ones only join the buffer. Both
 * buffer and merged file are cut to `MAX_BYTES` from the front.
 */
#include "Engine/Services/Local/Journal.h"

#include "Engine/Core/DateTime.h"
#include "Engine/Core/Log.h"
#include "Engine/Host/Host.h"
#include "Engine/Scene/AppInfo.h"
#include "Engine/Scene/Scheduler.h"

#include <nlohmann/json.hpp>

namespace Kelmo {
namespace {

using Json = nlohmann::ordered_json;

constexpr double WRITE_DELAY_SECONDS = 10;

Json ToJson(std::monostate /*none*/) {
    return nullptr;
}

Json ToJson(const auto& value) {
    return value;
}

std::string LineOf(const std::string& name, const EventData& data) {
    Json record{{"time", DateTime::UtcNow().ToString("yyyy-MM-ddTHH:mm:ssZ")}, {"name", name}};
    // "data" appears only when there is at least one parameter, and a repeated key keeps its last
    // value.
    for (const auto& [key, value] : data) {
        record["data"][key] = std::visit([](const auto& held) { return ToJson(held); }, value);
    }
    // Invalid UTF-8 is replaced instead of throwing, and line breaks within texts are escaped, so
    // a record stays on one line.
    return record.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
}

void DropOldestLines(std::string& lines) {
    if (lines.size() > Journal::MAX_BYTES) {
        // Cuts after a line break, so no partial record remains. At 10 bytes over, the search
        // starts at index 9: a break there removes exactly 10 bytes, one at index 29 removes 30.
        lines.erase(0, lines.find('\n', lines.size() - Journal::MAX_BYTES - 1) + 1);
    }
}

} // namespace

Journal::Journal(std::string_view name)
    : file(AppInfo::Current().dataFolder / "reports" / fmt::format("{}.jsonl", name)) {}

void Journal::Add(const std::string& name, const EventData& data) {
    if (unwritten.empty()) {
        WriteSoon();
    }
    unwritten += LineOf(name, data);
    DropOldestLines(unwritten);
}

Task<> Journal::WriteSoon() {
    co_await After(Wait::UnscaledSeconds(WRITE_DELAY_SECONDS));
    Write();
}

void Journal::Write() noexcept {
    if (unwritten.empty()) {
        return;
    }
    try {
        IFileSystem& files = *Host::Current().files;
        // The buffer is emptied before the file is touched, so a record added by the warning below
        // begins a new batch.
        std::string lines = std::exchange(unwritten, {});
        lines.insert(0, files.Exists(file) ? files.Read(file) : "");
        DropOldestLines(lines);
        files.Replace(file, lines);
    } catch (const std::exception& error) {
        // Only once: the warning itself becomes a record to write.
        if (!std::exchange(hasWarned, true)) {
            Log::Warning("[Journal] {}", error.what());
        }
    }
}

} // namespace Kelmo
