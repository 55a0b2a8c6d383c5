#pragma once

#include "basemodule.h"
#include "boxrecorder.h"

#include <QList>
#include <QStringList>

#include <memory>

// Stand-ins for the modules of the other machine kinds and the communication side, which the
// press does not register: each records what it is sent as "<module>: <command>".
class AbsentModules
{
public:
    AbsentModules()
    {
        for (const char *name :
             {"CadMgr2D", "communicate_mge", "ComTcpClient", "preview_cad_2d", "GrblLaserMotion",
              "MarlinPrintMotion", "Tcp_FileTransfer", "VisionFunc"})
            m_modules.emplace_back(new Recorder(QString::fromLatin1(name), &sent));
    }
    QStringList sent;

private:
    class Recorder : public BaseModule
    {
    public:
        Recorder(const QString &name, QStringList *sent) : BaseModule(name), m_sent(sent) {}
        void handle_cmd(QString cmd) override { *m_sent << module_name() + ": " + cmd; }

    private:
        QStringList *m_sent;
    };
    std::vector<std::unique_ptr<Recorder>> m_modules;
};
