#include "hostkeyfixture.h"

#include "testenvironment.h"
#include "tovrelxml.h"

#include <QDir>
#include <QFile>

namespace hostkeytest {

QString profileStoreWith(const QVector<StoredFunction> &functions)
{
    const QString path =
        tovrel::test::makeScratchDir(QStringLiteral("store")) + QStringLiteral("/profile.xml");
    const QByteArray file = QFile::encodeName(path);
    CTovrelXML_CreateXMLFile(file.constData());
    CTovrelXML_CreateProFileXmlParentNode(file.constData(), "1", "Profile1", 0);
    for (const StoredFunction &function : functions) {
        CTovrelXML_AddProFileMacroWithKeyInfoItem(
            file.constData(), "1", QByteArray::number(function.keyCode).constData(), "key",
            QByteArray::number(function.operateType).constData(), "1", "1", function.value.constData());
    }
    return path;
}

void setKeyLocks(const QString &storePath, bool altTab, bool altF4, bool shiftTab, bool win)
{
    auto flag = [](bool on) { return on ? "1" : "0"; };
    CTovrelXML_AddProFileFunctionInfo(QFile::encodeName(storePath).constData(), "1", flag(altTab),
                                      flag(altF4), flag(shiftTab), flag(win));
}

QByteArray hostKeyReport(int keyCode, bool pressed)
{
    QByteArray report(64, '\0');
    report[0] = 0x01;
    report[1] = 0x20;
    report[9] = static_cast<char>(keyCode);
    report[10] = pressed ? 1 : 0;
    return report;
}

QByteArray keyRelayReport(const QByteArray &keyReport)
{
    QByteArray report(64, '\0');
    report[0] = 0x01;
    report[1] = 0x04;
    report.replace(6, keyReport.size(), keyReport);
    return report;
}

QString launchProbeCopy()
{
    const QString folder =
        tovrel::test::makeScratchDir(QStringLiteral("apps")) + QStringLiteral("/My Apps; touch pwned");
    QDir().mkpath(folder);
    const QString copy = folder + QStringLiteral("/launch probe $(id)");
    QFile::copy(tovrel::test::binDir() + QStringLiteral("/tovrel-launch-probe"), copy);
    return copy;
}

} // namespace hostkeytest
