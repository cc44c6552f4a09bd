/*
 * Tests the key-assignment page inside the whole device page, with a virtual keyboard process at
 * the other end. The first test follows one binding from a click on the keyboard picture, through
 * the profile file, to the key table the keyboard received. The second walks through the function
 * pages at two window sizes and compares where the function area and the column beside it end up.
 * The keyboard must be started before the page, and a key must be chosen before a function. When
 * TOVREL_SHOTS_DIR is set, both also save pictures.
 */
#include "../devicepage/devicepagefixture.h"
#include "testmain.h"

#include "app/ddatamanager.h"
#include "tovrelxml.h"
#include "ui/keyboard/keyboardbutcustom.h"
#include "ui/mainwidget/devicePage/customKeys/dcustomkeyspage.h"
#include "ui/mainwidget/devicePage/customKeys/dcustomkeyspageform.h"
#include "ui/mainwidget/devicePage/customKeys/dkeycombinationpage.h"
#include "ui/widgets/custombutton.h"

#include <QFile>
#include <QMap>
#include <QSet>
#include <QJsonObject>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <cstring>

namespace {
// USB HID usage codes, as used for the keys of the hub's button map and in the stored records.
constexpr int KeyA = 4;
constexpr int KeyB = 5;
} // namespace

// The key-assignment page as the device page hosts it, with a virtual keyboard opened.
class TestCustomKeysDevice : public QObject
{
    Q_OBJECT
private slots:
    void aCombinationBoundInThePictureIsStoredInTheKeyboardsProfile()
    {
        DevicePageFixture fixture;
        tovrel::test::VirtualKeyboardProcess *keyboard = fixture.startKeyboard(QStringLiteral("TK75HE"), QStringLiteral("combo"));
        QVERIFY(keyboard);
        DDevicePage *devicePage = fixture.startPage();
        QVERIFY(devicePage);
        auto *page = devicePage->findChild<DCustomKeysPage *>();
        QVERIFY(page);
        // The tool button has to be enabled once the keyboard is connected, as it is the user's
        // way to this page.
        QVERIFY(devicePage->findChild<CustomButton *>(QStringLiteral("toolButton_CustomKey"))->isEnabled());

        keyboardButCustom *keyA = DDataManager::instance()->getDecKeyButtonMap().value(KeyA);
        QVERIFY(keyA);
        // A real mouse click on the picture, so the path from the button to the hub's clicked code
        // is covered as well.
        QTest::mouseClick(keyA, Qt::LeftButton, Qt::NoModifier, keyA->rect().center());
        QCOMPARE(DDataManager::instance()->getKeyButtonClickedCode(), KeyA);
        // Key A has no record yet, so the page shows the default function.
        QCOMPARE(page->currentFunctionId(), int(DCustomKeysPage::FunctionDefault));
        page->functionButton(DCustomKeysPage::FunctionCombination)->click();
        auto *combination = qobject_cast<DKeyCombinationPage *>(page->subPage(DCustomKeysPage::FunctionCombination));
        // 224 and 225 are left Ctrl and left Shift. The modifiers come first, since a plain key is
        // ignored until one is held; B then completes the combination and has it stored.
        combination->addKey(224);
        combination->addKey(225);
        combination->addKey(KeyB);

        char path[DDataManager::pathBufferSize] = {};
        DDataManager::instance()->getXmlProfilePath(path);
        // The hub must point at a file inside the connected device's own folder, or the binding
        // would land in another keyboard's profile.
        QVERIFY(QByteArray(path).endsWith("/appProfile_Default.xml"));
        QVERIFY(QFile::decodeName(path).startsWith(devicePage->currentDeviceFolder()));
        keyOperateInfo stored;
        // With the structure zeroed, a lookup that finds nothing leaves type and value empty and
        // the comparisons below fail clearly.
        std::memset(&stored, 0, sizeof stored);
        std::strcpy(stored.keyIndex, "-1");
        const QByteArray profile = QByteArray::number(DDataManager::instance()->getProfileIndex());
        // The key is passed as text, "4" being key A.
        CTovrelXML_SelectProFileKeyOperateInfo(path, profile.constData(), "4", &stored);
        QCOMPARE(QByteArray(stored.type), QByteArray("2"));
        // 3 is left Ctrl (1) plus left Shift (2), and 5 is key B.
        QCOMPARE(QByteArray(stored.value), QByteArray("3,5"));

        // The download button sends the key table: left Ctrl and left Shift with B in key A's place.
        QSignalSpy result(devicePage, &DDevicePage::sigTheKeyboardDownloadingStatusBack_CustomKeysPage);
        page->form()->pushButton_Download->click();
        // The loading label appears at once on the click and goes when the status comes back.
        // isHidden is asked because the window need not be shown, and isVisible would then be
        // false either way.
        QVERIFY(!page->form()->label_Loading->isHidden());
        // Up to 20 seconds, as the table goes to another process; the wait ends as soon as the
        // signal arrives.
        QVERIFY(result.wait(20000));
        QCOMPARE(result.at(0).at(0).toInt(), 1);
        QVERIFY(page->form()->label_Loading->isHidden());
        const QList<keyboardButCustom *> keys = DDataManager::instance()->getKeyButtonList();
        // A key's place in the button list is also its slot in the table, at four bytes a slot:
        // position 10 would be bytes 40 to 43.
        const int position = keys.indexOf(keyA);
        QVERIFY(position >= 0);
        const QJsonObject state = keyboard->dumpState();
        const QByteArray table = QByteArray::fromHex(state.value(QStringLiteral("keyTableDefault")).toString().toLatin1());
        // The last three bytes are the keys in hexadecimal: e0 is 224, e1 is 225 and 05 is B.
        QCOMPARE(table.mid(4 * position, 4).toHex(), QByteArray("13e0e105"));
        // Errors are asked for twice, in the state the keyboard dumped and in the process object
        // that runs it.
        QCOMPARE(state.value(QStringLiteral("protocolErrors")).toInt(), 0);
        QCOMPARE(keyboard->protocolErrors(), 0);
        saveScreenshots(devicePage, page);
    }

