#pragma once

#include <QObject>
#include <QString>

// What the panel and the update program (tavrio-update, in a service of its own) tell each
// other through two small files: the panel reports itself healthy once it shows its first frame
// and the controller answers, so that the update program keeps a new version; the update
// program leaves its verdict for the panel to show once at its next start.
namespace UpdateReport {
QString healthFile();  // "/run/tavrio-update/health" on the board
QString verdictFile(); // "<project folder>/Log/update-verdict" on the board

struct Verdict
{
    QString kind; // "updated", "signature", "architecture", "older", "rolled-back", ...
    QString version;
};
// Reads and removes the verdict, so that it is shown once; an empty kind when there is none.
Verdict takeVerdict();
} // namespace UpdateReport

// Writes the health report of this panel's version once both signs of life have come.
class HealthReport : public QObject
{
    Q_OBJECT
public:
    explicit HealthReport(QObject *parent = nullptr) : QObject(parent) {}

    void controllerAnswered();

public slots:
    // A frame of the window was drawn (connected by name: see Tavrio::afterStart).
    void frameShown();

public:
    bool reported() const { return m_reported; }

private:
    void reportIfHealthy();
    bool m_frame = false;
    bool m_controller = false;
    bool m_reported = false;
};
