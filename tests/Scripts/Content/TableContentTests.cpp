/*
 * Walks the content tables row by row and checks numbers, links and ranges. For pictures, floors,
 * grades and visitors a running count is compared with each row's number, so a gap, a repeat or a
 * wrong order shows at the row where it starts. IsSmall divides the pictures into those of one
 * window and larger ones, which have different rules for grades and floors. The translation test
 * looks in each resource for ids that are missing, repeated or lack a language.
 */
#include "Engine/Scene/Resources.h"
#include "Runtime/Translate/Translator.h"
#include "Support/GameDataTest.h"

#include <set>

// What the game takes on trust of the pictures', floors', grades' and visitors' rows, and of the translations.
namespace Kelmo {
namespace {

using testing::AnyOf;
using TableContentTest = GameDataTest;

bool IsSmall(const MapValue& map) {
    return map.Size.AsVector() == Vec2Int{WINDOW_SIDE};
}

TEST_F(TableContentTest, PicturesAreNumberedSizedAndGradedAsTheScriptsExpect) {
    int number = 0;
    for (const auto& map : Game().MapTable) {
        // The count goes up inside the trace message, so the checks below already see this row's
        // number.
        SCOPED_TRACE(fmt::format("MapValue.xml, row {} ({})", ++number, map->FileName.AsString()));
        EXPECT_EQ(map->No.AsInt(), number);
        EXPECT_EQ(map->Order.AsInt(), number);
        EXPECT_EQ(map->Mix.AsInt(), WINDOW_SIDE);
        EXPECT_THAT(map->Size.AsString(), AnyOf("12,12", "24,24", "36,24", "36,36"));
        // The list size is in whole windows: with a side of 12, a picture of 36,24 has 3,2.
        EXPECT_EQ(map->ListViewSize.AsVector() * WINDOW_SIDE, map->Size.AsVector());
        if (IsSmall(*map)) {
            // Small pictures offer the three star grades. A larger one offers a single grade above
            // 3, which falls among the crown grades.
            EXPECT_EQ(map->GradeList.ToString(), "[1,2,3]");
        } else {
            ASSERT_EQ(map->GradeList.Count(), 1);
            EXPECT_GT(map->GradeList[0]->AsInt(), 3);
            EXPECT_TRUE(map->GetGradeValue(0)) << "its grade has no row";
        }
    }
    const auto smallCount = std::ranges::count_if(Game().MapTable, [](const auto& map) { return IsSmall(*map); });
    EXPECT_GE(smallCount, 104);
    EXPECT_GE(Game().MapTable.Count() - smallCount, 12);
    EXPECT_GT(Game().MapTable.Count(), GameService::Constant().DirectTransitionLevel.AsInt());
}

TEST_F(TableContentTest, FloorsHoldEveryPictureOnceInOrder) {
    int floorNo = 0;
    int mapNo = 0;
    // The empty title is in the set from the start, so a floor without a title fails to insert
    // just as a repeated one does.
    std::set<std::string> titles{""};
    for (const auto& floor : Game().FloorTable) {
        SCOPED_TRACE(fmt::format("FloorValue.xml, row {}", ++floorNo));
        EXPECT_EQ(floor->No.AsInt(), floorNo);
        EXPECT_NE(floor->Name.AsString(), "");
        EXPECT_TRUE(titles.insert(floor->Title.AsString()).second) << "its title is missing or taken";
        ASSERT_FALSE(floor->Maps.IsEmpty());
        for (const auto& listed : floor->Maps) {
            // mapNo isn't reset between floors, so together the floors must list 1, 2, 3 and so
            // on, with nothing left out or listed twice.
            ASSERT_EQ(listed->AsInt(), ++mapNo);
            ASSERT_TRUE(Game().FindMap(mapNo));
            // Asked for each picture and not once per floor, so a floor that mixes sizes fails
            // too: among four pictures, a large one expects a count of 1.
            EXPECT_EQ(floor->Maps.Count(), IsSmall(Map(mapNo)) ? 4 : 1);
            EXPECT_EQ(floor->Height.AsInt(), Map(mapNo).ListViewSize.Y());
            EXPECT_TRUE(floorNo > 2 || IsSmall(Map(mapNo))) << "the first two floors are of small pictures";
        }
    }
    // Each number up to mapNo has been found in the table, so equal counts mean that no picture is
    // left over.
    EXPECT_EQ(mapNo, Game().MapTable.Count()) << "MapValue.xml has pictures on no floor";
}

TEST_F(TableContentTest, StarGradesDealAPatchAndCrownGradesEverything) {
    const std::array starDeals{10, 20, 36};
    int number = 0;
    for (const auto& grade : Game().GradeTable) {
        SCOPED_TRACE(fmt::format("GradeValue.xml, row {}", ++number));
        ASSERT_EQ(grade->Grade.AsInt(), number);
        EXPECT_GE(grade->HintPiece.AsInt(), 1);
        EXPECT_GE(grade->SkipCount.AsInt(), 1);
        if (number <= std::ssize(starDeals)) {
            EXPECT_EQ(grade->LevelMark.AsInt(), GradeValue::STAR_MARK);
            EXPECT_EQ(grade->MarkCount.AsInt(), number);
            // Grade 1 uses entry 0. The margin of 2 lets its deal be anything from 8 to 12 pieces.
            EXPECT_NEAR(grade->PieceCountOnBoard.AsInt(), starDeals.at(static_cast<size_t>(number - 1)), 2);
        } else {
            EXPECT_EQ(grade->LevelMark.AsInt(), GradeValue::CROWN_MARK);
            EXPECT_THAT(grade->MarkCount.AsInt(), AnyOf(1, 2, 3));
            EXPECT_EQ(grade->PieceCountOnBoard.AsInt(), 0);
        }
    }
    // The loop would also pass with star grades alone, so this demands at least one crown grade.
    EXPECT_GT(number, std::ssize(starDeals));
}

TEST_F(TableContentTest, VisitorsAreNumberedDrawableAndDrawn) {
    int number = 0;
    int vipCount = 0;
    for (const auto& visitor : Game().VisitorTable) {
        SCOPED_TRACE(fmt::format("VisitorValue.xml, row {}", ++number));
        EXPECT_EQ(visitor->No.AsInt(), number);
        EXPECT_GT(visitor->Weight.AsInt(), 0);
        vipCount += visitor->Grade.AsEnum() == VisitorGrade::VIP ? 1 : 0;
        for (const char* pose : {"stand", "walk_0", "walk_1", "walk_2", "walk_3"}) {
            // The visitor's number is part of the file name, padded to two digits: visitor 7
            // standing is visitor_07_stand. A new row therefore needs five sprites under its own
            // number.
            const std::string path = fmt::format("Sprites/Visitors/visitor_{:02}_{}", number, pose);
            EXPECT_TRUE(Sprite::Load(path)) << path << " is missing";
        }
    }
    // Lower limits for the cast as a whole; the counts may grow without a change here.
    EXPECT_GE(number, 24);
    EXPECT_GE(vipCount, 6);
}

TEST_F(TableContentTest, EveryTranslationIdIsListedOnceInBothLanguages) {
    for (const char* resource : {"translate", "LocalAdsTranslateText", "ReviewTranslateText"}) {
        const Translator translator(resource, resource);
        ASSERT_FALSE(translator.Table.IsEmpty()) << resource;
        // Made anew for each resource, so the same id may stand in two of them but not twice in
        // one.
        std::set<std::string> ids{""};
        for (const auto& row : translator.Table) {
            SCOPED_TRACE(fmt::format("{}.xml, id {}", resource, row->Id.AsString()));
            EXPECT_TRUE(ids.insert(row->Id.AsString()).second) << "the id is missing or taken";
            for (const std::string_view language : {TranslateValue::ENGLISH, TranslateValue::KOREAN}) {
                // ContainsKey comes first, so the text is asked for only in a language that the
                // row has.
                EXPECT_TRUE(row->ContainsKey(language) && !row->TextOf(language).empty()) << "it lacks " << language;
            }
        }
    }
}

} // namespace
} // namespace Kelmo
