import QtQuick 2.12
import VNQML 1.0

// One row of the menu lists: a dark button filling its 780 × 80 cell.
Item {
    id: root

    property alias text: button.btn_text
    property alias button: button

    signal activated

    width: 780 * dShowRatio_W
    height: 80 * dShowRatio_H

    VButton_Text {
        id: button
        objectName: root.objectName + "Button"
        anchors.fill: parent
        anchors.margins: 5 * dShowRatio_Min
        radius: 2 * dShowRatio_Min
        bkcolor: "#000e33"
        border_color: "#000e33"
        tag_color: "white"
        font_pSize: 22 * dShowRatio_Min
        isUsebkColorAsEnterColor: true
        onRelease: root.activated()
    }
}
