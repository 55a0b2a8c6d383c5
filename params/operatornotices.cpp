#include "operatornotices.h"

#include "basemodule.h"
#include "qmlsignal.h"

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

void show(BaseModule &module, Notice notice)
{
    module.set_ini_para(QStringLiteral("m_strMessageTitle"), title(notice));
    module.set_ini_para(QStringLiteral("m_strMessageInfo"), text(notice));
    module.set_ini_para(QStringLiteral("m_strMessageCmd"), QString());
    emit module.m_trans->qml_test(QString());
}

} // namespace OperatorNotices
