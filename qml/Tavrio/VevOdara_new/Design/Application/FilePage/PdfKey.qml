import QtQuick 2.12
import VNQML 1.0

// The keys of the document viewer: large, for a finger.
VButton_Text {
    height: 56 * dShowRatio_H
    radius: 5 * dShowRatio_Min
    bkcolor: Theme.accentDeep
    border_color: Theme.accent
    tag_color: Theme.text
    font_pSize: 22 * dShowRatio_Min
    isUsebkColorAsEnterColor: true
}
