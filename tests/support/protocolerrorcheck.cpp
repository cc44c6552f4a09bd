/*
 * Turns the reports a virtual keyboard refuses into test failures, unless the running test
 * declared them. noteLogLine() compares each refusal with the parts that expect() stored under the
 * same test name and hands the rest to fail(). Checks registered through watch() are called by
 * runEnds(). All state is shared by the whole process, and runBegins() has to come first, because
 * failures outside a run are printed but not counted.
 */
#include "protocolerrorcheck.h"

#include "sim/protocolerrorprefix.h"

#include <QTest>
#include <algorithm>
#include <cstdio>

namespace tovrel::test {

namespace {
bool g_running = false;
int g_lateFailures = 0;
} // namespace

QList<ProtocolErrorCheck::Expectation> &ProtocolErrorCheck::expectations()
{
    static QList<Expectation> list;
    return list;
}

QList<ProtocolErrorCheck::Watched> &ProtocolErrorCheck::watched()
{
    static QList<Watched> list;
    return list;
}

QString ProtocolErrorCheck::currentTest()
{
    if (!g_running || !QTest::currentTestFunction())
        return {};
    const char *tag = QTest::currentDataTag();
    // The data row is part of the name: function "sends" with row "short" gives "sends(short)", so
    // what one row expects does not excuse another.
    return QLatin1String(QTest::currentTestFunction()) +
           (tag && *tag ? QStringLiteral("(") + QLatin1String(tag) + QStringLiteral(")") : QString());
}

void ProtocolErrorCheck::expect(const QString &part)
{
    expectations().append({currentTest(), part});
}

QStringList ProtocolErrorCheck::unexpected(const QStringList &lines, const QStringList &expected)
{
    QStringList left;
    for (const QString &line : lines) {
        // A part may match anywhere in the line, so an empty part would excuse every line.
        const bool declared = std::any_of(expected.begin(), expected.end(),
                                          [&line](const QString &part) { return line.contains(part); });
        if (!declared && !line.isEmpty())
            left.append(line);
    }
    return left;
}

void ProtocolErrorCheck::noteLogLine(const QString &message)
{
    if (!message.startsWith(kProtocolErrorPrefix))
        return;
    const QString line = message.mid(kProtocolErrorPrefix.size());
    const QString test = currentTest();
    QStringList declared;
    for (const Expectation &expectation : qAsConst(expectations())) {
        // Outside a test function the name is empty, so parts declared there cover only lines
        // logged there.
        if (expectation.test == test)
            declared.append(expectation.part);
    }
    if (!unexpected({line}, declared).isEmpty())
        fail(QStringLiteral("the virtual keyboard in this process refused a report: ") + line);
}

void ProtocolErrorCheck::fail(const QString &message)
{
    if (g_running && QTest::currentTestFunction()) {
        QTest::qFail(qPrintable(message), __FILE__, __LINE__);
        return;
    }
    // Between the last test function and the end of the run, or after it: QtTest has no function to
    // charge, so the run's result carries it.
    std::fprintf(stderr, "FAIL!  : %s\n", qPrintable(message));
    if (g_running)
        ++g_lateFailures;
}

void ProtocolErrorCheck::watch(const void *keyboard, std::function<void()> check)
{
    // Keeps one entry per keyboard: watching it again replaces its check.
    unwatch(keyboard);
    watched().append({keyboard, std::move(check)});
}

void ProtocolErrorCheck::unwatch(const void *keyboard)
{
    QList<Watched> &list = watched();
    list.erase(std::remove_if(list.begin(), list.end(),
                              [keyboard](const Watched &entry) { return entry.keyboard == keyboard; }),
               list.end());
}

void ProtocolErrorCheck::runBegins()
{
    g_running = true;
    g_lateFailures = 0;
}

int ProtocolErrorCheck::runEnds()
{
    // A keyboard a test object keeps beyond its last function is destroyed after the run: it is looked
    // at now, while a failure still counts.
    const QList<Watched> still = watched();
    // The loop walks a copy, so a check may call unwatch() without disturbing it.
    for (const Watched &entry : still)
        entry.check();
    // Cleared only after the checks, because fail() counts nothing once the run is over.
    g_running = false;
    expectations().clear();
    return g_lateFailures;
}

bool ProtocolErrorCheck::isRunning()
{
    return g_running;
}

} // namespace tovrel::test
