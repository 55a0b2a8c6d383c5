import QtQuick 2.12
import ".."

// A tab of VTabBar: pressing it makes it the bar's current tab, then emits click.
Rectangle {
    id: root

    property int index: 0
    property bool checked: false
    property string btn_text: ""
    property color checked_color: Theme.clear
    property color uncheckde_color: Theme.neutral
    property color check_text_color: Theme.textDark
    property color text_color: Theme.textDark
    property real text_size: 16 * Theme.scaleW

    signal click

    implicitWidth: 100 * Theme.scaleW
    implicitHeight: 30 * Theme.scaleH
    color: checked ? checked_color : uncheckde_color

    Text {
        anchors.centerIn: parent
        text: root.btn_text
        color: root.checked ? root.check_text_color : root.text_color
        font.family: Theme.fontFamily
        font.pointSize: Math.max(1, 12 * Theme.scaleMin)
    }
    MouseArea {
        anchors.fill: parent
        onPressed: {
            if (root.parent && root.parent.currentIndex !== undefined)
                root.parent.currentIndex = root.index;
            root.click();
        }
    }
}
