#pragma once

#include <QByteArray>
#include <QString>

class DSignatureVerifier;

// Reads a plain firmware image once into memory and checks it there, so that the bytes written into a
// keyboard are exactly the bytes checked, whatever happens to the file afterwards. A server image must
// hold against the release key's signature kept from its download; every image must be sound (its
// layout's size, header and CRC), made for the model, and, when one was offered, of the offered version.
class DFirmwareImageReader
{
public:
    enum class Verdict { Ok, Missing, Unsigned, Unsound, OtherModel, OtherVersion };

    struct Wanted
    {
        QString modelId;
        int size = 0;    // the layout's size
        QString version; // empty: any version
        // Set for a server image, which must hold against `signature` (the release key's, kept from its
        // download); null for an image that is part of the program.
        const DSignatureVerifier *verifier = nullptr;
        QByteArray signature;
    };

    // The checked image in `bytes` and, when given, the version it carries in `version` (both untouched
    // unless Ok).
    static Verdict read(const QString &path, const Wanted &wanted, QByteArray *bytes,
                        QString *version = nullptr);
    // A short English reason for the log.
    static const char *describe(Verdict verdict);
};
