import QtQuick 2.12
import VNQML 1.0

// Pieces per day as bars, oldest on the left: today's bar in the highlight colour, the highest
// bar labelled with its count, every fifth day and today named under the axis.
Item {
    id: root

    // [{key, day, count, today}], as production.js lastDays() gives them.
    property var days: []
    readonly property int maximum: {
        var max = 0;
        for (var i = 0; i < days.length; ++i)
            max = Math.max(max, days[i].count);
        return max;
    }
    readonly property real labelSize: 16 * dShowRatio_Min
    readonly property real axisHeight: 28 * dShowRatio_H
    readonly property real topRoom: 30 * dShowRatio_H
    readonly property real slot: days.length > 0 ? width / days.length : width

    Rectangle {
        id: axis
        x: 0
        y: root.height - root.axisHeight
        width: root.width
        height: 2 * dShowRatio_H
        color: Theme.accent
    }

    Repeater {
        model: root.days
        delegate: Item {
            objectName: "dayBar_" + index
            readonly property int count: modelData.count
            readonly property bool today: modelData.today
            readonly property bool highest: root.maximum > 0 && modelData.count === root.maximum
            x: index * root.slot
            width: root.slot
            height: root.height

            Rectangle {
                id: bar
                x: parent.width * 0.15
                width: parent.width * 0.7
                height: root.maximum > 0
                        ? Math.max(modelData.count > 0 ? 2 : 0, (root.height - root.axisHeight - root.topRoom) * modelData.count / root.maximum)
                        : 0
                y: axis.y - height
                radius: 2 * dShowRatio_Min
                color: modelData.today ? Theme.current : Theme.accentSky
            }
            Text {
                // The highest day's count; only the first of equal highest days carries it.
                visible: parent.highest && root.firstHighest() === index
                anchors.horizontalCenter: bar.horizontalCenter
                y: bar.y - height - 2 * dShowRatio_H
                text: modelData.count
                color: Theme.text
                font.family: localFont.name
                font.pixelSize: root.labelSize
                font.bold: true
            }
            Text {
                visible: modelData.today || (root.days.length - 1 - index) % 5 === 0
                anchors.horizontalCenter: bar.horizontalCenter
                y: axis.y + 4 * dShowRatio_H
                text: modelData.day
                color: modelData.today ? Theme.current : Theme.textSoft
                font.family: localFont.name
                font.pixelSize: root.labelSize
            }
        }
    }

    function firstHighest() {
        for (var i = 0; i < days.length; ++i) {
            if (days[i].count === maximum)
                return i;
        }
        return -1;
    }
}
