import QtQuick 2.12
import VNQML 1.0

// One number of the date and time page: not bound to a parameter, held to its range.
VInput_Suffix {
    width: 250 * dShowRatio_W
    height: 50 * dShowRatio_H
    tag: ""
    tag_width: 10 * dShowRatio_W
    suffix: ""
    tfontsize: 14 * dShowRatio_Min
    enable_value_lmt: 1
    min_value_lmt: 0
}
