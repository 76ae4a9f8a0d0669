#pragma once

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

namespace Kelmo {

/// The reading half of lists and tables: a range of `shared_ptr<T>`, compared by identity. A bad index throws.
template <class T>
class ElementList {
public:
    auto begin() const { return elements.begin(); }
    auto end() const { return elements.end(); }
    bool IsEmpty() const { return elements.empty(); }

    const std::shared_ptr<T>& operator[](int index) const { return elements.at(static_cast<size_t>(index)); }

    /// -1 when absent.
    int IndexOf(const std::shared_ptr<T>& element) const {
        const auto found = std::ranges::find(elements, element);
        return found == end() ? -1 : static_cast<int>(found - begin());
    }
    bool Contains(const std::shared_ptr<T>& element) const { return IndexOf(element) >= 0; }

    /// The first element that passes the test, which takes a `T&`; null when none does.
    template <class Test>
    std::shared_ptr<T> Find(Test test) const {
        const auto found = std::ranges::find_if(elements, [&](const auto& element) { return test(*element); });
        return found == end() ? nullptr : *found;
    }

protected:
    int Size() const { return static_cast<int>(elements.size()); }

    void InsertElement(int index, const std::shared_ptr<T>& element) {
        if (index < 0 || index > Size()) {
            throw std::out_of_range("Inserted outside the list");
        }
        elements.insert(begin() + index, element);
    }

    std::shared_ptr<T> TakeElement(int index) {
        std::shared_ptr<T> element = (*this)[index];
        elements.erase(begin() + index);
        return element;
    }

    std::vector<std::shared_ptr<T>> elements;
};

} // namespace Kelmo
