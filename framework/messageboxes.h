#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

// The one way to ask or tell the operator something, for modules and screens alike. Raising a
// box returns at once; the answer comes back later through the callback, exactly once. Nothing
// waits for the operator: no nested event loop, no blocked caller.
//
// Every box writes the message parameters (m_strMessageTitle, m_strMessageInfo, m_strMessageCmd,
// m_strMessageCmdTo) before it is shown, so they always hold the last box raised. Who draws the
// boxes is a presenter: the screens' bridge on the panel, a recorder in tests. With none, a box
// is logged and taken as rejected, so nothing waits for an answer that cannot come.
class MessageBoxes : public QObject
{
    Q_OBJECT
public:
    enum BoxKind
    {
        InfoBox = 0,
        WarningBox = 1,
        QuestionBox = 2
    };
    Q_ENUM(BoxKind)

    struct BoxRequest
    {
        BoxKind kind = InfoBox;
        // A null title leaves the one in the parameters (the screens clear it).
        QString title;
        QString info;
        // The answer buttons' texts; empty for the screens' own.
        QString agree;
        QString reject;
        // The framework's boxes show their title and their own answer texts; the screens' message
        // boxes show the message alone.
        bool titled = false;
        // A question's command string, sent to the module cmdTo when the operator agrees.
        QString cmd;
        QString cmdTo;
    };
    using Answered = std::function<void(bool agreed)>;

    static MessageBoxes *get_instance();

    // Raises a box and returns its number at once. answered runs later with the operator's
    // answer; not at all when context is given and gone by then.
    int raise(const BoxRequest &request, Answered answered = {}, QObject *context = nullptr);
    // The answer to box id; an unknown or already answered box is ignored.
    void answer(int id, bool agreed);
    bool pending(int id) const { return m_boxes.contains(id); }

    // Draws box id for the operator; the answer comes back through answer(id, agreed).
    using Presenter = std::function<void(int id, const BoxRequest &request)>;
    // The presenter that draws the boxes from now on (none: boxes are rejected); returns the
    // one before. Boxes already raised stay with the presenter they were given to.
    Presenter set_presenter(Presenter presenter);

private:
    using QObject::QObject;
    struct Pending
    {
        BoxRequest request;
        Answered answered;
        bool hasContext = false;
        QPointer<QObject> context;
    };
    QHash<int, Pending> m_boxes;
    int m_next = 1;
    Presenter m_presenter;
};
