#pragma once

#include <string>

namespace Kelmo {

/// A shared library that the program loads when it first needs it rather than at its start, for one that brings many
/// libraries of its own and that many runs never use. Once loaded it stays for the life of the process.
class SharedLibrary {
public:
    /// Throws `std::runtime_error`, naming the cause, when it cannot be loaded.
    explicit SharedLibrary(std::string file);
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    /// Throws `std::runtime_error` when the library lacks it.
    void* Find(const char* name) const;

private:
    std::string file;
    void* handle;
};

/// A function of a shared library, called as the function itself would be.
template <class Function>
class LibraryFunction {
public:
    /// Throws `std::runtime_error` when the library lacks it.
    LibraryFunction(const SharedLibrary& library, const char* name)
        : function(reinterpret_cast<Function*>(library.Find(name))) {}

    template <class... Arguments>
    auto operator()(Arguments... arguments) const {
        return function(arguments...);
    }

    Function* Get() const { return function; }

private:
    Function* function;
};

} // namespace Kelmo
