/*
 * Builds two layers that lie over the game: a dimmer with a message, and the tutorial's teacher.
 * The teacher's helpers each take the same node and fill part of its fields: the dim and
 * spotlights, the dotted lines, the texts and the pointer. Lines and pointer get sorting orders of
 * their own above the teacher's, so they show over its dim and texts whatever the order of
 * building.
 */
#include "Scenes/Library/Overlays.h"

#include "Scenes/Kit/Screens.h"

namespace Kelmo {
namespace {

constexpr int SPOTLIGHT_COUNT = 3;
constexpr int LINE_COUNT = 2;
// `TUTORIAL` has order 500, so lines draw at 501 and the pointer at 502, still below `OVERLAY` at
// 600.
constexpr Sorting LINE_DEPTH{Depth::TUTORIAL.layer, Depth::TUTORIAL.order + 1};
constexpr Sorting POINTER_DEPTH{Depth::TUTORIAL.layer, Depth::TUTORIAL.order + 2};

// The dim covers the screen and is a button too, so a tap on it calls `NextStep`, as the button at
// the bottom does. The spotlights share one look and start without a size or place.
void BuildDim(NodeOf<TeacherController> teacher) {
    const auto dim = Fill(teacher, Theme::SHADE).Named("Dim").Stretch().Solid();
    dim->material = Material::Dim;
    teacher->dimmed = dim;
    teacher->dimmedButton = NodeOf(dim.Add<Button>()).Calls(*teacher, &TeacherController::NextStep);
    for (int i = 0; i < SPOTLIGHT_COUNT; ++i) {
        const auto spotlight = Panel(teacher, Colors::WHITE, Shape::RoundLarge).Named("Spotlight");
        spotlight->material = Material::CutOut;
        teacher->spotlights.push_back(spotlight);
    }
}

// The line and its head are separate renderers, so each must be given the layer and order itself.
// If the two differed, something could be drawn between the line and its arrow.
Ref<DottedLineController> DottedLine(Node parent) {
    const auto line = Make<DottedLineController>(parent, "DottedLine");
    line->lineRenderer = line.Add<LineRenderer>();
    line->head = Make<SpriteRenderer>(line, "Head");
    line->head->sprite = Art("Library/Pointer/arrow");
    line->lineRenderer->sortingLayer = line->head->sortingLayer = LINE_DEPTH.layer;
    line->lineRenderer->sortingOrder = line->head->sortingOrder = LINE_DEPTH.order;
    line->SetDotSize(14);
    line->SetSpeed(2);
    line->SetColor(Theme::GOLD);
    return line;
}

void BuildTexts(NodeOf<TeacherController> teacher) {
    teacher->title = Label(teacher, Theme::TITLE)
                         .Tint(Colors::WHITE)
                         .Outlined(Theme::INK, 4)
                         .Width(640)
                         .Anchor(Corner::TOP)
                         .At(0, -90);
    const auto back = Panel(teacher, Theme::PAPER, Shape::RoundLarge).Size(620, 130).Anchor(Corner::TOP).At(0, -205);
    teacher->discriptionBack = back;
    // The insets leave 564 by 106 of the 620 by 130 panel for the text.
    teacher->discription = Label(back, Theme::BODY).Stretch(28, 12, 28, 12);

    const auto next = PrimaryButton(teacher, "NextStep", "").Anchor(Corner::BOTTOM).At(0, 120);
    teacher->button = next.Calls(*teacher, &TeacherController::NextStep);
    teacher->buttonText = next.Inner<Text>();
}

void BuildPointer(NodeOf<TeacherController> teacher) {
    // A fraction of the picture's size, from its lower left corner. As the pivot it makes the
    // picture's position the point that the finger touches. The pivot is set once, so the other
    // pointer sprites need their fingertip at the same fraction.
    constexpr Vec2 FINGERTIP{0.44f, 0.78f};
    teacher->pointer = Picture(teacher, "Library/Pointer/one").Pivot(FINGERTIP).Sorted(POINTER_DEPTH);
    teacher->pointerOne = Art("Library/Pointer/one");
    teacher->pointerOneDown = Art("Library/Pointer/one_down");
    teacher->pointerTwo = Art("Library/Pointer/two");
    teacher->pointerZoomReady = Art("Library/Pointer/zoom_ready");
    teacher->pointerZoomOut = Art("Library/Pointer/zoom_out");
    teacher->pointerZoomIn = Art("Library/Pointer/zoom_in");
}

} // namespace

Ref<ZefUtil::UI::DimmedManager> BuildDimmer(Node canvas) {
    const auto dimmer = ScreenRoot<ZefUtil::UI::DimmedManager>(canvas, Depth::BLOCKER);
    // Just the fill is hidden; the dimmer's own object stays active. The message is a child of the
    // fill and so appears and disappears with it.
    const auto dim = Fill(dimmer, Colors::CLEAR).Stretch().Solid().Hidden();
    dimmer->image = dim;
    dimmer->message = Label(dim, Theme::HEADING).Tint(Colors::WHITE).Size(620, 200);
    return dimmer;
}

Ref<TeacherController> BuildTeacher(Node canvas) {
    // Here the root itself is hidden, and with it all that is added below.
    const auto teacher = ScreenRoot<TeacherController>(canvas, Depth::TUTORIAL).Hidden();
    teacher->touchModule = teacher.Add<TouchNotifier>();
    BuildDim(teacher);
    for (int i = 0; i < LINE_COUNT; ++i) {
        teacher->dottedLines.push_back(DottedLine(teacher));
    }
    BuildTexts(teacher);
    BuildPointer(teacher);
    return teacher;
}

} // namespace Kelmo
