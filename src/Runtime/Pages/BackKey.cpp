#include "Runtime/Pages/BackKey.h"

#include "Runtime/Pages/PageManager.h"
#include "Runtime/UIFlow/UIFlow.h"

namespace Kelmo::BackKey {
namespace {

void SetActiveOnPage(bool isActive) {
    if (PageManager::IsCreated() && PageManager::Instance().HasController()) {
        PageManager::Instance().CurrentController().SetActiveBackKey(isActive);
    }
}

} // namespace

void Suspend() {
    UIFlow::Instance().BackupBackKeyAction();
    UIFlow::Instance().SetBackKeyAction({});
    SetActiveOnPage(false);
}

void Restore() {
    UIFlow::Instance().RestoreBackKeyAction();
    SetActiveOnPage(true);
}

} // namespace Kelmo::BackKey
