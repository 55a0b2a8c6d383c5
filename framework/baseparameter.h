#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QVariant>

// The global parameter store: named text values in tables, table "General" shared by every
// module and screen at once. It lives in memory and is handed to the storage thread for
// "<folder>/global.ini" right after a change (the changes of one event in one go), and saved
// whenever the program leaves in order.
class BaseParameter : public QObject
{
    Q_OBJECT
public:
    static constexpr const char *kGeneral = "General";
    static constexpr int kSaveDelayMs = 10;

    explicit BaseParameter(QObject *parent = nullptr);
    ~BaseParameter() override;

    // Opens the store kept in folder (created if missing). Unwritten changes of a store opened
    // before are saved first.
    Q_INVOKABLE void init_parameters(const QString &folder);
    QString folder() const { return m_folder; }
    QString file_path() const;

    Q_INVOKABLE QString try_get_para(const QString &name, const QVariant &defaultValue) const;
    Q_INVOKABLE QString get_para(const QString &name) const;
    Q_INVOKABLE void set_para(const QString &name, const QVariant &value);

    QString try_get_table_para(const QString &table, const QString &name,
                               const QString &defaultValue) const;
    void set_table_para(const QString &table, const QString &name, const QString &value);
    bool contains(const QString &name, const QString &table = QString::fromLatin1(kGeneral)) const;

    // Writes pending changes now and waits until every file's changes are on the disk; returns
    // false when this store's file could not be written.
    Q_INVOKABLE bool save();
    bool has_unsaved_changes() const { return m_dirty; }
    // Where the store found damaged at its last opening was kept as found; empty when it was
    // sound (the store itself holds every key that could still be read).
    QString damaged_copy() const { return m_damagedCopy; }

    // Takes no pause: kept for screens that still ask for one (see the definition).
    Q_INVOKABLE void msleep(int ms);

signals:
    void para_changed(const QString &table, const QString &name);

private:
    void load();
    void scheduleSave();
    // Hands the table to the storage thread without waiting.
    bool writeBehind();
    void keepDamagedCopy(const QString &path);

    QString m_folder;
    QHash<QString, QHash<QString, QString>> m_tables;
    bool m_dirty = false;
    QString m_damagedCopy;
    QTimer m_saveTimer;
};

class GlobalPara : public BaseParameter
{
    Q_OBJECT
public:
    static GlobalPara *get_instance();

private:
    using BaseParameter::BaseParameter;
};

// The SQL parameter object of the framework. The panel keeps nothing in it; it exists so that the
// screens find the context object they expect.
class SqlPara : public QObject
{
    Q_OBJECT
public:
    static SqlPara *get_instance();

private:
    using QObject::QObject;
};
