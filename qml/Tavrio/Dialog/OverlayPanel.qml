import QtQuick 2.12
import VNQML 1.0

// The framed panel of the error and emergency-stop overlays: opaque under its frame, so the
// work screen does not show through the text. Its children lie on the frame.
Rectangle {
    color: Theme.boxFill

    Image {
        anchors.fill: parent
        source: "qrc:/VevOdara_new/Image/大按钮底框.png"
    }
}
