#pragma once

#include <QString>

// Why a transfer with the update server failed, told in the same words on every road that meets the server
// (the version check, the application update, the firmware images): the user learns whether the server
// could not be reached, refused the login or broke the transfer off, not only that something failed.
class DUpdateFailure
{
public:
    enum class Cause {
        None,
        ServerUnreachable, // no server answered: offline, not running, not listening, no greeting
        LoginRefused,      // a server answered and refused the account
        TransferCut,       // a transfer began and broke off before its end
        NotOnServer,       // the server answered and has no such file or folder
        Refused,           // the server refused a file it announces (hands out its signature, lists it)
        Unverified,        // a file arrived and was refused: its signature, digest or size does not hold
        NotSaved,          // the download could not be written into its folder on this computer
    };

    // The cause of a failed libcurl operation, from its result code (None for success); `bytesArrived`:
    // part of the file had come when it failed (a time-out is then a transfer cut off, not a server that
    // never answered).
    static Cause ofCurlResult(int code, bool bytesArrived);
    // What the user is told, in the language set; empty for None and NotOnServer, whose words depend on
    // what was asked for.
    static QString text(Cause cause);
    // A short English reason for the log.
    static const char *describe(Cause cause);
};
