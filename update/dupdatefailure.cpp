#include "update/dupdatefailure.h"

#include <QObject>
#include <curl/curl.h>

DUpdateFailure::Cause DUpdateFailure::ofCurlResult(int code, bool bytesArrived)
{
    switch (code) {
    case CURLE_OK:
        return Cause::None;
    case CURLE_WRITE_ERROR:
        return Cause::NotSaved;
    case CURLE_LOGIN_DENIED:
        return Cause::LoginRefused;
    case CURLE_REMOTE_FILE_NOT_FOUND:
    case CURLE_REMOTE_ACCESS_DENIED: // the folder is not there: the server refused to change into it
    case CURLE_FILESIZE_EXCEEDED:    // larger than anything the server may offer: not what was asked for
        return Cause::NotOnServer;
    case CURLE_PARTIAL_FILE:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
        return Cause::TransferCut;
    default:
        // Anything else before a byte came (refused or unanswered connection, no greeting, a time-out) is
        // a server that cannot be reached; after one, the transfer broke off.
        return bytesArrived ? Cause::TransferCut : Cause::ServerUnreachable;
    }
}

QString DUpdateFailure::text(Cause cause)
{
    switch (cause) {
    case Cause::ServerUnreachable:
        return QObject::tr("Failed to connect to server");
    case Cause::LoginRefused:
        return QObject::tr("The update server refused the login");
    case Cause::TransferCut:
        return QObject::tr("The transfer from the update server was cut off");
    case Cause::Unverified:
        return QObject::tr("The update could not be verified");
    case Cause::NotSaved:
        return QObject::tr("The download could not be saved on this computer");
    case Cause::Refused:
        return QObject::tr("The update server refused to send the file");
    case Cause::None:
    case Cause::NotOnServer:
        break;
    }
    return QString();
}

const char *DUpdateFailure::describe(Cause cause)
{
    switch (cause) {
    case Cause::None:
        return "no failure";
    case Cause::ServerUnreachable:
        return "the update server cannot be reached";
    case Cause::LoginRefused:
        return "the update server refused the login";
    case Cause::TransferCut:
        return "the transfer was cut off";
    case Cause::NotOnServer:
        return "the update server has no such file";
    case Cause::Refused:
        return "the update server refused a file it announces";
    case Cause::Unverified:
        return "the file could not be verified";
    case Cause::NotSaved:
        return "the download could not be written on this computer";
    }
    return "unknown";
}
