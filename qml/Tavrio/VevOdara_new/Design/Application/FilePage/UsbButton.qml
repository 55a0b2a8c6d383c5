import QtQuick 2.12
import VNQML 1.0

// The action buttons of the stick page.
VButton_Text_Icon {
    height: 60 * dShowRatio_H
    radius: 2 * dShowRatio_Min
    bkcolor: Theme.boxFill
    border_color: Theme.boxFill
    tag_color: Theme.text
    font_pSize: 18 * dShowRatio_Min
}
