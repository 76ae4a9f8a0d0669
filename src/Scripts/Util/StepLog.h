#pragma once

#include "Engine/Core/Log.h"

namespace Kelmo {

/// Tells how far a long routine got: if an exception leaves its scope, it logs the number of the last step begun.
class StepLog {
public:
    explicit StepLog(std::string_view tag = "[Exception Log] ") : tag(tag) {}
    StepLog(const StepLog&) = delete;
    StepLog& operator=(const StepLog&) = delete;
    ~StepLog() {
        if (std::uncaught_exceptions() > exceptionsBefore) {
            Log::Info("{}{}", tag, step);
        }
    }

    void Begin(int number) { step = number; }

private:
    std::string_view tag;
    int step = 1;
    int exceptionsBefore = std::uncaught_exceptions();
};

} // namespace Kelmo
