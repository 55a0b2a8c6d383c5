#include "messagebox.h"

#include "baseparameter.h"
#include "qmlsignal.h"

namespace {
void write(const QString &name, const QString &value)
{
    GlobalPara::get_instance()->set_table_para(QStringLiteral("General"), name, value);
}

void writeTitle(const QString &title)
{
    if (!title.isNull())
        write(QStringLiteral("m_strMessageTitle"), title);
}
} // namespace

namespace MessageBox {

void showInfo(const QString &info, const QString &title)
{
    writeTitle(title);
    write(QStringLiteral("m_strMessageInfo"), info);
    write(QStringLiteral("m_strMessageCmd"), QString());
    emit QmlSignal::get_instance()->qml_test(QString());
}

void askQuestion(const QString &info, const QString &cmd, const QString &cmdTo,
                 const QString &title)
{
    writeTitle(title);
    write(QStringLiteral("m_strMessageInfo"), info);
    write(QStringLiteral("m_strMessageCmd"), cmd);
    write(QStringLiteral("m_strMessageCmdTo"), cmdTo);
    emit QmlSignal::get_instance()->qml_test(QStringLiteral("?"));
}

} // namespace MessageBox
