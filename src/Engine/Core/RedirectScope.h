#pragma once

#include "Engine/Core/Ref.h"

#include <vector>

namespace Kelmo {

/// While it lives, copying a `Ref` to a source yields a `Ref` to that source's copy. This is how a plain
/// member-wise assignment makes a copied component point into its own subtree.
class RedirectScope {
public:
    RedirectScope() = default;
    RedirectScope(const RedirectScope&) = delete;
    RedirectScope& operator=(const RedirectScope&) = delete;
    ~RedirectScope() {
        for (Anchor* anchor : redirected) {
            anchor->redirect.reset();
        }
    }

    void Add(const Referable& source, const Referable& copy) {
        redirected.push_back(source.GetAnchor().get());
        redirected.back()->redirect = copy.GetAnchor();
    }

private:
    std::vector<Anchor*> redirected;
};

} // namespace Kelmo
