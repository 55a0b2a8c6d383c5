import QtQuick 2.12
import "workmaterial.js" as M
import "workarea.js" as W
import "Application/message.js" as Box
import VNQML 1.0
import Navigation 1.0

// The work area: destination and actual temperature on the left, the countdown (one time or up
// to four timed segments) on the right. Its state lives in the parameters and the material file;
// the page is rebuilt each time it is shown. What loading, the keys and the signals do is
// workarea.js: each step reads the properties below and gives back those that change.
Item {
    id: root
    objectName: "workAreaPage"

    readonly property real sw: dShowRatio_W
    readonly property real sh: dShowRatio_H
    readonly property real sm: dShowRatio_Min

    property int curUnit: 0
    property bool bFirstOnTemper: false
    property int nNeedRunBee: 0
    property int nTempUp: 1
    property real dActTemp: 0
    property bool hasReading: false
    property int nRun: 0
    property real nTemperValue: 180
    property int nDestCount: 80
    property var nDestCountMulti: [80, 80, 80, 80]
    property int nSegmentCount: 2
    readonly property int maxSegments: M.ranges().maxSegments
    property int nCountDownID: 0
    property real temperatureRate: 10
    property real secondRate: 100
    property bool segmentMode: false

    readonly property string destText: M.shownDestination(nTemperValue, curUnit) + M.unitSign(curUnit)
    property string actualText: "--"
    property string countdownText: ""

    readonly property string workScreenUrl: Routes.workFrame

    // Takes over the properties a step of workarea.js changed.
    function apply(changes) {
        for (var name in changes)
            root[name] = changes[name];
    }

    Component.onCompleted: apply(W.load(M))

    function openTemperaturePage() {
        apply(W.clearReached(M));
        show_qml(Routes.temperatureSet, m_root);
    }

    function openTimerPage() {
        W.chooseTimerSegment(root, M);
        show_qml(Routes.timerSet, m_root);
    }

    // Long press: deleting waits for the operator's confirmation and the module's answer.
    function askDeleteSegment(index) {
        var question = W.deleteQuestion(root, index);
        if (question !== null)
            Box.ask(qsTr("删除倒计时"), qsTr("删除第%1段预设时间?").arg(question.number), question.cmd, question.cmdTo);
    }

    // --- signals --------------------------------------------------------------------------

    Connections {
        target: cpp_signal
        onUpdate_cur_act_temperature: root.apply(W.actualTemperature(root, dTemperature, M))
        onUpdate_cur_act_heat_second: root.apply(W.heatSecond(root, nSecond))
        onUpdate_vevodara_workui: root.nRun = bRun ? 1 : 0
        onUpdate_print_stopwork: root.apply(W.stopped(root))
        onUpdate_vevodara_FirstOnTemper: root.apply(W.clearReached(M))
        onUpdate_vevodara_noanswer: root.apply(W.noAnswer(bNoAnswer))
    }

    Connections {
        target: typeof VevOdaraMotion !== "undefined" ? VevOdaraMotion : null
        onUpdate_runIndex: root.apply(W.runIndex(root, nIndex, M))
        onUpdate_delete_counter: root.apply(W.deleteSegment(root, nIndex, M))
    }

    // --- layout ---------------------------------------------------------------------------

    Rectangle {
        id: tempPanel
        objectName: "workTempPanel"
        x: 15 * sw
        y: 15 * sh
        width: 378 * sw
        height: Math.min(280 * sh, root.height - y)
        radius: 10 * sm
        color: Theme.boxFillTranslucent
        border.color: Theme.accent
        border.width: 2 * sm
        enabled: root.nRun === 0

        MouseArea {
            anchors.fill: parent
            onClicked: root.openTemperaturePage()
        }

        Rectangle {
            id: tempStrip
            objectName: "workTempStrip"
            x: 2 * sm
            y: 2 * sm
            width: parent.width - 4 * sm
            height: 62 * sh
            radius: 8 * sm
            color: stripArea.pressed ? Theme.stripFillPressed : Theme.stripFill
            Text {
                x: 16 * sw
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("设定:")
                color: Theme.textSoft
                font.family: localFont.name
                font.pixelSize: Theme.workLabelSize * sm
            }
            Text {
                objectName: "workDestTemp"
                anchors.right: parent.right
                anchors.rightMargin: 18 * sw
                anchors.verticalCenter: parent.verticalCenter
                text: root.destText
                color: Theme.text
                font.family: localFont.name
                font.bold: true
                font.pixelSize: Theme.workValueSize * sm
            }
            MouseArea {
                id: stripArea
                anchors.fill: parent
                onClicked: root.openTemperaturePage()
            }
        }

        Text {
            id: actualDigits
            objectName: "workActualTemp"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.horizontalCenterOffset: -actualUnit.width / 2
            anchors.baseline: parent.top
            anchors.baselineOffset: 176 * sh
            text: root.actualText
            color: Theme.alarm
            font.family: localFont.name
            font.bold: true
            font.pixelSize: Theme.workDigitsSize * sm
        }
        Text {
            id: actualUnit
            objectName: "workActualUnit"
            anchors.left: actualDigits.right
            anchors.baseline: actualDigits.baseline
            text: M.unitSign(root.curUnit)
            color: Theme.alarm
            font.family: localFont.name
            font.bold: true
            font.pixelSize: Theme.workValueSize * sm
        }

        RateBar {
            objectName: "workTempBar"
            x: 16 * sw
            y: 196 * sh
            width: parent.width - 32 * sw
            height: 12 * sh
            rate: root.temperatureRate
            fillColor: Theme.alarm
        }

        PanelKey {
            objectName: "workTempMinus"
            x: 16 * sw
            y: parent.height - height - 12 * sh
            width: 120 * sw
            height: 56 * sh
            label: "−"
            onActivated: root.apply(W.stepTemperature(root, -1, M))
        }
        PanelKey {
            objectName: "workTempPlus"
            x: parent.width - width - 16 * sw
            y: parent.height - height - 12 * sh
            width: 120 * sw
            height: 56 * sh
            label: "+"
            onActivated: root.apply(W.stepTemperature(root, 1, M))
        }
    }

    Rectangle {
        id: timePanel
        objectName: "workTimePanel"
        x: 405 * sw
        y: 15 * sh
        width: 378 * sw
        height: tempPanel.height
        radius: 10 * sm
        color: Theme.boxFillTranslucent
        border.color: Theme.accent
        border.width: 2 * sm
        enabled: root.nRun === 0

        MouseArea {
            anchors.fill: parent
            onClicked: root.openTimerPage()
        }

        Text {
            x: 18 * sw
            y: 2 * sm
            height: 62 * sh
            verticalAlignment: Text.AlignVCenter
            text: qsTr("时间:")
            color: Theme.textSoft
            font.family: localFont.name
            font.pixelSize: Theme.workLabelSize * sm
        }

        Text {
            anchors.right: segmentBox.left
            anchors.rightMargin: 10 * sw
            anchors.verticalCenter: segmentBox.verticalCenter
            text: qsTr("分段计时")
            color: Theme.text
            font.family: localFont.name
            font.pixelSize: Theme.workStatusSize * sm
        }
        SegmentCheck {
            id: segmentBox
            objectName: "workSegmentMode"
            x: parent.width - width - 18 * sw
            y: 16 * sh
            width: 34 * sh
            height: 34 * sh
            para_name: "m_nUseSeparateCounter"
            onClick: root.apply(W.switchSegmentMode(checked, M))
        }

        // The segment keys are built when segment mode is switched on; the single countdown does
        // not wait for them at start.
        Loader {
            x: 18 * sw
            y: 64 * sh
            height: 54 * sh
            active: root.segmentMode
            sourceComponent: Row {
                id: segmentRow
                objectName: "workSegments"
                height: 54 * sh
                spacing: 10 * sw
                Repeater {
                    model: root.nSegmentCount
                    delegate: SegmentKey {
                        objectName: "workSegment" + index
                        width: 70 * sw
                        height: segmentRow.height
                        number: index + 1
                        seconds: root.nDestCountMulti[index]
                        selected: index === root.nCountDownID
                        onTapped: root.apply(W.selectSegment(root, index, M))
                        onHeld: root.askDeleteSegment(index)
                    }
                }
                PanelKey {
                    objectName: "workSegmentAdd"
                    visible: root.nSegmentCount < root.maxSegments
                    width: 70 * sw
                    height: segmentRow.height
                    radius: 8 * sm
                    label: "+"
                    labelSize: 32 * sm
                    baseColor: Theme.keyNavy
                    onActivated: root.apply(W.addSegment(root, M))
                }
            }
        }

        Text {
            objectName: "workCountdown"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.baseline: parent.top
            anchors.baselineOffset: (root.segmentMode ? 184 : 176) * sh
            text: root.countdownText
            color: Theme.accentSky
            font.family: localFont.name
            font.bold: true
            font.pixelSize: (root.segmentMode ? 62 : Theme.workDigitsSize) * sm
        }

        RateBar {
            objectName: "workTimeBar"
            x: 16 * sw
            y: 196 * sh
            width: parent.width - 32 * sw
            height: 12 * sh
            rate: root.secondRate
            fillColor: Theme.accentSky
        }

        PanelKey {
            objectName: "workTimeMinus"
            x: 16 * sw
            y: parent.height - height - 12 * sh
            width: 120 * sw
            height: 56 * sh
            label: "−"
            onActivated: root.apply(W.stepTime(root, -1, M))
        }
        PanelKey {
            objectName: "workTimePlus"
            x: parent.width - width - 16 * sw
            y: parent.height - height - 12 * sh
            width: 120 * sw
            height: 56 * sh
            label: "+"
            onActivated: root.apply(W.stepTime(root, 1, M))
        }
    }
}
