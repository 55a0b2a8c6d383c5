import QtQuick 2.12
import VNQML 1.0

// The function keyboard: a small pop-up text keyboard for a named value (funcKeyBoardName,
// funcKeyBoardValue of m_para). Confirm stores the text in funcKeyBoardValue.
Rectangle {
    id: root

    color: Theme.keyboardFill
    radius: 10
    border.width: 2
    border.color: Theme.accent

    function select_all() {
        field.text = m_para.funcKeyBoardValue;
        field.selectAll();
    }

    MouseArea {
        anchors.fill: parent
    }

    Text {
        x: 10
        y: 8
        width: parent.width - 70
        height: 40
        text: m_para.funcKeyBoardName
        color: Theme.text
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        font.family: localFont.name
        font.pixelSize: 22
    }
    Rectangle {
        anchors.right: parent.right
        anchors.rightMargin: 10
        y: 8
        width: 40
        height: 40
        radius: 6
        color: closeArea.pressed ? Theme.dangerPressed : Theme.danger
        Text {
            anchors.centerIn: parent
            text: "×"
            color: Theme.text
            font.pixelSize: 28
        }
        MouseArea {
            id: closeArea
            anchors.fill: parent
            onClicked: m_para.isShowFuncKeyBoard = false
        }
    }
    Rectangle {
        x: 10
        y: 56
        width: parent.width - 20
        height: 50
        radius: 5
        color: Theme.boxFill
        border.color: Theme.accent
        clip: true
        TextInput {
            id: field
            anchors.fill: parent
            anchors.margins: 6
            horizontalAlignment: TextInput.AlignHCenter
            verticalAlignment: TextInput.AlignVCenter
            color: Theme.text
            activeFocusOnPress: false
            persistentSelection: true
            cursorVisible: root.visible
            selectionColor: Theme.selection
            font.family: localFont.name
            font.pixelSize: 22
        }
    }
    KeyGrid {
        x: 0
        y: 106
        width: parent.width
        height: parent.height - y - 4
        field: field
        onConfirm: {
            m_para.funcKeyBoardValue = field.text;
            m_para.isShowFuncKeyBoard = false;
        }
    }
}
