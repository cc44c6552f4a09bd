#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <cstdint>

// What the tip of a key on the keyboard picture says of the key's function in the profile in use: read
// from the store the first time a key is asked for, and kept until the store changes, another profile or
// keyboard is in use, calibration begins or ends, or the texts are forgotten (the language changed). The
// pointer moving over the picture asks at every key it enters: it reads no file.
class keyTipTexts
{
public:
    struct Text
    {
        QString function;
        QString detail;
        // The key has a function of its own in the profile.
        bool assigned = false;
    };

    Text of(int keyCode);
    void forget() { m_texts.clear(); }

private:
    // What the texts kept were read for.
    struct Basis
    {
        std::uint64_t storeChanges = 0;
        QByteArray profilePath;
        int profile = 0;
        bool calibration = false;
        bool operator==(const Basis &other) const;
    };
    static Basis now();
    static Text read(int keyCode, const Basis &basis);

    Basis m_basis;
    QHash<int, Text> m_texts;
};
