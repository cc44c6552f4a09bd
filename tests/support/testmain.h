#pragma once

#include "readonlyfolder.h"
#include "testenvironment.h"

#include <QApplication>
#include <QTest>

namespace tovrel::test {

// QTest::qExec(), made safe for threads of the program that log after the test run (see TestLogGate).
int runTests(QObject *testObject, int argc, char **argv);

} // namespace tovrel::test

// Like QTEST_MAIN, but the test runs in its own temporary home (see isolateEnvironment()), after `prepare`.
#define TOVREL_TEST_MAIN_AFTER(prepare, TestObject)                                                   \
    int main(int argc, char *argv[])                                                                  \
    {                                                                                                 \
        prepare;                                                                                      \
        tovrel::test::isolateEnvironment();                                                           \
        QApplication app(argc, argv);                                                                 \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                      \
        TestObject tc;                                                                                \
        QTEST_SET_MAIN_SOURCE_PATH                                                                    \
        return tovrel::test::runTests(&tc, argc, argv);                                               \
    }

#define TOVREL_TEST_MAIN(TestObject) TOVREL_TEST_MAIN_AFTER(static_cast<void>(0), TestObject)

// For a test that makes folders read-only (ReadOnlyFolder): a process not run by root first enters a user
// namespace of its own, while it has one thread.
#define TOVREL_TEST_MAIN_MAY_MOUNT(TestObject)                                                        \
    TOVREL_TEST_MAIN_AFTER(tovrel::test::ReadOnlyFolder::prepareProcess(), TestObject)

// For a test that drives the whole program in its own process (its application object, the name its single
// instance and data use): the virtual keyboards it starts are found in a scratch folder of its own.
#define TOVREL_PROGRAM_TEST_MAIN(TestObject, applicationName)                                         \
    int main(int argc, char *argv[])                                                                  \
    {                                                                                                 \
        tovrel::test::isolateEnvironment();                                                           \
        qputenv("TOVREL_VIRTUAL_KEYBOARD_DIR",                                                        \
                QFile::encodeName(tovrel::test::makeScratchDir(QStringLiteral("keyboards"))));         \
        int appArgc = 1;                                                                              \
        DAppllication app(QStringLiteral(applicationName), appArgc, argv);                            \
        TestObject tc;                                                                                \
        QTEST_SET_MAIN_SOURCE_PATH                                                                    \
        return tovrel::test::runTests(&tc, argc, argv);                                               \
    }
