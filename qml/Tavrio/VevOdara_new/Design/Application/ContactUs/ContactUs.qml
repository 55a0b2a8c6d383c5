import QtQuick 2.12
import VNQML 1.0
import Navigation 1.0

// The after-sales contact.
ListFrame {
    objectName: "contactPage"

    // The factory's service address.
    readonly property string serviceMail: "service@tavrio-press.com"

    title: qsTr("售后")
    backUrl: Routes.applicationFrame

    Rectangle {
        x: (parent.width - width) / 2
        y: 15 * dShowRatio_Min - 10 * dShowRatio_H
        width: 770 * dShowRatio_W
        height: parent.height - y - 15 * dShowRatio_Min
        radius: 2 * dShowRatio_Min
        color: Theme.boxFill
        VText {
            objectName: "contactText"
            anchors.fill: parent
            anchors.margins: 20 * dShowRatio_Min
            tag: ""
            tag_width: 0
            value_color: Theme.text
            text_size: 25 * dShowRatio_Min
            // The last word of a Chinese sentence ("帮助。") is joined so that it never breaks
            // across the lines; other languages end otherwise and are left as they are.
            value: (qsTr("请立即联系离您最近的授权经销商，或者发送电子邮件至") + " " + serviceMail + " " + qsTr("与我们联系，以获取进一步的帮助。")).replace(/(\S)(\S)。$/, "$1\u2060$2。")
        }
    }
}
