#pragma once

#include <QStringList>
#include <QTest>

namespace tovrel::test {

// The two lists of a failed comparison, whole: QCOMPARE of lists of different sizes tells only the sizes.
inline QString listsDiffer(const char *actualText, const QStringList &actual, const char *expectedText,
                           const QStringList &expected)
{
    const auto lines = [](const char *label, const char *text, const QStringList &list) {
        QString told = QStringLiteral("   %1 (%2), %3 line(s)")
                           .arg(QLatin1String(label), QLatin1String(text))
                           .arg(list.size());
        for (const QString &line : list)
            told += QStringLiteral("\n      ") + line;
        return told;
    };
    return QStringLiteral("Compared lists differ.\n") + lines("Actual", actualText, actual) +
           QLatin1Char('\n') + lines("Expected", expectedText, expected);
}

} // namespace tovrel::test

// QCOMPARE for lists of text that prints both lists when they differ.
#define TOVREL_COMPARE_LISTS(actual, expected)                                                             \
    do {                                                                                                   \
        const QStringList actualList_ = (actual);                                                          \
        const QStringList expectedList_ = (expected);                                                      \
        QVERIFY2(actualList_ == expectedList_,                                                             \
                 qPrintable(tovrel::test::listsDiffer(#actual, actualList_, #expected, expectedList_)));   \
    } while (false)
