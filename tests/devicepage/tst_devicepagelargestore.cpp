#include "devicepagefixture.h"
#include "profileinuse.h"
#include "programlog.h"
#include "relaysupport.h"
#include "testmain.h"
#include "tovrelstoreflush.h"
#include "tovrelstorelimits.h"
#include "tovrelxml.h"
#include "ui/mainwidget/ddevicelistitem.h"
#include "ui/mainwidget/devicePage/customKeys/dcustomkeyspage.h"
#include "ui/mainwidget/devicePage/customKeys/dkeywithtextpage.h"
#include "ui/widgets/custombutton.h"
#include "wait.h"

#include <QComboBox>
#include <QFileInfo>
#include <QPushButton>
#include <QTextEdit>
#include <QtTest>
#include <unistd.h>

// A keyboard's profile file as large as a user makes it: ten profiles, every key a Text as long as its editor
// takes (some 15 MB, far past the 8 MiB every read stopped at before). The keyboard opens with every profile,
// a key clicked shows its text, one more text set on the page is kept, and all of it is there when the page
// starts again. A profile file past every read bound is none the program wrote: it is left as it is, told
// each time its keyboard is opened, and no log line claims it was set aside or made again.
using namespace relaytest;
using tovrel::test::ProgramLog;
using tovrel::test::VirtualKeyboardProcess;

using tovrel::test::profilePath;
using tovrel::test::profileText;

namespace {

QComboBox *profileBox(DDevicePage *page)
{
    return page->findChild<QComboBox *>(QStringLiteral("comboBox_profileList"));
}

// A Text as long as its editor takes, of the characters the file writes longest: Chinese (three bytes),
// quotation marks ("&quot;") and line breaks ("&#10;").
QString editorText(int profile, int keyCode)
{
    const QString pattern = QString::fromUtf8("键\"\n") + QString::number(profile * 1000 + keyCode);
    QString text;
    while (text.size() < DKeyWithTextPage::MaxTextLength)
        text += pattern;
    return text.left(DKeyWithTextPage::MaxTextLength);
}

// The longest Text the page stores of the editor's text: what a key's record holds whole (its characters
// are all of one UTF-16 unit).
QString storableText(int profile, int keyCode)
{
    const QString text = editorText(profile, keyCode);
    return text.left(DKeyWithTextPage::fittingCharacters(text));
}

// The Text the store holds for a key of the profile in use.
QString storedText(const QByteArray &path, int keyCode)
{
    keyOperateInfo info{};
    const QByteArray profile = QByteArray::number(DDataManager::instance()->getProfileIndex());
    if (!CTovrelXML_SelectProFileKeyOperateInfo(path.constData(), profile.constData(),
                                                QByteArray::number(keyCode).constData(), &info))
        return QString();
    return QString::fromUtf8(info.value);
}

QTextEdit *textEdit(DDevicePage *page)
{
    return qobject_cast<DKeyWithTextPage *>(page->customKeysPage()->subPage(DCustomKeysPage::FunctionText))
        ->textEdit();
}

// The key clicked on the picture, as the user picks a key to give a function.
void pickKey(int keyCode)
{
    QTest::mouseClick(keyOf(keyCode), Qt::LeftButton);
}

// The Text page shows the key's stored text once the key is clicked on the picture.
bool showsStoredText(DDevicePage *page, const QByteArray &path, int keyCode)
{
    pickKey(keyCode);
    const QString stored = storedText(path, keyCode);
    return !stored.isEmpty() &&
           tovrel::test::waitUntil(
               [page, stored] {
                   return page->customKeysPage()->currentFunctionId() == DCustomKeysPage::FunctionText &&
                          textEdit(page)->toPlainText() == stored;
               },
               DevicePageFixture::OpenTimeoutMs);
}

// The page opened, showing the keyboard; its row clicked when another was shown.
bool showKeyboard(DDevicePage *page, VirtualKeyboardProcess *keyboard)
{
    if (page->currentHidPath() != keyboard->devicePath())
        QTest::mouseClick(DevicePageFixture::rowOf(page, keyboard), Qt::LeftButton);
    return DevicePageFixture::waitUntilOpened(page, keyboard->devicePath());
}

} // namespace

