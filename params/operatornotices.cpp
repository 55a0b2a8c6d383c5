/*
 * Maps each operator notice to a translated title and body text under the "OperatorNotices"
 * translation context, and show() opens an information box with both. All texts go through
 * QCoreApplication::translate, so the translation tools can pick them up.
 */
#include "operatornotices.h"

#include "messagebox.h"

#include <QCoreApplication>

namespace OperatorNotices {

QString title(Notice notice)
{
    switch (notice) {
    case DamagedSettings:
        return QCoreApplication::translate("OperatorNotices", "参数文件已损坏");
    case StorageUnwritable:
        return QCoreApplication::translate("OperatorNotices", "无法保存数据");
    }
    // A Notice value outside the switch gives an empty title. text() below does the same with an
    // empty body.
    return {};
}

QString text(Notice notice)
{
    switch (notice) {
    case DamagedSettings:
        return QCoreApplication::translate(
            "OperatorNotices",
            "参数文件中有损坏的内容。能读取的设置都已保留，其余设置恢复为默认值。"
            "损坏的文件已另存备份。");
    case StorageUnwritable:
        return QCoreApplication::translate("OperatorNotices",
                                           "存储空间已满或为只读，设置暂时无法保存。设备继续工作，"
                                           "可以保存时会自动保存。");
    }
    return {};
}

void show(Notice notice)
{
    MessageBox::showInfo(text(notice), title(notice));
}

} // namespace OperatorNotices
