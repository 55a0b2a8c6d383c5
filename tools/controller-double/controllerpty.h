#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class QSocketNotifier;

// The controller's end of a pseudo-terminal whose other end the panel opens as its serial port.
// What the panel writes comes out line by line; what the controller writes goes out in order,
// and what the terminal does not take at once follows as the panel reads, as on a real line.
class ControllerPty : public QObject
{
    Q_OBJECT
public:
    explicit ControllerPty(QObject *parent = nullptr);
    ~ControllerPty() override;

    // Opens the terminal; the path of the panel's end, empty on failure.
    QString open();
    bool isOpen() const { return m_master >= 0; }
    QString path() const { return m_path; }

    void write(const QByteArray &bytes);
    // Bytes written but not yet taken by the terminal.
    int pending() const { return m_out.size(); }
    // A controller that stops reading: what the panel writes piles up in the terminal.
    void setReading(bool reading);
    // Closes the controller's end: the panel sees the line hang up.
    void hangUp();
    // Forgets a line begun but not finished, as a controller that restarts does.
    void discardInput() { m_in.clear(); }
    // More than this many bytes without a line feed are noise and dropped; 0 keeps everything.
    void setMaxLineLength(int bytes) { m_maxLine = bytes; }

signals:
    // Each line the panel wrote, without its line feed, in order.
    void lineReceived(const QByteArray &line);

private:
    void onReadable();
    void flush();

    int m_master = -1;
    int m_slaveHold = -1;
    QString m_path;
    QSocketNotifier *m_readNotifier = nullptr;
    QSocketNotifier *m_writeNotifier = nullptr;
    QByteArray m_in;
    QByteArray m_out;
    int m_maxLine = 0;
};
