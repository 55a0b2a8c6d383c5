import QtQuick 2.12
import VNQML 1.0

// The pieces of each name as horizontal bars, largest first; an entry without a name is the
// sum of all the names after the first eight.
Rectangle {
    id: root

    property string caption: ""
    property string rowPrefix: "share"
    // [{name, pieces}]
    property var shares: []
    readonly property int largest: {
        var max = 0;
        for (var i = 0; i < shares.length; ++i)
            max = Math.max(max, shares[i].pieces);
        return max;
    }
    readonly property real rowHeight: 31 * dShowRatio_H
    readonly property real textSize: 18 * dShowRatio_Min

    radius: 5 * dShowRatio_Min
    color: Theme.boxFill
    border.color: Theme.accent
    border.width: 2 * dShowRatio_W

    Text {
        id: title
        x: 10 * dShowRatio_W
        y: 4 * dShowRatio_H
        width: root.width - 20 * dShowRatio_W
        height: 30 * dShowRatio_H
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        text: root.caption
        color: Theme.textSoft
        font.family: localFont.name
        font.pixelSize: 20 * dShowRatio_Min
    }

    Text {
        visible: root.shares.length === 0
        anchors.centerIn: parent
        text: qsTr("暂无记录")
        color: Theme.textMuted
        font.family: localFont.name
        font.pixelSize: root.textSize
    }

    Column {
        x: 10 * dShowRatio_W
        y: title.y + title.height + 2 * dShowRatio_H
        width: root.width - 20 * dShowRatio_W
        Repeater {
            model: root.shares
            delegate: Item {
                objectName: root.rowPrefix + "_" + index
                readonly property string name: modelData.name
                readonly property int pieces: modelData.pieces
                width: parent.width
                height: root.rowHeight
                Text {
                    id: label
                    width: parent.width * 0.42
                    height: parent.height
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                    text: modelData.name === "" ? qsTr("其他") : modelData.name
                    color: Theme.text
                    font.family: localFont.name
                    font.pixelSize: root.textSize
                }
                Rectangle {
                    id: track
                    x: label.width + 6 * dShowRatio_W
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - x - count.width - 6 * dShowRatio_W
                    height: parent.height * 0.5
                    radius: 2 * dShowRatio_Min
                    color: Theme.rateTrack
                    Rectangle {
                        width: root.largest > 0 ? parent.width * modelData.pieces / root.largest : 0
                        height: parent.height
                        radius: parent.radius
                        color: modelData.name === "" ? Theme.textMuted : Theme.accentSky
                    }
                }
                Text {
                    id: count
                    anchors.right: parent.right
                    width: 60 * dShowRatio_W
                    height: parent.height
                    horizontalAlignment: Text.AlignRight
                    verticalAlignment: Text.AlignVCenter
                    text: modelData.pieces
                    color: Theme.text
                    font.family: localFont.name
                    font.pixelSize: root.textSize
                }
            }
        }
    }
}