    // The function area keeps one width whatever function page it shows, so the key and download column
    // beside it stays in place; at both screen sizes.
    void theFunctionAreaKeepsItsWidthOnEveryFunctionPage()
    {
        DevicePageFixture fixture;
        QVERIFY(fixture.startKeyboard(QStringLiteral("TK75HE"), QStringLiteral("width")));
        DDevicePage *devicePage = fixture.startPage();
        QVERIFY(devicePage);
        auto *page = devicePage->findChild<DCustomKeysPage *>();
        QVERIFY(page);
        keyboardButCustom *keyA = DDataManager::instance()->getDecKeyButtonMap().value(KeyA);
        QVERIFY(keyA);
        // With no key chosen the function pages would not open, so key A is clicked first.
        QTest::mouseClick(keyA, Qt::LeftButton, Qt::NoModifier, keyA->rect().center());
        devicePage->show();
        const QString folder = qEnvironmentVariable("TOVREL_SHOTS_DIR");
        for (const QSize size : {QSize(1366, 768), QSize(1920, 1080)}) {
            devicePage->resize(size);
            QMap<int, QString> geometry;
            for (int id : kFunctionIds) {
                page->onCurIndexChanged_Key(id);
                // The Xbox 360 id has no page of its own: it ends on the general gamepad function,
                // and that id is reported.
                QCOMPARE(page->currentFunctionId(), id == DCustomKeysPage::FunctionGamePadXbox360 ? int(DCustomKeysPage::FunctionGamePad) : id);
                // Without this the positions read below could still be those of the previous
                // function page.
                settleLayouts(devicePage);
                // Mapped to the device page, so positions from different function pages can be
                // compared directly.
                const QRect area(page->form()->frame_4->mapTo(devicePage, QPoint()), page->form()->frame_4->size());
                const QPoint column = page->form()->frame_5->mapTo(devicePage, QPoint());
                // Kept as text, so that equal places make equal strings and a failure can print
                // what was measured.
                geometry.insert(id, QStringLiteral("area %1,%2 %3 wide; column at %4")
                                        .arg(area.x()).arg(area.y()).arg(area.width()).arg(column.x()));
                if (!folder.isEmpty())
                    devicePage->grab().save(QStringLiteral("%1/functions-%2x%3-%4.png")
                                                .arg(folder).arg(size.width()).arg(size.height()).arg(id));
            }
            // A set drops duplicates: one element left means that the area and the column stood at
            // the same place for the whole list of ids.
            const QSet<QString> seen(geometry.cbegin(), geometry.cend());
            QStringList where;
            for (auto g = geometry.cbegin(); g != geometry.cend(); ++g)
                where << QStringLiteral("%1: %2").arg(g.key()).arg(g.value());
            QVERIFY2(seen.size() == 1, qPrintable(QStringLiteral("%1x%2\n").arg(size.width()).arg(size.height()) +
                                                   where.join(QLatin1Char('\n'))));
            // As wide as the design where the screen has the room, never narrower than its least.
            const int width = page->form()->frame_4->width();
            // The conditional binds last: at 1366 the width may be from 380 to 500, at 1920 it
            // must be exactly 500.
            QVERIFY2(size.width() < 1920 ? width >= 380 && width <= 500 : width == 500, qPrintable(QString::number(width)));
        }
    }

private:
    static constexpr int kFunctionIds[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 19, 20, 30, 40, 45, 46};

    // Runs the layouts the last changes asked for.
    static void settleLayouts(QWidget *top)
    {
        // Handling a layout request can post another one to the parent widget, so one pass may not
        // reach the top. Ten rounds let the change climb through the nested layouts.
        for (int round = 0; round < 10; ++round)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        // Forces the top layout to apply what is still pending.
        if (QLayout *layout = top->layout())
            layout->activate();
    }

    // Pictures of the page with each function page, for a person to look at (TOVREL_SHOTS_DIR).
    static void saveScreenshots(DDevicePage *devicePage, DCustomKeysPage *page)
    {
        const QString folder = qEnvironmentVariable("TOVREL_SHOTS_DIR");
        // Without the variable nothing is saved and the test result is the same.
        if (folder.isEmpty())
            return;
        // The page as the program themed it: never themed again here, which would hide a page that misses it.
        const int ids[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        for (const QSize size : {QSize(1366, 768), QSize(1920, 1080)}) {
            devicePage->resize(size);
            devicePage->show();
            for (int id : ids) {
                page->onCurIndexChanged_Key(id);
                // Lets the page change take effect before the picture is grabbed.
                QCoreApplication::processEvents();
                devicePage->grab().save(QStringLiteral("%1/customkeys-%2x%3-%4.png")
                                            .arg(folder).arg(size.width()).arg(size.height()).arg(id));
            }
        }
    }
};

TOVREL_TEST_MAIN(TestCustomKeysDevice)
#include "tst_customkeysdevice.moc"
