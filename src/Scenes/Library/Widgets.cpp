/*
 * Assembles display widgets from pictures, rows and labels, and hands each controller the nodes it
 * works on. Each builder returns the node with its controller, so the caller can still place it or
 * change its fields.
 */
#include "Scenes/Library/Widgets.h"

#include "Scenes/Kit/Buttons.h"

#include <fmt/format.h>

namespace Kelmo {
namespace {

// Builds one figure from the art whose file names start with `name`, such as
// "Library/Developers/wenpak_body". The name is copied into `Make`, not moved, because `part`
// still reads it for every piece.
template <class Figure>
NodeOf<Figure> DeveloperNamed(Node parent, std::string name) {
    const auto figure = Make<Figure>(parent, name);
    const auto part = [&](std::string_view piece) {
        return Picture(figure, fmt::format("Library/Developers/{}_{}", name, piece));
    };
    // Each hand turns about this point near the top of its picture, not about its middle. Both
    // hands use the same art, 42 units to either side.
    constexpr Vec2 SHOULDER{0.5f, 0.84f};
    figure->body = part("body").At(0, 58);
    figure->head = {part("face").At(0, 148), part("hair").At(0, 148)};
    figure->leftHand = part("hand").Pivot(SHOULDER).At(-42, 92);
    figure->rightHand = part("hand").Pivot(SHOULDER).At(42, 92);
    return figure;
}

} // namespace

// The wings stand first and last in the row, so the order of the calls matters: three stars give
// wing, star, star, star, wing. Both wings go to `perfactObjects`, the stars to `gradeObjects`. A
// count of zero leaves that list empty.
NodeOf<GradeController> GradeDisplay(Node parent, int gradeCount, int lifeCount) {
    constexpr float MARK_SIZE = 56;
    const auto display = Make<GradeController>(parent, "Grade");
    const Node grades = Row(display, 2).At(0, 22);
    const Node lives = Row(display, 4).At(0, -30);
    display->perfactObjects.push_back(Icon(grades, "wing", MARK_SIZE));
    for (int i = 0; i < gradeCount; ++i) {
        display->gradeObjects.push_back(Icon(grades, "star", MARK_SIZE));
    }
    // The same wing, mirrored by a negative width scale.
    display->perfactObjects.push_back(Icon(grades, "wing", MARK_SIZE).Scale(-1, 1));
    for (int i = 0; i < lifeCount; ++i) {
        display->gradeLifeObjects.push_back(Glyph(lives, "heart", 36).Tint(Theme::CORAL));
    }
    return display;
}

NodeOf<NumberChange> Stepper(Node parent, int min, int max, int gap) {
    constexpr Vec2 SIZE{300, 72};
    const auto stepper = Make<NumberChange>(parent, "Stepper").Size(SIZE);
    stepper->minValue = min;
    stepper->maxValue = max;
    stepper->gapValue = gap;
    stepper->Value.SetAsInt(min);
    Panel(stepper, Theme::PAPER).Stretch(6);
    // The buttons are squares of 72 at both ends, which leaves 300 - 144 = 156 for the number.
    stepper->valueText = Label(stepper, Theme::HEADING).Width(SIZE.x - 2 * SIZE.y);
    GlyphButton(stepper, Face::Teal, "Sub", "minus", SIZE.y)
        .Anchor(Corner::LEFT)
        .At(SIZE.y / 2, 0)
        .Repeatable()
        .Calls(*stepper, &NumberChange::Sub);
    GlyphButton(stepper, Face::Teal, "Add", "plus", SIZE.y)
        .Anchor(Corner::RIGHT)
        .At(-SIZE.y / 2, 0)
        .Repeatable()
        .Calls(*stepper, &NumberChange::Add);
    return stepper;
}

NodeOf<CircleLoading> Spinner(Node parent, Color color) {
    return Picture(parent, "Library/spinner").Tint(color).Add<CircleLoading>();
}

NodeOf<SpriteText> SpriteNumber(Node parent, std::string text, Color color) {
    auto& number = Row(parent, 0).Named("SpriteNumber").Add<SpriteText>();
    number.fontAtlas = {"Sprites/Library/Digits"};
    number.text = std::move(text);
    number.color = color;
    // Called last, when atlas, text and colour are all in place.
    number.Validate();
    return number;
}

NodeOf<Sorvid::Developer::DeveloperController> Developers(Node parent) {
    using namespace Sorvid::Developer;
    const auto pair = Make<DeveloperController>(parent, "Developers");
    pair->wenpak = DeveloperNamed<WenpakController>(pair, "wenpak").At(-100, 0);
    pair->marlet = DeveloperNamed<MarletController>(pair, "marlet").At(100, 0);
    return pair;
}

} // namespace Kelmo
