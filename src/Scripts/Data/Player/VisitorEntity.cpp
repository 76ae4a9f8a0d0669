/*
 * Ties a row of collected visitors to the visitor table by number and registers its two columns.
 */
#include "Scripts/Data/Player/VisitorEntity.h"

#include "Scripts/Data/GameService.h"

namespace Kelmo {

VisitorEntity::VisitorEntity(int visitorNo) : VisitorNo(GameService::Instance().VisitorTable, VisitorValue::NO) {
    AddManagedColumns({{VISITOR_NO, VisitorNo}, {"CT", Count}});
    VisitorNo.SetAsInt(visitorNo);
}

} // namespace Kelmo
