import QtQuick 2.12
import VNQML 1.0

// The action buttons of the stick page.
VButton_Text_Icon {
    height: 60 * dShowRatio_H
    radius: 2 * dShowRatio_Min
    bkcolor: "#000e33"
    border_color: "#000e33"
    tag_color: "white"
    font_pSize: 18 * dShowRatio_Min
}
