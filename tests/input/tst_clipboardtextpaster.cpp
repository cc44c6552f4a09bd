/*
 * Pastes text through ClipboardTextPaster with a FakeSyntheticInput in place of real key sending,
 * then checks whose content the clipboard holds. init() runs before each test function and sets a
 * clipboard with two formats. The test then lets the delayed restore happen, be overtaken by a
 * copy or be cut short by destruction, and compares the result. The clipboardRestored signal tells
 * a restore that took place from one that was given up.
 */
#include "platform/input/clipboardtextpaster.h"
#include "platform/input/fakesyntheticinput.h"
#include "testmain.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QSignalSpy>

// When the user's clipboard comes back after a paste, and when it must not.
class TestClipboardTextPaster : public QObject
{
    Q_OBJECT

private:
    // Shared with the fake, which the paster owns, so that the keys it recorded can be read from
    // here.
    std::shared_ptr<QVector<SyntheticInput::Key>> m_keys = std::make_shared<QVector<SyntheticInput::Key>>();
    QClipboard *m_clipboard = nullptr;

    void setUserClipboard()
    {
        auto *mine = new QMimeData;
        mine->setText(QStringLiteral("mine"));
        mine->setData(QStringLiteral("application/x-notes"), QByteArray("\x01\x02", 2));
        // The clipboard takes ownership of the QMimeData, so nothing deletes it here.
        m_clipboard->setMimeData(mine);
    }

    void verifyUserClipboard()
    {
        QCOMPARE(m_clipboard->text(), QStringLiteral("mine"));
        QCOMPARE(m_clipboard->mimeData()->data(QStringLiteral("application/x-notes")),
                 QByteArray("\x01\x02", 2));
    }

private slots:
    void init()
    {
        m_keys->clear();
        m_clipboard = QGuiApplication::clipboard();
        setUserClipboard();
    }

    void clipboardComesBackWithAllItsFormatsAfterTheFetch()
    {
        ClipboardTextPaster paster(std::make_unique<FakeSyntheticInput>(m_keys));
        QSignalSpy restored(&paster, &ClipboardTextPaster::clipboardRestored);
        QVERIFY(paster.pasteText(QStringLiteral("typed")));
        QCOMPARE(m_keys->size(), 4);
        QVERIFY(paster.isRestorePending());
        QCOMPARE(m_clipboard->text(), QStringLiteral("typed")); // the focused application fetches it
        QVERIFY(restored.wait(5000));
        verifyUserClipboard();
    }

    void secondPasteBeforeTheRestoreKeepsTheUsersClipboard()
    {
        ClipboardTextPaster paster(std::make_unique<FakeSyntheticInput>(m_keys));
        QSignalSpy restored(&paster, &ClipboardTextPaster::clipboardRestored);
        QVERIFY(paster.pasteText(QStringLiteral("first")));
        QVERIFY(paster.pasteText(QStringLiteral("second")));
        QCOMPARE(m_clipboard->text(), QStringLiteral("second"));
        QVERIFY(restored.wait(5000));
        // One restore answers both pastes. Had the second paste saved what it found on the
        // clipboard, "first" would come back instead of the user's two formats.
        QCOMPARE(restored.count(), 1);
        verifyUserClipboard();
    }

    void aCopyMadeMeanwhileWins()
    {
        ClipboardTextPaster paster(std::make_unique<FakeSyntheticInput>(m_keys));
        QSignalSpy restored(&paster, &ClipboardTextPaster::clipboardRestored);
        QVERIFY(paster.pasteText(QStringLiteral("typed")));
        QCOMPARE(m_clipboard->text(), QStringLiteral("typed"));
        m_clipboard->setText(QStringLiteral("copied meanwhile"));
        // Polls the flag because no signal is due: the pending restore has to end without one, and
        // without touching the copy.
        QTRY_VERIFY_WITH_TIMEOUT(!paster.isRestorePending(), 10000);
        QCOMPARE(restored.count(), 0);
        QCOMPARE(m_clipboard->text(), QStringLiteral("copied meanwhile"));
    }

    void unsentKeysGiveTheClipboardBackAtOnce()
    {
        ClipboardTextPaster paster(std::make_unique<FakeSyntheticInput>(m_keys, false));
        QTest::ignoreMessage(QtDebugMsg, "Text key: the paste keys could not be sent");
        QVERIFY(!paster.pasteText(QStringLiteral("typed")));
        // Nothing waits between the failed paste and these checks, so the clipboard must be back
        // when pasteText() returns.
        QVERIFY(!paster.isRestorePending());
        verifyUserClipboard();
    }

    void destructionGivesTheClipboardBack()
    {
        {
            // The inner scope destroys the paster while its restore is still pending, which leaves
            // the work to the destructor.
            ClipboardTextPaster paster(std::make_unique<FakeSyntheticInput>(m_keys));
            QVERIFY(paster.pasteText(QStringLiteral("typed")));
        }
        verifyUserClipboard();
    }
};

TOVREL_TEST_MAIN(TestClipboardTextPaster)
#include "tst_clipboardtextpaster.moc"
