/*
 * Plays the manager's side of an XSMP session inside the test's own process, on Qt's event loop.
 * start() opens the ICE listening sockets and builds the address a client is given; from there
 * acceptOn() takes a connection and processMessages() reads it, and libSM calls the free functions
 * below from inside that reading. They record what a client does in its Client, where the getters
 * find it later. Saves and logouts advance while the event loop runs, so a test has to wait with
 * the loop turning after endSession().
 */
#include "xsmpsessionmanager.h"

#include <QSocketNotifier>
#include <QtDebug>
#include <X11/ICE/ICElib.h>
#include <X11/SM/SMlib.h>
#include <cstdlib>
#include <sys/socket.h>

// One accepted connection. libSM's callbacks and the notifier hold plain pointers to it, so it
// stays in m_clients, even when closed, until the manager is destroyed.
struct XsmpSessionManager::Client
{
    IceConn ice = nullptr;
    // Null until the protocol setup reaches newClient(), and again once SmsCleanUp() has freed it.
    SmsConn sms = nullptr;
    std::unique_ptr<QSocketNotifier> notifier;
    bool registered = false;
    // Set by endSession(): the next finished save is answered with SmsDie() instead of
    // SmsSaveComplete().
    bool ending = false;
    bool closed = false;
    int savesDone = 0;
    // -1 until the client sets the property, so an unset hint differs from every real one, which
    // is a byte from 0 up.
    int restartHint = -1;
    QStringList restartCommand;
};

namespace {

// The client whose connection is being read: SmsInitialize's new-client call comes from inside the
// processing of the connection's setup and has only the manager to go by.
XsmpSessionManager::Client *g_reading = nullptr;

XsmpSessionManager::Client *clientOf(SmPointer data)
{
    return static_cast<XsmpSessionManager::Client *>(data);
}

// The clients are the test's own program runs: any local one may join.
Bool acceptAnyHost(char *)
{
    return True;
}

// ICE's own handlers end the process on a broken connection; a client that dies is a case's finding.
void keepGoingOnIoError(IceConn) {}

void logIceError(IceConn, Bool, int, unsigned long, int errorClass, int severity, IcePointer)
{
    qWarning() << "ICE error in the test's session manager: class" << errorClass << "severity" << severity;
}

// Takes any previous id as it stands, without looking it up. A client with none gets a new id and
// a first save, so its savesDone goes to 1 before any logout.
Status registerClient(SmsConn sms, SmPointer data, char *previousId)
{
    XsmpSessionManager::Client *client = clientOf(data);
    char *id = previousId ? previousId : SmsGenerateClientID(sms);
    if (!id)
        return 0;
    SmsRegisterClientReply(sms, id);
    // The reply keeps a copy; the id is ours to free, the one the client gave back too.
    std::free(id);
    client->registered = true;
    // As a session manager does with every new client: its first, local save, so the session knows it.
    if (!previousId)
        SmsSaveYourself(sms, SmSaveLocal, False, SmInteractStyleNone, False);
    return 1;
}

// Granted at once, with no queue: two clients asking at the same time would both be let in.
void interactRequest(SmsConn sms, SmPointer, int)
{
    SmsInteract(sms);
}

void interactDone(SmsConn, SmPointer, Bool) {}

// The save goes back to the asking client alone, whatever its global flag says. ending is left as
// it was, so before endSession() such a save finishes with SmsSaveComplete().
void saveYourselfRequest(SmsConn sms, SmPointer, int saveType, Bool shutdown, int interactStyle, Bool fast,
                         Bool)
{
    SmsSaveYourself(sms, saveType, shutdown, interactStyle, fast);
}

void saveYourselfPhase2Request(SmsConn sms, SmPointer)
{
    SmsSaveYourselfPhase2(sms);
}

// Counts failed saves too, as the success flag is ignored. In a plain logout the first local save
// makes 1 and is completed; the one from endSession() makes 2 and is answered with SmsDie(), after
// which the client closes its connection.
void saveYourselfDone(SmsConn sms, SmPointer data, Bool)
{
    XsmpSessionManager::Client *client = clientOf(data);
    ++client->savesDone;
    if (client->ending)
        SmsDie(sms);
    else
        SmsSaveComplete(sms);
}

void closeConnection(SmsConn sms, SmPointer data, int count, char **reasons)
{
    XsmpSessionManager::Client *client = clientOf(data);
    SmFreeReasons(count, reasons);
    client->closed = true;
    client->sms = nullptr;
    SmsCleanUp(sms);
    // Without this, IceCloseConnection() would first negotiate the shutdown with a peer that is
    // already leaving. The close makes IceProcessMessages() return something other than success,
    // and processMessages() then drops the notifier.
    IceSetShutdownNegotiation(client->ice, False);
    IceCloseConnection(client->ice);
}

QStringList propertyTexts(const SmProp *prop)
{
    QStringList texts;
    // The values carry a length and need not end in a null byte, so the length decides where each
    // text stops.
    for (int i = 0; i < prop->num_vals; ++i)
        texts << QString::fromLocal8Bit(static_cast<const char *>(prop->vals[i].value), prop->vals[i].length);
    return texts;
}

// The array and each property in it are ours to free, including those not recorded. A property set
// again replaces the earlier value.
void setProperties(SmsConn, SmPointer data, int count, SmProp **props)
{
    XsmpSessionManager::Client *client = clientOf(data);
    for (int i = 0; i < count; ++i) {
        const QByteArray name(props[i]->name);
        // The hint is a single byte, hence the length check: a byte of 3 (SmRestartNever) is
        // stored as 3, the number QSessionManager::RestartNever has too.
        if (name == SmRestartStyleHint && props[i]->num_vals == 1 && props[i]->vals[0].length >= 1)
            client->restartHint = *static_cast<const unsigned char *>(props[i]->vals[0].value);
        else if (name == SmRestartCommand)
            client->restartCommand = propertyTexts(props[i]);
        SmFreeProperty(props[i]);
    }
    std::free(props);
}

// Frees the names and forgets nothing: restartHint and restartCommand keep the last values set.
void deleteProperties(SmsConn, SmPointer, int count, char **names)
{
    for (int i = 0; i < count; ++i)
        std::free(names[i]);
    std::free(names);
}

void getProperties(SmsConn sms, SmPointer)
{
    SmsReturnProperties(sms, 0, nullptr);
}

// Runs during the protocol setup, inside IceProcessMessages(). Returning 0 refuses the client.
// Each callback filled in below needs its bit in the mask, and gets the Client as its data, which
// clientOf() turns back.
Status newClient(SmsConn sms, SmPointer, unsigned long *mask, SmsCallbacks *callbacks, char **)
{
    XsmpSessionManager::Client *client = g_reading;
    if (!client)
        return 0;
    client->sms = sms;
    *mask = SmsRegisterClientProcMask | SmsInteractRequestProcMask | SmsInteractDoneProcMask |
            SmsSaveYourselfRequestProcMask | SmsSaveYourselfP2RequestProcMask | SmsSaveYourselfDoneProcMask |
            SmsCloseConnectionProcMask | SmsSetPropertiesProcMask | SmsDeletePropertiesProcMask |
            SmsGetPropertiesProcMask;
    callbacks->register_client = {registerClient, client};
    callbacks->interact_request = {interactRequest, client};
    callbacks->interact_done = {interactDone, client};
    callbacks->save_yourself_request = {saveYourselfRequest, client};
    callbacks->save_yourself_phase2_request = {saveYourselfPhase2Request, client};
    callbacks->save_yourself_done = {saveYourselfDone, client};
    callbacks->close_connection = {closeConnection, client};
    callbacks->set_properties = {setProperties, client};
    callbacks->delete_properties = {deleteProperties, client};
    callbacks->get_properties = {getProperties, client};
    return 1;
}

} // namespace

