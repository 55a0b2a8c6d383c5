#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <functional>

// The host of the modules' modal boxes. The core owns it so that a module can ask the operator
// without knowing the screens: the screens draw the box on top (property "modal_box") and hand
// the operator's answer back with answer_modal_box. Without anyone drawing the boxes and without
// an answerer nobody could answer, so the box is logged and rejected at once instead of hanging
// the panel.
class MessageBoxes : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantMap modal_box READ modal_box NOTIFY modal_box_changed)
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
        BoxKind kind;
        QString title;
        QString info;
        QString agree;
        QString reject;
    };
    // Tests answer boxes with this (1 agrees, anything else rejects); nullptr removes it.
    using Answerer = std::function<int(const BoxRequest &)>;
    static void set_modal_box_answerer(Answerer answerer);

    static MessageBoxes *get_instance();
    // Whether anyone draws the boxes now (the screens' bridge tells); nobody when unset.
    static void set_drawn_check(std::function<bool()> drawn);

    // Shows a box and returns once it is answered: 1 when agreed, 0 otherwise.
    int exec_modal_box(BoxKind kind, const QString &title, const QString &info,
                       const QString &agree = QString(), const QString &reject = QString());
    QVariantMap modal_box() const;
    // The screen's answer to the box on top.
    Q_INVOKABLE void answer_modal_box(int result);

signals:
    void modal_box_changed();

private:
    using QObject::QObject;
    struct Pending;
    QList<Pending *> m_boxes;
};
