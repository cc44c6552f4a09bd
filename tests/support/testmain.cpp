#include "testmain.h"

#include "protocolerrorcheck.h"
#include "testloggate.h"

namespace tovrel::test {

int runTests(QObject *testObject, int argc, char **argv)
{
    // No getter exists: the handler in place is read by replacing it for a moment.
    const QtMessageHandler outside = qInstallMessageHandler(nullptr);
    qInstallMessageHandler(outside);
    QTest::qInit(testObject, argc, argv);
    TestLogGate::open(outside);
    ProtocolErrorCheck::runBegins();
    const int failures = QTest::qRun();
    const int late = ProtocolErrorCheck::runEnds();
    TestLogGate::close();
    QTest::qCleanup();
    return qMin(failures + late, 127);
}

} // namespace tovrel::test
