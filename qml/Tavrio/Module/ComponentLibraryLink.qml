import QtQuick 2.12
import VNQML 1.0

// Connects the component library to this program: the window's scale and font, the parameter
// store and its refresh, the key click, the keypad, and the pages its frames return to. The
// library itself knows none of the program's objects.
QtObject {
    id: link

    property real scaleW: 1
    property real scaleH: 1
    property real scaleMin: 1
    property string fontFamily: ""

    property list<QtObject> bindings: [
        Binding {
            target: Theme
            property: "scaleW"
            value: link.scaleW
        },
        Binding {
            target: Theme
            property: "scaleH"
            value: link.scaleH
        },
        Binding {
            target: Theme
            property: "scaleMin"
            value: link.scaleMin
        },
        Binding {
            target: Theme
            property: "fontFamily"
            value: link.fontFamily
        },
        Binding {
            target: Host
            property: "keypadEnabled"
            value: m_para.enableShowMoveKeyBoard
        },
        Connections {
            target: cpp_signal
            onQml_fresh_parameter: Host.refresh()
        },
        Connections {
            target: Host
            // The system-service module turns "on" into a short beeper pulse when button
            // beeping is enabled.
            onKeyClick: send_cmd("tavrio", down ? "Qml##Bee##1" : "Qml##Bee##0")
            onKeypadWanted: {
                m_para.targetInput = input;
                m_para.targetIsPasswd = password;
                m_para.isShowMoveKeyBoard = true;
                m_para.open_keyboard();
                m_para.targetName = name;
                m_para.targetInputId = inputId;
            }
            onPageWanted: show_qml(address, m_root)
            onWritten: {
                if (name === "m_dJogStepLen" || name === "m_dJogStepSpeed")
                    send_cmd("GtsGlueMotion", "updataParam");
            }
        }
    ]

    Component.onCompleted: Host.store = cpp_para
}
