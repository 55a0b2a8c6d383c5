import QtQuick 2.12
import Navigation 1.0

// The two on-screen keyboards, centred in the window and built the first time they are wanted,
// not at start; they are named by address so that even their documents are read only then.
// Each selects its whole text whenever it is shown or hidden.
Item {
    Loader {
        id: keyBoardLoader
        anchors.centerIn: parent
        width: m_para.keyboard_width
        height: m_para.keyboard_height
        visible: m_para.isShowMoveKeyBoard && m_para.enableShowMoveKeyBoard
        active: false
        onVisibleChanged: if (visible) active = true
        source: Routes.numericKeypad
        onLoaded: {
            item.objectName = "keyBoard";
            item.select_all();
        }
        Connections {
            target: keyBoardLoader.item
            ignoreUnknownSignals: true
            onVisibleChanged: keyBoardLoader.item.select_all()
        }
    }

    Loader {
        id: funckeyBoardLoader
        anchors.centerIn: parent
        width: m_para.keyboard_width
        height: m_para.keyboard_height
        visible: m_para.isShowFuncKeyBoard
        active: false
        onVisibleChanged: if (visible) active = true
        source: Routes.functionKeyboard
        onLoaded: {
            item.objectName = "funckeyBoard";
            item.select_all();
        }
        Connections {
            target: funckeyBoardLoader.item
            ignoreUnknownSignals: true
            onVisibleChanged: funckeyBoardLoader.item.select_all()
        }
    }
}
