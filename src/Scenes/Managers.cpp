/*
 * Creates the four managers that the screens of a scene share and returns references to them.
 * Three are placed under the scene's root; the blocker needs the canvas, as it covers the screen.
 * `BuildManagers` fills the struct in the order of its members, and the objects themselves belong
 * to the scene, so the references hold no longer than it does.
 */
#include "Scenes/Managers.h"

#include "Engine/Scene/AudioSource.h"
#include "Scenes/Kit/Screens.h"

namespace Kelmo {
namespace {

constexpr float MUSIC_VOLUME = 0.45f;

// Fills the icon fields from art paths. `LevelMark` and `CheckBoxOff` copy fields set earlier in
// this function, so they must stay below those lines.
ResourceManager& BuildResources(Node root) {
    ResourceManager& resources = *Make<ResourceManager>(root, "ResourceManager");
    resources.IconStar = Art("Icons/star");
    resources.IconCrown = Art("Icons/crown");
    resources.IconGold = Art("Icons/gold");
    resources.IconDia = Art("Icons/dia");
    resources.IconWing = Art("Icons/wing");
    resources.IconAds = Art("Icons/ads");
    resources.IconPlay = Art("Icons/play");
    resources.IconLock = Art("Icons/lock");
    resources.IconVIP = Art("Icons/vip");
    resources.IconNormalGachaTicket = Art("Icons/ticket");
    resources.IconVIPGachaTicket = Art("Icons/ticket_vip");
    resources.LevelMark = {resources.IconStar, resources.IconCrown};
    resources.DiaSprites = ArtSeries("SparklingDia");
    // The box that stands for gems to be earned, and the tick once they are.
    resources.CheckBoxOff = resources.IconDia;
    resources.CheckBoxOn = Art("Icons/check");
    return resources;
}

// One name serves for both the object and its clip: "clear" plays "Sounds/clear".
NodeOf<AudioSource> Sound(Node parent, const std::string& name) {
    const auto source = Make<AudioSource>(parent, name);
    source->clip = "Sounds/" + name;
    return source;
}

SoundManager& BuildSounds(Node root) {
    const auto sound = Make<SoundManager>(root, "SoundManager");
    sound->getPieceSound = Sound(sound, "get_piece");
    sound->putPieceSound = Sound(sound, "put_piece");
    sound->clearSound = Sound(sound, "clear");
    sound->wrongSound = Sound(sound, "wrong");
    sound->bgm = Sound(sound, "music");
    // The music is the one source that loops, is marked as music and has its volume set here.
    sound->bgm->loops = true;
    sound->bgm->isMusic = true;
    sound->bgm->volume = MUSIC_VOLUME;
    return *sound;
}

DimmedManager& BuildBlocker(Node canvas) {
    const auto blocker = ScreenRoot<DimmedManager>(canvas, Depth::BLOCKER);
    blocker->image = Fill(blocker, Colors::CLEAR).Stretch().Solid();
    // The image is disabled but its object stays active, so the blocker starts without covering
    // the screen. The message is a sibling of the image and is not switched off with it; it starts
    // with no text.
    blocker->image->SetEnabled(false);
    blocker->message = Label(blocker, Theme::HEADING).Tint(Colors::WHITE).Width(600);
    return *blocker;
}

} // namespace

Managers BuildManagers(Node root, Node canvas) {
    return {*Make<TranslateManager>(root, "TranslateManager"), BuildResources(root), BuildSounds(root),
            BuildBlocker(canvas)};
}

} // namespace Kelmo
