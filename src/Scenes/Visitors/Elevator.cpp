/*
 * Builds the screen on which a drawn visitor arrives by elevator. The lobby is laid first, then
 * the elevator with its cabin, doors and visitor, and last the buttons, so that each lies in front
 * of the one before. The popup receives the moving parts and the two layers, inside and outside
 * the cabin, between which a visitor can pass. The sill is the common ground line for all of it.
 */
#include "Scenes/Visitors/Elevator.h"

#include "Engine/UI/RectMask.h"
#include "Scenes/Kit/Screens.h"
#include "Scenes/Visitors/DrawButton.h"
#include "Scripts/UI/Visitors/VisitorGachaPopup.h"
#include "Scripts/Util/SoundManager.h"

namespace Kelmo {
namespace {

/// The height of the elevator's sill, where the wall meets the floor.
constexpr float SILL = -110;
// Twice the scale used on the collection's cards.
constexpr float GUEST_SCALE = 2 * Theme::FIGURE_SCALE;

/// The goods bar stays in view, shaded and out of reach, so that the player sees what a draw costs.
void AddLobby(VisitorGachaPopup& popup, Node screen) {
    // The wall below covers this shade except over the goods bar, so only the bar looks dimmed.
    Fill(screen, Theme::INK.WithAlpha(0.4f)).Stretch().Solid();
    const auto wall = Fill(screen).Named("Wallpaper").Stretch(0, Theme::GOODS_BAR_HEIGHT, 0, 0);
    wall->sprite = Art("Elevator/wallpaper");
    wall->type = ImageType::Tiled;
    popup.wallPaper = wall;

    // Drawn from the top down, each band covering the lower part of the last: a rail from 60 to
    // 50, and a skirting of 16 that ends at the sill.
    Band(screen, SILL + 170, Theme::PAPER);
    Band(screen, SILL + 160, Theme::SAND);
    Band(screen, SILL + 16, Color::Hex(0x7a4a2c));
    Band(screen, SILL, Theme::WOOD);
    Picture(screen, "Elevator/runner").Pivot(Corner::TOP).At(0, SILL);
    for (const float x : {-292.0f, 292.0f}) {
        // Set 30 below the sill, so the plants stand on the floor in front of the wall.
        Picture(screen, "Elevator/plant").Pivot(Corner::BOTTOM).At(x, SILL - 30);
    }
}

void AddElevator(VisitorGachaPopup& popup, Node screen) {
    const Node elevator = Group(screen, "Elevator").At(0, SILL);
    const Node cabin = Picture(elevator, "Elevator/cabin").Pivot(Corner::BOTTOM);
    // Clips the cabin's children, so a door that slides past the cabin's edge disappears instead
    // of crossing the wall.
    cabin.Add<RectMask>();
    // Made before the doors, so that closed doors cover the visitor.
    const Node inside = Group(cabin, "Inside").Anchor(Corner::BOTTOM);
    popup.leftDoor = Picture(cabin, "Elevator/door").Anchor(Corner::BOTTOM).Pivot(Corner::BOTTOM_LEFT);
    // One door picture serves both sides. It is mirrored about its left edge, which is its pivot,
    // so the two doors extend in opposite directions from the cabin's middle.
    popup.rightDoor = Picture(cabin, "Elevator/door").Anchor(Corner::BOTTOM).Pivot(Corner::BOTTOM_LEFT).Scale(-1, 1);
    // Moves the frame behind the cabin, although it is made later.
    Picture(elevator, "Elevator/frame").Pivot(Corner::BOTTOM).Object().SetSiblingIndex(0);

    popup.ev = elevator;
    popup.inEvLayer = inside;
    // Lies at the same point as the inner layer but outside the mask and in front of the elevator.
    // A visitor moved here keeps its place and is no longer clipped.
    popup.outEvLayer = Group(screen, "Outside").At(0, SILL);
    popup.resultImage = Fill(inside).Named("Visitor").Pivot(Corner::BOTTOM);
    popup.resultImage->spriteScale = GUEST_SCALE;
}

} // namespace

void BuildVisitorDraw(Node canvas, SoundManager& soundManager) {
    const auto screen = ScreenRoot<VisitorGachaPopup>(canvas, Depth::OVERLAY);
    VisitorGachaPopup& popup = *screen;
    popup.soundManager = soundManager;
    AddLobby(popup, screen);
    AddElevator(popup, screen);

    const DrawButtonParts again = DrawButton(screen, Face::Gold, "Gacha", "draw_again");
    popup.gachaButton = again.button.At(0, -385).Calls(popup, &VisitorGachaPopup::Gacha);
    popup.priceIcon = again.icon;
    popup.priceText = again.price;
    popup.ticketBadge = again.tickets.disc;
    popup.ticketCountText = again.tickets.count;
    popup.closeButton =
        TextButton(screen, Face::Paper, "Close", "draw_close").At(0, -520).Calls(popup, &VisitorGachaPopup::Close);
}

} // namespace Kelmo
