#pragma once

#include "Engine/Core/Task.h"

#include <any>
#include <string>

namespace Kelmo {

class PageController;

/// A component that a `PageController` stacks. It shows and hides itself; a change of page waits for its tasks.
class IPage {
public:
    virtual ~IPage() = default;

    /// Pages are set up, and torn down, in ascending order.
    virtual int InitializeOrder() const = 0;
    /// Just before `InitializePage`.
    virtual void SetPageController(PageController& controller) = 0;
    virtual void InitializePage() = 0;
    virtual void DeinitializePage() = 0;

    /// `fromPage` was current before: none for the base page, a `ScenePage` when a scene above was left.
    virtual Task<> OnOpenedPage(Ref<IPage> fromPage, std::any param) = 0;
    /// `toPage` becomes current: a `ScenePage` when this page's scene is being left.
    virtual Task<> OnClosedPage(Ref<IPage> toPage, std::any param) = 0;
    virtual Task<> OnClickBackButton() = 0;
};

/// Stands for the current page of another scene, until the task of the page that was handed it has ended.
/// It only tells where that page is: every operation throws.
class ScenePage final : public Referable, public IPage {
public:
    ScenePage(std::string name, const std::type_info& lastPageType)
        : SceneName(std::move(name)), LastPageType(lastPageType) {}

    int InitializeOrder() const override { Refuse(); }
    void SetPageController(PageController& /*controller*/) override { Refuse(); }
    void InitializePage() override { Refuse(); }
    void DeinitializePage() override { Refuse(); }
    Task<> OnOpenedPage(Ref<IPage> /*fromPage*/, std::any /*param*/) override { Refuse(); }
    Task<> OnClosedPage(Ref<IPage> /*toPage*/, std::any /*param*/) override { Refuse(); }
    Task<> OnClickBackButton() override { Refuse(); }

    const std::string SceneName;
    const std::type_info& LastPageType;

private:
    [[noreturn]] static void Refuse() { throw std::logic_error("The operation is not implemented by a ScenePage"); }
};

} // namespace Kelmo
