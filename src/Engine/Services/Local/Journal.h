#pragma once

#include "Engine/Core/Task.h"
#include "Engine/Host/IFileSystem.h"
#include "Engine/Services/EventData.h"

namespace Kelmo {

/// A file of the latest records, one JSON object a line, in the data folder's "reports". The oldest make room for new
/// ones. Records are written a few seconds after they come, and at the end, so that a burst costs one write.
class Journal : public Referable {
public:
    static constexpr size_t MAX_BYTES = size_t{64} * 1024;

    explicit Journal(std::string_view name);
    Journal(const Journal&) = delete;
    Journal& operator=(const Journal&) = delete;
    ~Journal() override { Write(); }

    void Add(const std::string& name, const EventData& data);

private:
    Task<> WriteSoon();
    void Write() noexcept;

    Path file;
    std::string unwritten;
    bool hasWarned = false;
};

} // namespace Kelmo
