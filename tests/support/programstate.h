#pragma once
// Saving and restoring the program's state around a test. A test that points
// a global elsewhere (the data folder, the signed-in owner, the server link)
// keeps a SavedValues of it, and the values come back when the test's
// fixture goes, whatever the test did; a ScopedRegistry points the key store
// into the test's own folder for as long as it lives.
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

namespace hlxtest {

template <class... T>
class SavedValues {
public:
    explicit SavedValues(T&... values) : places_(values...), copies_(values...) {}
    // the copies go back moved, not copied a second time (a saved league is
    // all its arrays)
    ~SavedValues() { places_ = std::move(copies_); }
    SavedValues(const SavedValues&) = delete;
    SavedValues& operator=(const SavedValues&) = delete;

private:
    std::tuple<T&...> places_;
    std::tuple<T...> copies_;
};

// (the folder named before it is named again when it goes: unsetting the
// variable would hand the rest of the test the per-user folder's store)
class ScopedRegistry {
public:
    explicit ScopedRegistry(const std::filesystem::path& folder)
    {
        if (const char* d = std::getenv("HLX_REGISTRY_DIR"))
            before_ = d;
        ::setenv("HLX_REGISTRY_DIR", folder.c_str(), 1);
    }
    ~ScopedRegistry()
    {
        if (before_)
            ::setenv("HLX_REGISTRY_DIR", before_->c_str(), 1);
        else
            ::unsetenv("HLX_REGISTRY_DIR");
    }
    ScopedRegistry(const ScopedRegistry&) = delete;
    ScopedRegistry& operator=(const ScopedRegistry&) = delete;

private:
    std::optional<std::string> before_;
};

} // namespace hlxtest
