import QtQuick 2.12
import QtQuick.Controls 2.12
import ".."

// The vertical scroll bar of a list: there, idle or not, while the list is longer than its
// view, with a fade over the edge where rows are cut; nothing at all while the list fits.
//     ScrollBar.vertical: ListScrollBar { view: list }
ScrollBar {
    id: bar

    property Flickable view: null
    // Content this much longer than the view is a margin, not more to see.
    property real slack: 2 * Theme.scaleH
    readonly property bool needed: view !== null && view.contentHeight > view.height + slack
    readonly property real fadeHeight: 40 * Theme.scaleH
    // A document keeps its page as it is: the bar alone says there is more.
    property bool fades: true

    // As wide as the rows' inset, so that it never covers a row.
    width: Theme.rowInset * Theme.scaleMin
    padding: 0
    policy: needed ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
    contentItem: Rectangle {
        implicitWidth: bar.width
        radius: width / 2
        color: Theme.accentSky
    }

    // The fades lie over the view, from its left edge to the bar.
    Rectangle {
        objectName: "fadeTop"
        visible: bar.fades && bar.needed && bar.view.contentY > bar.slack
        x: -bar.x
        width: bar.view ? bar.view.width - bar.width : 0
        height: bar.fadeHeight
        gradient: Gradient {
            GradientStop {
                position: 0.0
                color: Theme.fadeEdge
            }
            GradientStop {
                position: 1.0
                color: Theme.clear
            }
        }
    }
    Rectangle {
        objectName: "fadeBottom"
        visible: bar.fades && bar.needed && bar.view.contentY + bar.view.height < bar.view.contentHeight - bar.slack
        x: -bar.x
        y: bar.height - height
        width: bar.view ? bar.view.width - bar.width : 0
        height: bar.fadeHeight
        gradient: Gradient {
            GradientStop {
                position: 0.0
                color: Theme.clear
            }
            GradientStop {
                position: 1.0
                color: Theme.fadeEdge
            }
        }
    }
}
