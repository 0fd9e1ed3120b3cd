// The icons every program carries, and the file each is drawn into and packed from.
// The build reads the file names from here.
#pragma once

namespace marrowby {

enum class IconId { Rummy, Layout, Pairs, Launcher, DoorClosed, DoorOpen };

constexpr const char* IconFiles[] = {
    "icon_rummy.png",    "icon_layout.png",     "icon_pairs.png",
    "icon_launcher.png", "icon_doorclosed.png", "icon_dooropen.png",
};

} // namespace marrowby
