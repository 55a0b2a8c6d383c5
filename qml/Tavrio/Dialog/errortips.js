.pragma library

// What the operator reads for each error code the controller reports: the error overlay shows
// the tip of the current code, the questions page lists them all.
function tips() {
    return {
        "01": qsTr("E01:温度控头故障,航空插头没插紧或探温棒损坏"),
        "02": qsTr("E02:发热板故障,开机后升温5分钟,温度变化没超过40℃/104°F"),
        "03": qsTr("E03:电磁铁故障,接线脱落或损坏"),
        "04": qsTr("E04:应变片故障,接线脱落或损坏"),
        "05": qsTr("E05:休眠状态,1小时无任何操作自动进入休眠并停止加热")
    };
}
