/*
 * Gives a test direct access to advanced-key records through the C functions for XML files,
 * without any page being involved. The constructor creates the store file, then its parent node,
 * and only then passes the path to the data hub. Key bindings live in a separate profile file that
 * is created by the first bind or unbind and reused by later ones. The destructor removes the
 * folder holding that profile file.
 */
#include "seniorkeystorefixture.h"

#include "testenvironment.h"

#include "app/ddatamanager.h"

#include <QDir>
#include <QFile>

#include <list>

SeniorKeyStoreFixture::SeniorKeyStoreFixture(const QString &tag)
{
    m_path = QFile::encodeName(tovrel::test::makeScratchDir(QStringLiteral("senior-") + tag) +
                               QStringLiteral("/SeniorKeyConfig.xml"));
    CTovrelXML_SeniorKey_CreateXMLFile(m_path.constData());
    CTovrelXML_SeniorKey_CreateProFileXmlParentNode(m_path.constData());
    DDataManager::instance()->setSeniorKeyXmlPath(m_path.constData());
    m_keyboardFolder = DDataManager::instance()->getUserConfigPath() + QStringLiteral("/SK-") + tag;
}

SeniorKeyStoreFixture::~SeniorKeyStoreFixture()
{
    QDir(m_keyboardFolder).removeRecursively();
}

// A failed read gives an empty map, and of two records with the same id the later one wins.
QMap<int, seniorKeyInfoItem> SeniorKeyStoreFixture::records() const
{
    std::list<seniorKeyInfoItem> items;
    QMap<int, seniorKeyInfoItem> byId;
    if (CTovrelXML_SeniorKey_SelectAllInfoItem(m_path.constData(), &items))
        for (const seniorKeyInfoItem &item : items)
            byId.insert(item.id, item);
    return byId;
}

bool SeniorKeyStoreFixture::add(const seniorKeyInfoItem &record) const
{
    return CTovrelXML_SeniorKey_AddInfoItem(m_path.constData(), record.type, record);
}

QByteArray SeniorKeyStoreFixture::profileFile() const
{
    const QString serialFolder = m_keyboardFolder + QStringLiteral("/0123456789ABCDEF0123456789ABCDEF");
    QDir().mkpath(serialFolder);
    const QByteArray file = QFile::encodeName(serialFolder + QStringLiteral("/appProfile_Default.xml"));
    // Created only when absent, because starting the file afresh would lose earlier bindings.
    if (!QFile::exists(QFile::decodeName(file))) {
        CTovrelXML_CreateXMLFile(file.constData());
        CTovrelXML_CreateProFileXmlParentNode(file.constData(), "1", "Profile1", 0);
    }
    return file;
}

bool SeniorKeyStoreFixture::bindKey(int keyCode, int id) const
{
    const QByteArray file = profileFile();
    // Profile "1" is the one created in profileFile(). Numbers travel as text, and unbindKey()
    // finds the entry again by the same key code and the word "key".
    return CTovrelXML_AddProFileMacroWithKeyInfoItem(file.constData(), "1", QByteArray::number(keyCode).constData(),
                                                     "key", "40", "1", "1", QByteArray::number(id).constData());
}

bool SeniorKeyStoreFixture::unbindKey(int keyCode) const
{
    const QByteArray file = profileFile();
    return CTovrelXML_DeleteProFileMacroWithKeyInfoItem(file.constData(), "1", QByteArray::number(keyCode).constData(),
                                                        "key");
}
