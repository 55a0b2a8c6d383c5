/*
 * Turns a module's box calls into requests to the shared box service. An information box has no
 * callback. A question keeps its command and receiver in the request and in a callback that
 * delivers the command only on agreement.
 */
#include "messagebox.h"

#include "basemodule.h"
#include "messageboxes.h"

namespace MessageBox {

void showInfo(const QString &info, const QString &title)
{
    MessageBoxes::BoxRequest request;
    request.title = title;
    request.info = info;
    MessageBoxes::get_instance()->raise(request);
}

void askQuestion(const QString &info, const QString &cmd, const QString &cmdTo,
                 const QString &title)
{
    MessageBoxes::BoxRequest request;
    request.kind = MessageBoxes::QuestionBox;
    request.title = title;
    request.info = info;
    request.cmd = cmd;
    request.cmdTo = cmdTo;
    MessageBoxes::get_instance()->raise(request, [cmd, cmdTo](bool agreed) {
        // An empty command is never delivered, so a question without one only closes.
        if (agreed && !cmd.isEmpty())
            BaseModule::deliver(cmdTo, cmd);
    });
}

} // namespace MessageBox
