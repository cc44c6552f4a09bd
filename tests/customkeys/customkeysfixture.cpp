/*
 * Builds the stores and the page that the key-assignment tests work on, and reads and writes key
 * records behind the page's back. The constructor creates the profile and macro files, points the
 * data hub at them, and then builds the page and a spy on its messages. Key clicks go in through
 * the hub, while record and storeRecord go straight to the profile file. The hub is one instance
 * for the whole process, so the fixture resets what earlier tests may have left in it.
 */
#include "customkeysfixture.h"

#include "app/ddatamanager.h"
#include "testenvironment.h"
#include "ui/keyboard/dsoftkeyboardpage.h"
#include "ui/mainwidget/devicePage/customKeys/dcustomkeyspage.h"

#include <QFile>
#include <QTest>
#include <cstring>
#include <list>

namespace {
keyOrMouseEventItem event(const char *mark, const char *code, const char *name, const char *what)
{
    keyOrMouseEventItem item;
    // Zeroing first leaves the fields not set below as empty strings; qstrncpy cuts and terminates
    // the others.
    std::memset(&item, 0, sizeof item);
    qstrncpy(item.mark, mark, sizeof item.mark);
    qstrncpy(item.delay, "10", sizeof item.delay);
    qstrncpy(item.type, "key", sizeof item.type);
    qstrncpy(item.keyCode, code, sizeof item.keyCode);
    qstrncpy(item.codeName, name, sizeof item.codeName);
    qstrncpy(item.operateExplain, what, sizeof item.operateExplain);
    return item;
}
} // namespace

CustomKeysFixture::CustomKeysFixture(const QString &tag)
    : m_folder(tovrel::test::makeScratchDir(tag))
{
    m_profilePath = QFile::encodeName(m_folder + QStringLiteral("/appProfile_Default.xml"));
    m_macroPath = QFile::encodeName(m_folder + QStringLiteral("/appMacro.xml"));
    CTovrelXML_Init();
    CTovrelXML_CreateXMLFile(m_profilePath.constData());
    CTovrelXML_CreateProFileXmlParentNode(m_profilePath.constData(), "1", "Profile1", 0);
    CTovrelXML_CreateProFileXmlParentNode(m_profilePath.constData(), "2", "Games", 0);
    CTovrelXML_ModifyXMLFileProfileIndex(m_profilePath.constData(), 1);
    CTovrelXML_CreateXMLFile(m_macroPath.constData());
    CTovrelXML_CreateMacroXmlParentNode(m_macroPath.constData(), "1", "Greeting");
    CTovrelXML_CreateMacroXmlParentNode(m_macroPath.constData(), "2", "Burst");
    // Each macro is one key pressed and released: two events, a count the tests on macro copies
    // rely on.
    CTovrelXML_AddKeyOrMouseEventItem(m_macroPath.constData(),
                                      {event("1", "65", "A", "down"), event("1", "65", "A", "up")}, "1");
    CTovrelXML_AddKeyOrMouseEventItem(m_macroPath.constData(),
                                      {event("1", "66", "B", "down"), event("1", "66", "B", "up")}, "2");
    DDataManager *hub = DDataManager::instance();
    hub->setMacroXmlPath(m_macroPath.constData());
    hub->setMagneticKeyboard(false);
    hub->clearKeyButtonClicked();
    // The device page fills the key tables before any of its pages is built; so does the fixture.
    DSoftKeyboardPage::publishKeyTables(QStringLiteral("TK104"));
    m_page = std::make_unique<DCustomKeysPage>();
    // The spy needs the finished page, and it listens before the setup below, so messages sent
    // during setup are recorded too.
    m_messages = std::make_unique<QSignalSpy>(m_page.get(), &DCustomKeysPage::sigSomeMessageTip_CustomKeysPage);
    useProfilePath(m_profilePath);
    m_page->resize(1259, 343);
    m_page->applyTheme();
    m_page->showPressModeSelector(999);
    m_page->applyDeviceFeatures();
    m_page->enterPage(0);
}

CustomKeysFixture::~CustomKeysFixture()
{
    // The spy and the page go first, so clearing the hub's key no longer reaches this page.
    m_messages.reset();
    m_page.reset();
    DDataManager::instance()->clearKeyButtonClicked();
}

// The hub and the page each hold a path and an index, and both are set to agree. record and
// storeRecord keep using m_profilePath, so after a call with another path they still see the
// original file.
void CustomKeysFixture::useProfilePath(const QByteArray &path)
{
    DDataManager *hub = DDataManager::instance();
    hub->setXmlProfilePath(path.constData());
    hub->setProfileIndex(1);
    m_page->setProfileXmlPath(path.constData());
    m_page->setProfileIndex(1);
}

QStringList CustomKeysFixture::messageTexts() const
{
    QStringList texts;
    for (const QList<QVariant> &message : qAsConst(*m_messages))
        texts << message.value(0).toString();
    return texts;
}

void CustomKeysFixture::clickKey(int keyCode, const QString &caption)
{
    DDataManager::instance()->setKeyButtonClicked(keyCode, caption);
}

bool CustomKeysFixture::record(int keyCode, keyOperateInfo *info) const
{
    std::memset(info, 0, sizeof *info);
    // The index "-1" is a mark put in beforehand: if it is still there after the lookup, the key
    // has no record.
    qstrncpy(info->keyIndex, "-1", sizeof info->keyIndex);
    const QByteArray key = QByteArray::number(keyCode);
    CTovrelXML_SelectProFileKeyOperateInfo(m_profilePath.constData(), "1", key.constData(), info);
    return qstrcmp(info->keyIndex, "-1") != 0;
}

void CustomKeysFixture::storeRecord(int keyCode, int type, const char *param1, const char *param2,
                                    const char *value) const
{
    const QByteArray key = QByteArray::number(keyCode);
    const QByteArray typeText = QByteArray::number(type);
    // A failing QVERIFY marks the test as failed but returns from this helper alone; the calling
    // test goes on.
    QVERIFY(CTovrelXML_AddProFileMacroWithKeyInfoItem(m_profilePath.constData(), "1", key.constData(), "K",
                                                      typeText.constData(), param1, param2, value));
}
