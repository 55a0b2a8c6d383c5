import QtQuick 2.12
import QtQuick.Controls 2.12
import VNQML 1.0
import "../workmaterial.js" as M
import Navigation 1.0
import "message.js" as Box

// The application menu: the current user's self-materials, then the fixed tiles that open the
// other pages. Tiles act on release, so that a swipe across the grid (to the material page or
// through the list) triggers nothing. A self-material's tile shows its delete badge after a
// press held for one second.
Item {
    id: root
    objectName: "applicationPage"

    // [picture, caption, page] of the fixed tiles, after the self-materials.
    readonly property var fixedTiles: [["自定义", qsTr("添加材质"), Routes.selfMaterialName], ["操作指南", qsTr("操作指南"), Routes.instructions], ["关于本机", qsTr("关于本机"), Routes.about], ["用户", qsTr("用户信息"), Routes.users], ["设置", qsTr("设置"), Routes.settings], ["售后", qsTr("售后"), Routes.contactUs], ["U盘", qsTr("U盘"), Routes.usb]]
    property var selfMaterials: []
    readonly property int rows: 2 + Math.ceil(selfMaterials.length / 4)
    // The list scrolls over this height (800 x 480 layout).
    readonly property real scrollHeight: 190 * rows + 20

    function selfMaterialFolder() {
        return M.libraryPath() + "/" + M.userName() + "/SelfMaterial/";
    }
    function rebuild() {
        var names = [];
        if (typeof param_mge !== "undefined" && param_mge && typeof param_mge.get_all_filesname === "function")
            names = param_mge.get_all_filesname(selfMaterialFolder(), ".ini");
        selfMaterials = names;
    }

    // Every tile remembers the menu page for the next opening of the application view.
    function remember_menu() {
        cpp_para.set_para("m_nTabBarIndex", 1);
    }
    // A self-material always takes effect anew, also when it is the current one: the press
    // receives its set-points again and the work screen loads them from its file.
    function choose_self_material(position) {
        remember_menu();
        M.setPara("m_strMaterialSelName", selfMaterials[position]);
        M.setPara("m_strMaterialSelNameIndex", 8 + position);
        M.setPara("m_nNeedSetPara", "1");
        // As for a built-in material: the work screen that opens next follows the platen
        // towards the new destination.
        M.setPara("m_nFirstOnTemper", "0");
        M.sendPress("set_temperature");
        M.sendPress("set_FirstOnTemper##1");
        show_qml(Routes.workFrame, m_root);
    }
    function ask_delete(position) {
        Box.ask(qsTr("删除材质"), qsTr("请您确认是否删除该材质？"), "Qml##delete_selfmaterial##" + selfMaterialFolder() + selfMaterials[position] + ".ini##" + (8 + position), "param_mge");
    }
    function open_fixed(index) {
        remember_menu();
        show_qml(fixedTiles[index][2], m_root);
    }

    Component.onCompleted: {
        M.sendPress("ResetE05Count");
        rebuild();
    }

    Connections {
        target: typeof param_mge !== "undefined" ? param_mge : null
        ignoreUnknownSignals: true
        onQml_deletefile_Done: root.rebuild()
    }

    Flickable {
        id: flick
        objectName: "menuFlick"
        anchors.fill: parent
        contentWidth: width
        contentHeight: root.scrollHeight * dShowRatio_H
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        // The scroll height keeps a margin under the last row of tiles: a menu whose tiles
        // fit shows no bar.
        ScrollBar.vertical: ListScrollBar {
            view: flick
            slack: 20 * dShowRatio_H
            width: Theme.scrollBarWidth * dShowRatio_W
        }

        Grid {
            id: grid
            objectName: "menuGrid"
            x: 20 * dShowRatio_Min
            width: 760 * dShowRatio_W
            columns: 4
            Repeater {
                model: root.selfMaterials.length + root.fixedTiles.length
                delegate: Item {
                    id: cell
                    readonly property bool isSelf: index < root.selfMaterials.length
                    readonly property int fixedIndex: index - root.selfMaterials.length
                    width: Theme.tileCellWidth * dShowRatio_W
                    height: Theme.tileCellHeight * dShowRatio_H
                    VButton_Icon_Text_RM {
                        objectName: cell.isSelf ? "selfTile" + index : "menuTile" + cell.fixedIndex
                        anchors.fill: parent
                        anchors.margins: 40 * dShowRatio_Min
                        radius: 10 * dShowRatio_Min
                        useRMrect: cell.isSelf
                        tag: cell.isSelf ? root.selfMaterials[index] : root.fixedTiles[cell.fixedIndex][1]
                        tag_normal_color: Theme.text
                        tag_checked_color: Theme.text
                        font_pSize: Theme.tileSize * dShowRatio_Min
                        icon_src: Routes.images + (cell.isSelf ? "自定义材料" : root.fixedTiles[cell.fixedIndex][0]) + ".png"
                        onRelease: {
                            if (cell.isSelf)
                                root.choose_self_material(index);
                            else
                                root.open_fixed(cell.fixedIndex);
                        }
                        onPressrm: root.ask_delete(index)
                    }
                }
            }
        }
    }
}