XsmpSessionManager::XsmpSessionManager() = default;

XsmpSessionManager::~XsmpSessionManager()
{
    for (const auto &client : m_clients) {
        client->notifier.reset();
        // Its connection is already closed and its pointers are stale; closing it again would use
        // freed memory.
        if (client->closed)
            continue;
        // Still null when a client connected but never got through the protocol setup.
        if (client->sms)
            SmsCleanUp(client->sms);
        IceSetShutdownNegotiation(client->ice, False);
        IceCloseConnection(client->ice);
    }
    if (m_listenObjects)
        IceFreeListenObjs(m_listenCount, reinterpret_cast<IceListenObj *>(m_listenObjects));
}

bool XsmpSessionManager::start()
{
    // Both handlers hold for the whole process, so they are set before any connection can fail.
    IceSetIOErrorHandler(keepGoingOnIoError);
    IceSetErrorHandler(logIceError);
    char error[256] = {};
    if (!SmsInitialize("tovrel-test", "1.0", newClient, this, acceptAnyHost, sizeof error, error)) {
        m_error = QStringLiteral("SmsInitialize: %1").arg(QString::fromLocal8Bit(error));
        return false;
    }
    IceListenObj *objects = nullptr;
    if (!IceListenForConnections(&m_listenCount, &objects, sizeof error, error)) {
        m_error = QStringLiteral("IceListenForConnections: %1").arg(QString::fromLocal8Bit(error));
        return false;
    }
    // Stored before the loop, so the destructor frees the sockets even if no local one is found
    // below.
    m_listenObjects = reinterpret_cast<void **>(objects);
    QStringList local;
    for (int i = 0; i < m_listenCount; ++i) {
        char *id = IceGetListenConnectionString(objects[i]);
        const QString text = QString::fromLocal8Bit(id);
        std::free(id);
        // Only the local sockets are offered and watched: the test's clients run on this machine. ICE listens
        // on TCP too; those sockets stop listening at once, so the test opens no port to the network.
        if (text.startsWith(QLatin1String("inet")))
            ::shutdown(IceGetListenConnectionNumber(objects[i]), SHUT_RDWR);
        if (!text.startsWith(QLatin1String("local/")))
            continue;
        local << text;
        // ICE checks a client twice: this lets it through the connection setup, the same function
        // given to SmsInitialize() through the protocol setup.
        IceSetHostBasedAuthProc(objects[i], acceptAnyHost);
        auto *notifier =
            new QSocketNotifier(IceGetListenConnectionNumber(objects[i]), QSocketNotifier::Read, this);
        // The index counts all listening objects, not just the local ones: with a TCP socket at 0
        // and a local one at 1, acceptOn() gets 1.
        connect(notifier, &QSocketNotifier::activated, this, [this, i] { acceptOn(i); });
    }
    if (local.isEmpty()) {
        m_error = QStringLiteral("ICE offers no local socket");
        return false;
    }
    // SESSION_MANAGER takes a comma-separated list of addresses, so the text can go into a
    // client's environment unchanged.
    m_address = local.join(QLatin1Char(','));
    return true;
}

