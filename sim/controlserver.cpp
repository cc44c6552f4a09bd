/*
 * Serves text commands over a local socket, with one reply line for each command line. Verbs are
 * registered with addVerb(), and listen() opens the socket. serve() reads a client's lines and
 * passes them to execute(), which looks up the verb, checks its argument count and runs it.
 * Registering a name again replaces the earlier entry.
 */
#include "sim/controlserver.h"

#include <QFile>
#include <QLocalSocket>

ControlServer::ControlServer(QObject *parent)
    : QObject(parent)
{
    // Limits the socket to the user who runs the process; it must be set before listen() to take
    // effect.
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *client = m_server.nextPendingConnection()) {
            connect(client, &QLocalSocket::readyRead, this, [this, client] { serve(client); });
            connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
        }
    });
    addVerb(QStringLiteral("help"), QStringLiteral("help"), 0,
            [this](const QStringList &) { return help(); });
}

bool ControlServer::listen(const QString &path, QString *error)
{
    // A socket file left by an earlier process would make listen() fail on Unix.
    QFile::remove(path);
    if (m_server.listen(path))
        return true;
    *error = QStringLiteral("cannot open the control socket %1: %2").arg(path, m_server.errorString());
    return false;
}

void ControlServer::close()
{
    // Read before close(), which clears the name.
    const QString path = m_server.fullServerName();
    m_server.close();
    if (!path.isEmpty())
        QFile::remove(path);
}

void ControlServer::addVerb(const QString &name, const QString &usage, int argumentCount, Verb verb)
{
    m_verbs.insert(name, Entry{usage, argumentCount, std::move(verb)});
}

void ControlServer::addSwitchVerb(const QString &name, const QString &usage, std::function<QString(bool)> turn)
{
    const QString line = usage.isEmpty() ? name + QStringLiteral(" on|off") : name + QStringLiteral(" on|off ") + usage;
    // Captures name and turn by value, as the lambda outlives this call.
    addVerb(name, line, 1, [name, turn](const QStringList &arguments) {
        if (arguments[0] != QLatin1String("on") && arguments[0] != QLatin1String("off"))
            return error(QStringLiteral("usage: %1 on|off").arg(name));
        return turn(arguments[0] == QLatin1String("on"));
    });
}

QString ControlServer::execute(const QString &line)
{
    // Runs of blanks collapse, so "press   2 3" becomes the verb press with the arguments 2 and 3.
    QStringList words = line.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return error(QStringLiteral("empty command"));
    const QString name = words.takeFirst();
    const auto it = m_verbs.constFind(name);
    if (it == m_verbs.constEnd())
        return error(QStringLiteral("unknown command \"%1\"; try help").arg(name));
    if (it->argumentCount >= 0 && words.size() != it->argumentCount)
        return error(QStringLiteral("usage: ") + it->usage);
    return it->verb(words);
}

void ControlServer::serve(QLocalSocket *client)
{
    // A line still without its newline stays buffered until the next readyRead; several that came
    // together are answered in order.
    while (client->canReadLine()) {
        const QString line = QString::fromUtf8(client->readLine()).trimmed();
        client->write(execute(line).toUtf8() + '\n');
    }
    client->flush();
}

QString ControlServer::help() const
{
    QStringList usages;
    for (const Entry &entry : m_verbs)
        usages.append(entry.usage);
    return QStringLiteral("ok ") + usages.join(QStringLiteral(" | "));
}
