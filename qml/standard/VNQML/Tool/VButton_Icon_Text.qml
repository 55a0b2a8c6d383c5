import QtQuick 2.12

// An icon with a caption: the tiles of the menus. Acts at press, without delay.
IconTextTileCore {
    fillsImage: false
}
