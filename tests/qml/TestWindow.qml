import QtQuick 2.12

// The window as the components under test see it: 800 × 480 at scale 1, with the panel's font.
// The components look these names up on the test file's root item.
Item {
    readonly property alias localFont: fontLoader
    property real dShowRatio_W: 1
    property real dShowRatio_H: 1
    property real dShowRatio_Min: 1

    width: 800
    height: 480

    FontLoader {
        id: fontLoader
        source: "qrc:/Fonts/SourceHanSansCN-Regular.ttf"
    }
}
