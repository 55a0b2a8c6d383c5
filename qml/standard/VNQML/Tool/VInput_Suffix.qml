import QtQuick 2.12
import "inputfilter.js" as InputFilter
import ".."

// A labelled, parameter-bound numeric field with a unit suffix. Taking the focus hands the input
// to the numeric keypad of the main window, which writes the confirmed text back.
Item {
    id: root

    property string para_name: ""
    property string para_table: "General"
    property string tag: qsTr("参数名称")
    property string suffix: qsTr("后缀")
    property real tag_width: width * 0.35 * Theme.scaleMin
    property real tfontsize: 12 * Theme.scaleMin
    property int showMode: TextInput.Normal
    property string targetInputId: "0"
    property bool isEditing: false
    property int enable_input_lmt: 2
    property int enable_value_lmt: 0
    property real max_value_lmt: 99999
    property real min_value_lmt: 0
    property alias textInput: input

    signal edit_finished
    signal text_changed

    implicitWidth: 200 * Theme.scaleW
    implicitHeight: 28 * Theme.scaleH

    function fresh_data() {
        if (para_name !== "")
            input.text = Host.read(para_name, "0");
    }

    Component.onCompleted: fresh_data()

    Connections {
        target: Host
        onRefresh: root.fresh_data()
    }

    Text {
        id: tagText
        width: root.tag_width
        height: parent.height
        text: root.tag
        horizontalAlignment: Text.AlignRight
        verticalAlignment: Text.AlignVCenter
        // A caption too long for its room shrinks, and wraps onto a second line if need be,
        // rather than losing its beginning.
        wrapMode: Text.WordWrap
        fontSizeMode: Text.Fit
        minimumPointSize: Math.max(1, Math.min(7, root.tfontsize))
        color: Theme.textDark
        font.family: Theme.fontFamily
        font.pointSize: Math.max(1, root.tfontsize)
    }

    Rectangle {
        id: box
        x: tagText.width + 5 * Theme.scaleW
        width: Math.max(0, root.width - tagText.width - suffixText.width - 10 * Theme.scaleW)
        height: parent.height
        border.width: 1 * Theme.scaleW
        border.color: input.activeFocus ? Theme.accent : Theme.inputBorder
        color: Theme.inputFill
        clip: true

        TextInput {
            id: input
            anchors.fill: parent
            anchors.leftMargin: 4
            anchors.rightMargin: 4
            horizontalAlignment: TextInput.AlignHCenter
            verticalAlignment: TextInput.AlignVCenter
            color: Theme.textDark
            selectByMouse: true
            selectionColor: Theme.selection
            echoMode: root.showMode
            font.family: Theme.fontFamily
            font.pointSize: Math.max(1, root.tfontsize)

            onActiveFocusChanged: {
                root.isEditing = true;
                // A code typed here is echoed as dots on the keypad as well.
                if (activeFocus && Host.keypadEnabled)
                    Host.keypadWanted(input, root.tag, root.showMode === TextInput.Password, root.targetInputId);
            }
            onEditingFinished: {
                focus = false;
                root.edit_finished();
            }
            onTextChanged: {
                if (root.enable_input_lmt !== 0) {
                    var filtered = InputFilter.filter(text, root.enable_input_lmt, false);
                    if (root.enable_value_lmt !== 0)
                        filtered = InputFilter.clamp(filtered, root.min_value_lmt, root.max_value_lmt);
                    if (filtered !== text) {
                        text = filtered; // the nested change stores and reports
                        return;
                    }
                }
                if (root.para_name !== "" && root.isEditing)
                    Host.write(root.para_name, text);
                root.text_changed();
            }
        }
    }

    Text {
        id: suffixText
        x: box.x + box.width + 5 * Theme.scaleW
        width: root.width * 0.2
        height: parent.height
        text: root.suffix
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        color: Theme.textDark
        font.family: Theme.fontFamily
        font.pointSize: Math.max(1, root.tfontsize)
    }
}
