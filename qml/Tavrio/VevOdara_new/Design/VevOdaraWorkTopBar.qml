import QtQuick 2.12
import "workmaterial.js" as M
import VNQML 1.0

// The status bar of the work screen: clock, ambient temperature and humidity in one box, the
// pressure level in another. While the controller does not answer, the values show "--" and a
// sign takes the clock's place.
Item {
    id: root
    objectName: "workTopBarPage"

    readonly property real sw: dShowRatio_W
    readonly property real sh: dShowRatio_H
    readonly property real sm: dShowRatio_Min
    property bool noAnswer: false
    property string ambientText: "0" + M.unitSign(M.toInt(M.para("m_nCurTemeratureUnit", "0"), 0) === 0 ? 0 : 1)
    property string humidityText: "0%"
    property string pressureText: "0"

    Component.onCompleted: clock.text = M.clockText()

    Timer {
        interval: 10000
        running: true
        repeat: true
        onTriggered: clock.text = M.clockText()
    }

    Connections {
        target: cpp_signal
        onUpdate_vevodara_ambienttemp: root.ambientText = M.ambientText(dtemp, M.toInt(M.para("m_nCurTemeratureUnit", "0"), 0) === 0 ? 0 : 1)
        onUpdate_vevodara_humidity: root.humidityText = M.humidityText(dhuidity)
        onUpdate_vevodara_press: root.pressureText = M.pressureLevel(dpress)
        onUpdate_vevodara_noanswer: root.noAnswer = bNoAnswer
    }

    Rectangle {
        id: statusBox
        x: 15 * sw
        y: 15 * sh
        width: 570 * sw
        height: 62 * sh
        radius: 8 * sm
        color: Theme.boxFill
        border.color: Theme.accent
        border.width: 2 * sw

        Row {
            anchors.fill: parent
            anchors.leftMargin: 8 * sw
            spacing: 10 * sw

            Text {
                id: clock
                objectName: "workClock"
                visible: !root.noAnswer
                width: 260 * sw
                height: parent.height
                verticalAlignment: Text.AlignVCenter
                color: Theme.text
                font.family: localFont.name
                font.pixelSize: Theme.workStatusSize * sm
            }
            Text {
                objectName: "workNoAnswer"
                visible: root.noAnswer
                width: 260 * sw
                height: parent.height
                verticalAlignment: Text.AlignVCenter
                // Laid out only while shown.
                text: visible ? "\u26a0 " + qsTr("控制器无响应") : ""
                color: Theme.alarm
                // Longer languages shrink to fit beside the values.
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 14 * sm
                font.family: localFont.name
                // Bold only while shown: a hidden bold text would still prepare its font.
                font.bold: visible
                font.pixelSize: Theme.workStatusSize * sm
            }
            Text {
                id: ambient
                objectName: "workAmbient"
                visible: M.para("m_nEnableTempl", "1") !== "0"
                width: 130 * sw
                height: parent.height
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: root.noAnswer ? "--" : root.ambientText
                color: Theme.text
                font.family: localFont.name
                font.pixelSize: Theme.workStatusSize * sm
            }
            Item {
                visible: M.para("m_nEnableHumidy", "1") !== "0"
                width: 150 * sw
                height: parent.height
                Image {
                    x: 0
                    anchors.verticalCenter: parent.verticalCenter
                    width: 28 * sw
                    height: 35 * sh
                    source: "qrc:/VevOdara_new/Image/湿度.png"
                    // Decoded at the size shown, not at the picture's 96 × 96.
                    sourceSize.width: width
                    sourceSize.height: height
                    fillMode: Image.PreserveAspectFit
                }
                Text {
                    id: humidity
                    objectName: "workHumidity"
                    x: 36 * sw
                    height: parent.height
                    verticalAlignment: Text.AlignVCenter
                    text: root.noAnswer ? "--" : root.humidityText
                    color: Theme.text
                    font.family: localFont.name
                    font.pixelSize: Theme.workStatusSize * sm
                }
            }
        }
    }

    // Whether the shop view's broker has the press: shown only while the panel publishes to one.
    Rectangle {
        objectName: "workShopSign"
        readonly property bool publishing: typeof cpp_shop !== "undefined" && cpp_shop.enabled
        visible: publishing
        x: 587 * sw
        anchors.verticalCenter: statusBox.verticalCenter
        width: 11 * sm
        height: width
        radius: width / 2
        color: publishing && cpp_shop.connected ? Theme.go : Theme.alarm
    }

    Rectangle {
        x: 600 * sw
        y: 15 * sh
        width: 185 * sw
        height: 62 * sh
        radius: 8 * sm
        color: Theme.boxFill
        border.color: Theme.accent
        border.width: 2 * sw
        Text {
            x: 16 * sw
            height: parent.height
            verticalAlignment: Text.AlignVCenter
            text: qsTr("压力")
            color: Theme.textSoft
            font.family: localFont.name
            font.pixelSize: Theme.workStatusSize * sm
        }
        Text {
            id: pressure
            objectName: "workPressure"
            anchors.right: parent.right
            anchors.rightMargin: 20 * sw
            height: parent.height
            verticalAlignment: Text.AlignVCenter
            text: root.noAnswer ? "--" : root.pressureText
            color: Theme.text
            font.family: localFont.name
            font.bold: true
            font.pixelSize: Theme.workValueSize * sm
        }
    }
}
