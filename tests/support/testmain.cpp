#include "testmain.h"

#include "testloggate.h"

namespace tovrel::test {

int runTests(QObject *testObject, int argc, char **argv)
{
    // No getter exists: the handler in place is read by replacing it for a moment.
    const QtMessageHandler outside = qInstallMessageHandler(nullptr);
    qInstallMessageHandler(outside);
    QTest::qInit(testObject, argc, argv);
    TestLogGate::open(outside);
    const int failures = QTest::qRun();
    TestLogGate::close();
    QTest::qCleanup();
    return failures;
}

} // namespace tovrel::test
