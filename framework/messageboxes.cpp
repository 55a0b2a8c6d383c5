#include "messageboxes.h"

#include "baseparameter.h"
#include "printlog.h"

#include <QCoreApplication>
#include <QTimer>

namespace {
void writeParameter(const QString &name, const QString &value)
{
    GlobalPara::get_instance()->set_table_para(QStringLiteral("General"), name, value);
}

// The parameters the screens' boxes read when they are built; the title only when the request
// names one, the receiver only for a question (an information box leaves the last one alone).
void writeParameters(const MessageBoxes::BoxRequest &request)
{
    if (!request.title.isNull())
        writeParameter(QStringLiteral("m_strMessageTitle"), request.title);
    writeParameter(QStringLiteral("m_strMessageInfo"), request.info);
    const bool question = request.kind == MessageBoxes::QuestionBox;
    writeParameter(QStringLiteral("m_strMessageCmd"), question ? request.cmd : QString());
    if (question)
        writeParameter(QStringLiteral("m_strMessageCmdTo"), request.cmdTo);
}
} // namespace

MessageBoxes *MessageBoxes::get_instance()
{
    static MessageBoxes *instance = new MessageBoxes();
    return instance;
}

MessageBoxes::Presenter MessageBoxes::set_presenter(Presenter presenter)
{
    Presenter before = std::move(m_presenter);
    m_presenter = std::move(presenter);
    return before;
}

int MessageBoxes::raise(const BoxRequest &request, Answered answered, QObject *context)
{
    const int id = m_next++;
    qCInfo(lcFramework).noquote() << "box:" << request.title << "|" << request.info;
    writeParameters(request);
    Pending pending;
    pending.request = request;
    pending.answered = std::move(answered);
    pending.hasContext = context != nullptr;
    pending.context = context;
    m_boxes.insert(id, pending);
    if (m_presenter) {
        m_presenter(id, request);
    } else {
        qCWarning(lcFramework).noquote()
            << "box with nobody to answer it, taken as rejected:" << request.title << request.info;
        // Later, as any answer: the caller has finished raising when it hears.
        QTimer::singleShot(0, this, [this, id] { answer(id, false); });
    }
    return id;
}

void MessageBoxes::answer(int id, bool agreed)
{
    if (!m_boxes.contains(id))
        return;
    const Pending pending = m_boxes.take(id);
    if (pending.hasContext && !pending.context)
        return;
    if (pending.answered)
        pending.answered(agreed);
}
