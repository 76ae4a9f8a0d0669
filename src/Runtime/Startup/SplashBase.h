#pragma once

#include "Engine/Core/Task.h"
#include "Engine/Scene/Component.h"
#include "Runtime/DB/Result.h"

namespace Kelmo {

/// The base of the start-up screen. When it starts it loads the table service, reports an installation or an update
/// to analytics, and hands over to the screen.
class SplashBaseAsync : public Component {
protected:
    /// Before the load.
    virtual void OnSetup() = 0;
    /// When this fails, the failure is logged and `OnFailedToLoadAsync` follows.
    virtual Task<> OnLoadedTableServiceAsync() = 0;
    virtual Task<> OnFailedToLoadAsync(Result result) = 0;

    void Start() override;

private:
    // Static, so that they go on when the screen has been destroyed.
    static Task<> LoadTableService(Ref<SplashBaseAsync> screen);
    static Task<> CallFailedToLoadAsync(Ref<SplashBaseAsync> screen, Result result);
};

/// The same start-up with callbacks: it loads when it wakes, and guards against nothing.
class SplashBase : public Component {
protected:
    virtual void OnLoadedTableService() = 0;
    virtual void OnFailedToLoad(const Result& result) = 0;

    void Awake() override;
};

} // namespace Kelmo