class TestDevicePageLargeStore : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { ProgramLog::start(); }

    void aStoreAsLargeAsAUserMakesItOpensWithAllItHolds()
    {
        DevicePageFixture fixture;
        VirtualKeyboardProcess *keyboard =
            fixture.startKeyboard(QStringLiteral("TK104"), QStringLiteral("Large"));
        QVERIFY(keyboard);
        QVERIFY(showKeyboard(fixture.startPage(), keyboard));
        const QByteArray path = profilePath();
        QList<int> codes;
        for (const keyboardButCustom *key : keysWithCodes()) {
            // Below 0: keys the keyboard keeps to itself (Fn), which take no function.
            if (key->getKeyCode() > 0)
                codes << key->getKeyCode();
        }
        fixture.closePage();
        // Every key but Esc, in ten profiles, given its text as a user gives it (the store writes once here).
        {
            tovrel::StoreFlushBatch batch;
            for (int profile = 2; profile <= 10; ++profile)
                QVERIFY(CTovrelXML_CreateProFileXmlParentNode(
                    path.constData(), QByteArray::number(profile).constData(),
                    ("Profile" + QByteArray::number(profile)).constData(), 0));
            for (int profile = 1; profile <= 10; ++profile) {
                for (int code : qAsConst(codes)) {
                    if (code != kEsc)
                        QVERIFY(CTovrelXML_AddProFileMacroWithKeyInfoItem(
                            path.constData(), QByteArray::number(profile).constData(),
                            QByteArray::number(code).constData(), "K", "6", "1", "1",
                            editorText(profile, code).toUtf8().constData()));
                }
            }
            QCOMPARE(batch.end(), 0);
        }
        const qint64 size = QFileInfo(QFile::decodeName(path)).size();
        QVERIFY2(size > 8 * 1024 * 1024, qPrintable(QStringLiteral("%1 bytes").arg(size)));
        ProgramLog::take();

        DDevicePage *page = fixture.startPage();
        QVERIFY(showKeyboard(page, keyboard));
        QCOMPARE(profileBox(page)->count(), 10);
        QVERIFY2(ProgramLog::take().filter(QStringLiteral("larger than")).isEmpty(), "the file was refused");
        QVERIFY(showsStoredText(page, path, kQ));

        // One more text set on the page, and the next change after it: each kept, the file read back whole.
        for (const QString &typed : {storableText(11, kEsc), storableText(12, kEsc)}) {
            pickKey(kEsc);
            QTest::mouseClick(page->customKeysPage()->functionButton(DCustomKeysPage::FunctionText),
                              Qt::LeftButton);
            textEdit(page)->setPlainText(typed);
            QTest::mouseClick(page->customKeysPage()
                                  ->subPage(DCustomKeysPage::FunctionText)
                                  ->findChild<QPushButton *>(QStringLiteral("pushButton_OK")),
                              Qt::LeftButton);
            QVERIFY2(storedText(path, kEsc) == typed, qPrintable(page->lastNoticeText()));
            QVERIFY2(!page->lastNoticeText().contains(QStringLiteral("not saved")),
                     qPrintable(page->lastNoticeText()));
        }
        QVERIFY(QFileInfo(QFile::decodeName(path)).size() > size);

        // Started again, as after a restart: every profile and key as it was left.
        fixture.closePage();
        page = fixture.startPage();
        QVERIFY(showKeyboard(page, keyboard));
        QCOMPARE(profileBox(page)->count(), 10);
        QVERIFY(showsStoredText(page, path, kEsc));
        QCOMPARE(storedText(path, kEsc), storableText(12, kEsc));
        QCOMPARE(keyboard->protocolErrors(), 0);
    }

    void aStorePastEveryReadBoundIsToldAtEachOpening()
    {
        DevicePageFixture fixture;
        VirtualKeyboardProcess *huge = fixture.startKeyboard(QStringLiteral("TK104"), QStringLiteral("Huge"));
        VirtualKeyboardProcess *other =
            fixture.startKeyboard(QStringLiteral("TK104"), QStringLiteral("Other"));
        QVERIFY(huge && other);
        QVERIFY(showKeyboard(fixture.startPage(), huge));
        const QByteArray path = profilePath();
        fixture.closePage();
        // Past the bound, the profiles it held at its start: no file the program writes.
        const qint64 size = qint64(tovrel::storelimits::mostBytesRead) + 1;
        QVERIFY(::truncate(path.constData(), off_t(size)) == 0);
        ProgramLog::take();
        const QString told =
            QFile::decodeName(path) + QStringLiteral(" is far larger than any file the program writes");

        DDevicePage *page = fixture.startPage();
        for (VirtualKeyboardProcess *opened : {huge, other, huge}) {
            QVERIFY(showKeyboard(page, opened));
            if (opened == huge) {
                QTRY_VERIFY2_WITH_TIMEOUT(page->lastNoticeText().contains(told),
                                          qPrintable(page->lastNoticeText()),
                                          DevicePageFixture::OpenTimeoutMs);
                QCOMPARE(profileBox(page)->count(), 0);
            }
            // A notice of before would pass for the next opening's.
            page->onEveryPageBackTip(QStringLiteral("Before the opening"));
        }

        // Left as it is, and no line claims it was set aside or made again.
        QCOMPARE(QFileInfo(QFile::decodeName(path)).size(), size);
        QCOMPARE(QDir(QFileInfo(QFile::decodeName(path)).path())
                     .entryList({QFileInfo(QFile::decodeName(path)).fileName() + QStringLiteral(".*")},
                                QDir::Files),
                 QStringList());
        const QStringList aboutIt = ProgramLog::take().filter(QFile::decodeName(path));
        for (const QString &line : aboutIt) {
            for (const char *claim : {"kept aside", "created again", "made again", "replaces it"})
                QVERIFY2(!line.contains(QLatin1String(claim)), qPrintable(line));
        }
        QVERIFY2(!aboutIt.filter(QStringLiteral("larger than any file the program writes")).isEmpty(),
                 qPrintable(aboutIt.join(QLatin1Char('\n'))));
        QCOMPARE(huge->protocolErrors(), 0);
    }
};

TOVREL_TEST_MAIN(TestDevicePageLargeStore)
#include "tst_devicepagelargestore.moc"
