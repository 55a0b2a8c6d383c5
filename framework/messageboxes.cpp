#include "messageboxes.h"

#include "printlog.h"

#include <QEventLoop>

namespace {
MessageBoxes::Answerer g_answerer;
std::function<bool()> g_drawn;
} // namespace

struct MessageBoxes::Pending
{
    BoxRequest request;
    int result = 0;
    bool answered = false;
    QEventLoop loop;
};

void MessageBoxes::set_modal_box_answerer(Answerer answerer)
{
    g_answerer = std::move(answerer);
}

void MessageBoxes::set_drawn_check(std::function<bool()> drawn)
{
    g_drawn = std::move(drawn);
}

MessageBoxes *MessageBoxes::get_instance()
{
    static MessageBoxes *instance = new MessageBoxes();
    return instance;
}

int MessageBoxes::exec_modal_box(BoxKind kind, const QString &title, const QString &info,
                                 const QString &agree, const QString &reject)
{
    const BoxRequest request{kind, title, info, agree, reject};
    qCInfo(lcFramework).noquote() << "box:" << title << "|" << info;
    if (g_answerer)
        return g_answerer(request) == 1 ? 1 : 0;
    if (!g_drawn || !g_drawn()) {
        qCWarning(lcFramework).noquote()
            << "box with nobody to answer it, taken as rejected:" << title;
        return 0;
    }
    Pending pending;
    pending.request = request;
    m_boxes.append(&pending);
    emit modal_box_changed();
    if (!pending.answered)
        pending.loop.exec();
    m_boxes.removeOne(&pending);
    emit modal_box_changed();
    return pending.result;
}

QVariantMap MessageBoxes::modal_box() const
{
    if (m_boxes.isEmpty())
        return {};
    const BoxRequest &r = m_boxes.last()->request;
    return {{QStringLiteral("kind"), int(r.kind)},
            {QStringLiteral("title"), r.title},
            {QStringLiteral("info"), r.info},
            {QStringLiteral("agree"), r.agree},
            {QStringLiteral("reject"), r.reject}};
}

void MessageBoxes::answer_modal_box(int result)
{
    if (m_boxes.isEmpty())
        return;
    Pending *top = m_boxes.last();
    if (top->answered)
        return;
    top->answered = true;
    top->result = result == 1 ? 1 : 0;
    top->loop.quit();
}
