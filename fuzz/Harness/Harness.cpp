/*
 * Runs each input through Fuzz in one sandbox that lasts as long as the process, and demands that
 * no error was logged.
 */
#include "Harness.h"

#include "Runtime/DB/Core/TableService.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Kelmo;

    static Sandbox sandbox;
    if (!TableService::IsLoaded()) {
        sandbox.Await(TableService::LoadAsync());
    }
    Fuzz({reinterpret_cast<const char*>(data), size}, sandbox);
    Require(sandbox.TakeErrors().empty(), "no error is logged");
    sandbox.log.clear();
    return 0;
}
