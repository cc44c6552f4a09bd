/*
 * Prepares what the host key tests feed in: a profile XML file, written through the CTovrelXML
 * calls, and 64-byte keyboard reports put together in memory. profileStoreWith() creates the file
 * and fills profile 1; the other store functions change that file by its path and keep no state
 * between calls. writeFunctionByHand() edits the text itself, so addProfile() has to have written
 * the profile first.
 */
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
    CTovrelXML_CreateXMLFile(QFile::encodeName(path).constData());
    addProfile(path, 1, functions);
    return path;
}

void addProfile(const QString &storePath, int profileIndex, const QVector<StoredFunction> &functions)
{
    const QByteArray file = QFile::encodeName(storePath);
    const QByteArray index = QByteArray::number(profileIndex);
    const QByteArray name = "Profile" + index;
    CTovrelXML_CreateProFileXmlParentNode(file.constData(), index.constData(), name.constData(), 0);
    for (const StoredFunction &function : functions) {
        CTovrelXML_AddProFileMacroWithKeyInfoItem(
            file.constData(), index.constData(), QByteArray::number(function.keyCode).constData(), "key",
            QByteArray::number(function.operateType).constData(), "1", "1", function.value.constData());
    }
}

bool writeFunctionByHand(const QString &storePath, int profileIndex, const StoredFunction &function)
{
    QFile file(storePath);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    QByteArray xml = file.readAll();
    // The closing quote is part of the search: without it profile 1 would also match index="10".
    const int profile = xml.indexOf("<profile index=\"" + QByteArray::number(profileIndex) + '"');
    // Takes the first closing tag after the opening one, so the profile needs a closing tag of its
    // own.
    const int end = xml.indexOf("</profile>", profile);
    if (profile < 0 || end < 0)
        return false;
    // The value is filled in last, so a %1 inside it is not taken for a place marker, and it is
    // escaped because it sits in a quoted attribute.
    xml.insert(end, QStringLiteral("<key code=\"%1\" name=\"key\" type=\"%2\" param1=\"1\" param2=\"1\" "
                                   "value=\"%3\" />\n")
                        .arg(function.keyCode)
                        .arg(function.operateType)
                        .arg(QString::fromUtf8(function.value).toHtmlEscaped())
                        .toUtf8());
    return file.resize(0) && file.write(xml) == xml.size();
}

void setKeyLocks(const QString &storePath, bool altTab, bool altF4, bool shiftTab, bool win, int profileIndex)
{
    auto flag = [](bool on) { return on ? "1" : "0"; };
    CTovrelXML_AddProFileFunctionInfo(QFile::encodeName(storePath).constData(),
                                      QByteArray::number(profileIndex).constData(), flag(altTab), flag(altF4),
                                      flag(shiftTab), flag(win));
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
    // Overwrites as many bytes as it puts in, so the report stays 64 long: 8 key bytes fill 6 to
    // 13.
    report.replace(6, keyReport.size(), keyReport);
    return report;
}

QString launchProbeCopy()
{
    const QString folder =
        tovrel::test::makeScratchDir(QStringLiteral("apps")) + QStringLiteral("/My Apps; touch pwned");
    QDir().mkpath(folder);
    // A shell would cut the path at the semicolon and run id in the file name. The copy's result
    // is not checked here, so callers test that the file is executable.
    const QString copy = folder + QStringLiteral("/launch probe $(id)");
    QFile::copy(tovrel::test::binDir() + QStringLiteral("/tovrel-launch-probe"), copy);
    return copy;
}

} // namespace hostkeytest
