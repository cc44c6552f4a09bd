#pragma once

#include <QColor>
#include <array>

// Darkens preview colours by one factor as QColor::darker() does, remembering recent results: an animated
// frame repeats a few colours over many keys (a wave, one per column), and each darker() call goes
// through HSV and back. The result of every call is exactly darker()'s.
class lightDarkener
{
public:
    // The factor given to darker(); 0 or less keeps colours as they are.
    void setFactor(int factor);
    QColor darken(const QColor &colour);

private:
    static constexpr std::size_t Sets = 64;

    struct Remembered
    {
        QRgb bits = 0; // the colour's 8-bit channels, compared first since most ways hold another colour
        QColor colour;
        QColor darkened;
    };
    // Two colours per set, so two of a frame's colours that meet in one set do not push each other out
    // key after key; a third replaces the one used longer ago.
    struct Set
    {
        std::array<Remembered, 2> ways;
        std::size_t older = 0;
    };

    int m_factor = 0;
    // Set by the colour's bits; an empty way holds an invalid colour, which darken() never stores.
    std::array<Set, Sets> m_recent{};
};
