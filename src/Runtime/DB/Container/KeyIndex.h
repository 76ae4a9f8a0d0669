#pragma once

#include <map>
#include <memory>
#include <string>

namespace Kelmo {

/// Finds a key in a sequence of entries that have a `key`. A short sequence, as nearly all are, is simply searched; a
/// long one is indexed as it grows, so that no text can make reading it quadratic.
class KeyIndex {
public:
    /// `entries.size()` when the key is absent.
    template <class Entries>
    size_t Find(const Entries& entries, std::string_view key) {
        if (entries.size() <= SEARCH_LIMIT) {
            size_t position = 0;
            while (position < entries.size() && entries[position].key != key) {
                ++position;
            }
            return position;
        }
        if (!positions) {
            positions = std::make_unique<Positions>();
        }
        for (size_t position = positions->size(); position < entries.size(); ++position) {
            positions->emplace(entries[position].key, position);
        }
        const auto found = positions->find(key);
        return found == positions->end() ? entries.size() : found->second;
    }

    /// To be called when entries have been removed.
    void Reset() { positions.reset(); }

private:
    using Positions = std::map<std::string, size_t, std::less<>>;

    static constexpr size_t SEARCH_LIMIT = 32;

    std::unique_ptr<Positions> positions;
};

} // namespace Kelmo
