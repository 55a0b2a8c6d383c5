#include "stubs.h"

QString StubPara::try_get_para(const QString &name, const QVariant &defaultValue) const
{
    // A missing name yields the default as a string, whereas get_para yields an empty string.
    return m_values.contains(name) ? m_values.value(name).toString() : defaultValue.toString();
}

QString StubPara::get_para(const QString &name) const
{
    return m_values.value(name).toString();
}

void StubPara::set_para(const QString &name, const QVariant &value)
{
    m_values[name] = value.toString();
    m_writes.append(name + '=' + value.toString());
}

void StubPara::reset()
{
    m_values.clear();
    m_writes.clear();
    m_sleeps.clear();
}

void StubTool::send_cmd(const QString &name, const QString &cmd)
{
    m_commands.append(name + '|' + cmd);
}

void StubTool::reset()
{
    m_commands.clear();
    m_answers.clear();
    m_box.clear();
    // The signal is emitted even when nothing changed, so bound QML reads the now-empty box again.
    emit modal_box_changed();
}

int StubTool::raise_box(int kind, const QString &title, const QString &info, const QString &cmd,
                        const QString &cmdTo)
{
    // Numbers start at 1 and keep rising across reset, which leaves m_nextBox and m_open alone.
    const int id = m_nextBox++;
    m_open.insert(id, {cmd, cmdTo});
    emit box_raised({{"id", id}, {"kind", kind}, {"title", title}, {"info", info}});
    return id;
}

void StubTool::answer_box(int id, bool agreed)
{
    // take removes the entry, so a second answer, or an unknown id, gives an empty list and sends
    // nothing. Index 0 holds the command and index 1 its receiver.
    const QStringList box = m_open.take(id);
    if (agreed && !box.value(0).isEmpty())
        send_cmd(box.value(1), box.value(0));
}

void StubTool::show_box(const QVariantMap &box)
{
    m_box = box;
    emit modal_box_changed();
}

void StubParamMge::set_path_fp_para(const QString &path, const QString &folder, const QString &file,
                                    const QString &para, const QString &value)
{
    m_calls.append(QStringList{path, folder, file, para, value}.join('|'));
}
