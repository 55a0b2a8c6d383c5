#pragma once

#include "messageboxes.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <QTimer>

// Draws the message boxes for a test: records each as "<kind>|<title>|<text>" (kind 0
// information, 1 warning, 2 question), announces it with raised ("?" for a question, "" for any
// other, as the hub's qml_test does) and, when given an answer (1 agree, 0 reject), answers every
// box a moment later, as an operator would. Without an answer the boxes stay open until answer().
class BoxRecorder : public QObject
{
    Q_OBJECT
public:
    explicit BoxRecorder(int answer = -1) : m_answer(answer)
    {
        m_before = MessageBoxes::get_instance()->set_presenter(
            [this](int id, const MessageBoxes::BoxRequest &r) { present(id, r); });
    }
    ~BoxRecorder() override { MessageBoxes::get_instance()->set_presenter(m_before); }

    void present(int id, const MessageBoxes::BoxRequest &r)
    {
        boxes << QStringLiteral("%1|%2|%3").arg(int(r.kind)).arg(r.title, r.info);
        requests << r;
        ids << id;
        emit raised(r.kind == MessageBoxes::QuestionBox ? QStringLiteral("?") : QString());
        if (m_answer >= 0)
            QTimer::singleShot(
                0, this, [id, this] { MessageBoxes::get_instance()->answer(id, m_answer == 1); });
    }
    // Answers the last box shown.
    void answer(bool agreed) { MessageBoxes::get_instance()->answer(ids.last(), agreed); }

    QStringList boxes;
    QList<MessageBoxes::BoxRequest> requests;
    QList<int> ids;

signals:
    void raised(const QString &str);

private:
    int m_answer;
    MessageBoxes::Presenter m_before;
};
