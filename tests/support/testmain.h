#pragma once

#include "testenvironment.h"

#include <QApplication>
#include <QTest>

namespace tovrel::test {

// QTest::qExec(), made safe for threads of the program that log after the test run (see TestLogGate).
int runTests(QObject *testObject, int argc, char **argv);

} // namespace tovrel::test

// Like QTEST_MAIN, but the test runs in its own temporary home (see isolateEnvironment()).
#define TOVREL_TEST_MAIN(TestObject)                                                                  \
    int main(int argc, char *argv[])                                                                  \
    {                                                                                                 \
        tovrel::test::isolateEnvironment();                                                           \
        QApplication app(argc, argv);                                                                 \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                      \
        TestObject tc;                                                                                \
        QTEST_SET_MAIN_SOURCE_PATH                                                                    \
        return tovrel::test::runTests(&tc, argc, argv);                                               \
    }
