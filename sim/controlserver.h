#pragma once

#include <QLocalServer>
#include <QMap>
#include <QObject>
#include <QStringList>
#include <functional>

// The test control of a virtual keyboard: a local socket that takes one command line at a time
// ("press 2 3") and answers one line ("ok", "error: ...", or JSON). The verbs are a table; a new control
// is one addVerb call.
class ControlServer : public QObject
{
    Q_OBJECT
public:
    // Returns the reply line; a reply starting with "error" tells the caller the command failed.
    using Verb = std::function<QString(const QStringList &arguments)>;

    explicit ControlServer(QObject *parent = nullptr);

    bool listen(const QString &path, QString *error);
    void close();
    void addVerb(const QString &name, const QString &usage, int argumentCount, Verb verb);
    // A verb that takes "on" or "off" (`usage` follows "NAME on|off"); `turn` gets true for "on" and returns
    // the reply.
    void addSwitchVerb(const QString &name, const QString &usage, std::function<QString(bool on)> turn);
    QString execute(const QString &line);

    static QString ok() { return QStringLiteral("ok"); }
    static QString error(const QString &why) { return QStringLiteral("error: ") + why; }

private:
    struct Entry
    {
        QString usage;
        int argumentCount; // -1: any
        Verb verb;
    };
    void serve(QLocalSocket *client);
    QString help() const;

    QLocalServer m_server;
    QMap<QString, Entry> m_verbs;
};