// Takes the connection without waiting for its setup, which processMessages() carries on as data
// arrives. A failed accept adds no client.
void XsmpSessionManager::acceptOn(int listenIndex)
{
    IceAcceptStatus status = IceAcceptSuccess;
    IceConn ice =
        IceAcceptConnection(reinterpret_cast<IceListenObj *>(m_listenObjects)[listenIndex], &status);
    if (!ice || status != IceAcceptSuccess)
        return;
    auto client = std::make_unique<Client>();
    client->ice = ice;
    Client *raw = client.get();
    client->notifier = std::make_unique<QSocketNotifier>(IceConnectionNumber(ice), QSocketNotifier::Read);
    connect(client->notifier.get(), &QSocketNotifier::activated, this, [this, raw] { processMessages(raw); });
    m_clients.push_back(std::move(client));
}

void XsmpSessionManager::processMessages(Client *client)
{
    // newClient() finds its client through this alone, so it must be set before the call.
    g_reading = client;
    const IceProcessMessagesStatus status = IceProcessMessages(client->ice, nullptr, nullptr);
    g_reading = nullptr;
    if (status == IceProcessMessagesSuccess)
        return;
    client->notifier.reset();
    // On a broken connection closeConnection() has not run, so its cleanup is done here, session
    // first, then the ICE connection under it. If the callback did run, closed is already true and
    // nothing is freed twice.
    if (status == IceProcessMessagesIOError && !client->closed) {
        client->closed = true;
        if (client->sms)
            SmsCleanUp(client->sms);
        client->sms = nullptr;
        IceSetShutdownNegotiation(client->ice, False);
        IceCloseConnection(client->ice);
    }
    // Also covers a connection ICE closed itself, so that the destructor leaves it alone.
    client->closed = true;
}

// The first in order of acceptance that registered, closed or not, so that results can still be
// read after the client has gone.
XsmpSessionManager::Client *XsmpSessionManager::firstClient() const
{
    for (const auto &client : m_clients) {
        if (client->registered)
            return client.get();
    }
    return nullptr;
}

int XsmpSessionManager::registeredClients() const
{
    int count = 0;
    for (const auto &client : m_clients)
        count += client->registered && !client->closed ? 1 : 0;
    return count;
}

// Returns once the requests are sent, false if there was no live client to ask. Wait for
// savesDone() to reach 1 first: ending also applies to a first save still running, which would
// then be answered with SmsDie().
bool XsmpSessionManager::endSession()
{
    bool any = false;
    for (const auto &client : m_clients) {
        if (!client->registered || client->closed || !client->sms)
            continue;
        client->ending = true;
        SmsSaveYourself(client->sms, SmSaveBoth, True, SmInteractStyleAny, False);
        any = true;
    }
    return any;
}

int XsmpSessionManager::savesDone() const
{
    const Client *client = firstClient();
    return client ? client->savesDone : 0;
}

int XsmpSessionManager::restartHint() const
{
    const Client *client = firstClient();
    return client ? client->restartHint : -1;
}

QStringList XsmpSessionManager::restartCommand() const
{
    const Client *client = firstClient();
    return client ? client->restartCommand : QStringList();
}

// True after a broken connection as well as an orderly close; false while no client has
// registered.
bool XsmpSessionManager::clientClosed() const
{
    const Client *client = firstClient();
    return client && client->closed;
}
