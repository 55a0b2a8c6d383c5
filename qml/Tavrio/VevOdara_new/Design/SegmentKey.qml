import QtQuick 2.12
import VNQML 1.0

// One countdown segment of the work screen: its number and time. A tap selects it, holding it
// for a second asks to delete it.
Rectangle {
    id: root

    property int number: 1
    property int seconds: 0
    property bool selected: false

    signal tapped
    signal held

    radius: 8 * dShowRatio_Min
    color: area.pressed ? Theme.accentBright : (selected ? Theme.segmentSelected : Theme.segmentKey)
    border.color: selected ? Theme.text : Theme.accent
    border.width: (selected ? 3 : 2) * dShowRatio_Min

    Column {
        anchors.centerIn: parent
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.number
            color: root.selected ? Theme.textOnLight : Theme.textSoft
            font.family: localFont.name
            font.bold: true
            font.pixelSize: 16 * dShowRatio_Min
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.seconds + "S"
            color: root.selected ? Theme.textOnLight : Theme.text
            font.family: localFont.name
            font.bold: true
            font.pixelSize: 20 * dShowRatio_Min
        }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        pressAndHoldInterval: 1000
        onPressed: cpp_tool.send_cmd("tavrio", "Qml##Bee##1")
        onReleased: cpp_tool.send_cmd("tavrio", "Qml##Bee##0")
        onCanceled: cpp_tool.send_cmd("tavrio", "Qml##Bee##0")
        onClicked: root.tapped()
        onPressAndHold: root.held()
    }
}
