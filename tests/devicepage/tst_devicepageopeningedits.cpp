#include "devicepagefixture.h"
#include "profilesupport.h"
#include "testmain.h"
#include "wait.h"

#include "app/qtlinguist.h"
#include "device/mainhidinterface.h"
#include "ui/mainwidget/ddevicelistitem.h"
#include "ui/mainwidget/devicePage/customKeys/dcustomkeyspage.h"
#include "ui/mainwidget/devicePage/customKeys/doptionlistpage.h"
#include "ui/mainwidget/devicePage/lightsConfig/dlightsconfigpage.h"
#include "ui/mainwidget/firmware/dfirmwarekeyboardname.h"
#include "ui/widgets/custombutton.h"

#include <QLabel>
#include <QRadioButton>
#include <QtTest>

// Edits made while another keyboard is being opened. The TK68HE is shown; the TK75HE, plugged in again with
// its serial answer 4.5 s late, is chosen from its row: the title names it at once, while the picture, the
// pages and the profile files are still the TK68HE's until the TK75HE's profile step. An edit then, at once
// and again while the serial answer is awaited, is refused with the notice of a profile act, and reaches
// neither keyboard nor the files of either: each keyboard holds what it held, byte for byte in its state, and
// each data folder is what it was.
using namespace keyvalues;

namespace {
constexpr int kE = 8;
// The multimedia function the Key Custom page offers as its 15th option.
constexpr int kMultimediaOption = 15;
// Later than the choice of the keyboard and the pause before its opening, earlier than the opening's bound.
constexpr int kLateSerialMs = 4500;

enum class Edit { KeyFunction, LightEffect, KeyColours, TriggerValue };

QString folderOf(const QString &model, const QString &tag)
{
    return DDataManager::instance()->getUserConfigPath() + QLatin1Char('/') + model + QLatin1Char('/') +
           DevicePageFixture::serialFor(tag);
}

// The keyboard's state without what changes with every handshake, and without whether it takes the page's
// colour stream: the keyboard let go goes back to its own effects.
QJsonObject heldState(VirtualKeyboardProcess *keyboard)
{
    QJsonObject state = keyboard->dumpState();
    for (const char *field : {"handshakes", "msSinceHandshake", "streaming"})
        state.remove(QLatin1String(field));
    return state;
}

QStringList differences(const QJsonObject &before, const QJsonObject &after)
{
    QStringList fields;
    for (const QString &field : after.keys()) {
        if (after.value(field) != before.value(field))
            fields << field;
    }
    return fields;
}

QStringList differences(const QMap<QString, QByteArray> &before, const QMap<QString, QByteArray> &after)
{
    QStringList files;
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        if (before.value(it.key()) != it.value())
            files << it.key();
    }
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (!after.contains(it.key()))
            files << it.key() + QStringLiteral(" (gone)");
    }
    return files;
}

// What the user edits, made ready on the keyboard shown as the user does it; the edit itself is made with the
// pointer and runs no event loop.
std::function<void()> readyToEdit(DDevicePage *page, Edit edit)
{
    switch (edit) {
    case Edit::KeyFunction: {
        page->findChild<CustomButton *>(QStringLiteral("toolButton_CustomKey"))->click();
        QTest::mouseClick(keyOf(kE), Qt::LeftButton);
        DCustomKeysPage *keys = page->customKeysPage();
        CustomButton *function = keys->functionButton(DCustomKeysPage::FunctionMultimedia);
        auto *options = qobject_cast<DOptionListPage *>(keys->subPage(DCustomKeysPage::FunctionMultimedia));
        if (!function || !options)
            return {};
        return [function, options] {
            QTest::mouseClick(function, Qt::LeftButton);
            QTest::mouseClick(options->optionButton(kMultimediaOption), Qt::LeftButton);
        };
    }
    case Edit::LightEffect: {
        page->findChild<CustomButton *>(QStringLiteral("toolButton_LightConfig"))->click();
        DLightsConfigPage *lights = page->lightsConfigPage();
        auto *other = lights->findChild<QAbstractButton *>(lights->keyboardEffectId() == 2
                                                               ? QStringLiteral("toolButton_Breath")
                                                               : QStringLiteral("toolButton_Wave"));
        if (!other)
            return {};
        return [other] { QTest::mouseClick(other, Qt::LeftButton); };
    }
    case Edit::KeyColours: {
        page->findChild<CustomButton *>(QStringLiteral("toolButton_LightConfig"))->click();
        DLightsConfigPage *lights = page->lightsConfigPage();
        QTest::mouseClick(lights->findChild<QAbstractButton *>(QStringLiteral("toolButton_CustomLed")),
                          Qt::LeftButton);
        // The keys can be picked once the keyboard took the custom effect.
        const bool picked = tovrel::test::waitUntil(
            [page] {
                selectKeys(page, kQ, kE);
                return pictureOf(page)->getSelectedKeys().size() >= 3;
            },
            DevicePageFixture::OpenTimeoutMs);
        auto *colour = lights->findChild<QLabel *>(QStringLiteral("label_Color02"));
        if (!colour || !picked)
            return {};
        return [colour] { QTest::mouseClick(colour, Qt::LeftButton); };
    }
    case Edit::TriggerValue: {
        if (!showTriggerTab(page, "toolButton_Travel"))
            return {};
        clickKey(page, kQ);
        QPushButton *plus = plusOf(page, "widget_TriggerTravel");
        if (!offered(plus))
            return {};
        return [plus] {
            for (int i = 0; i < 3; ++i)
                QTest::mouseClick(plus, Qt::LeftButton);
        };
    }
    }
    return {};
}

// With TOVREL_SCREENSHOT_DIR set: the page held, with the notice of an edit refused, at the two screen sizes
// the window must fit, in English, German and Arabic.
void shootHeldPage(DDevicePage *page, const std::function<void()> &edit)
{
    const QString folder = qEnvironmentVariable("TOVREL_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    QtLinguist linguist(qEnvironmentVariable("TOVREL_BIN_DIR") + QStringLiteral("/translation"));
    const QSize original = page->size();
    for (const int language : {QtLinguist::English, QtLinguist::German, QtLinguist::Arabic}) {
        QVERIFY(linguist.setLanguage(language));
        page->retranslate();
        for (const QSize &size : {QSize(1366, 768), QSize(1920, 1080)}) {
            page->resize(size);
            QCoreApplication::processEvents();
            edit();
            QVERIFY(page->grab().save(
                QStringLiteral("%1/edit-during-opening-%2-%3x%4.png")
                    .arg(folder, QString::fromLatin1(
                                     QMetaEnum::fromType<QtLinguist::Language>().valueToKey(language)))
                    .arg(size.width())
                    .arg(size.height())));
        }
    }
    QVERIFY(linguist.setLanguage(QtLinguist::English));
    page->retranslate();
    page->resize(original);
}
} // namespace

class TestDevicePageOpeningEdits : public QObject
{
    Q_OBJECT
private slots:
    void anEditDuringAnotherKeyboardsOpeningReachesNeither_data()
    {
        QTest::addColumn<int>("edit");
        QTest::newRow("a key's function") << int(Edit::KeyFunction);
        QTest::newRow("a light effect") << int(Edit::LightEffect);
        QTest::newRow("per-key colours") << int(Edit::KeyColours);
        QTest::newRow("a trigger value") << int(Edit::TriggerValue);
    }

    void anEditDuringAnotherKeyboardsOpeningReachesNeither()
    {
        QFETCH(int, edit);
        DevicePageFixture fixture;
        const QString shownTag = QStringLiteral("Shown%1").arg(edit);
        const QString lateTag = QStringLiteral("Late%1").arg(edit);
        VirtualKeyboardProcess *shown =
            fixture.startKeyboard(QStringLiteral("TK68HE"), shownTag, false, everyFieldState(1));
        VirtualKeyboardProcess *keyboard =
            fixture.startKeyboard(QStringLiteral("TK75HE"), lateTag, false, everyFieldState());
        QVERIFY(shown && keyboard);
        DDevicePage *page = fixture.startPage();
        page->resize(1366, 768);
        page->show();
        QVERIFY(shownFromItsRow(fixture, keyboard));
        QVERIFY(shownFromItsRow(fixture, shown));
        const std::function<void()> act = readyToEdit(page, Edit(edit));
        QVERIFY2(act, "the edit could not be made ready on the keyboard shown");

        QVERIFY(keyboard->unplug());
        QVERIFY(DevicePageFixture::passHotplugNotice(page, DDevicePage::DeviceRemoved));
        QVERIFY(keyboard->commandOk(QStringLiteral("ack-delay 15 %1").arg(kLateSerialMs)));
        QVERIFY(keyboard->plug());
        QVERIFY(keyboard->refreshInfo());
        QVERIFY(DevicePageFixture::passHotplugNotice(page, DDevicePage::DeviceArrived));
        DDeviceListItem *row = DevicePageFixture::rowOf(page, keyboard);
        QVERIFY(row);
        const QString refused =
            QStringLiteral("%1 is being opened: its profiles can be changed once it is open")
                .arg(DFirmwareKeyboardName::of(row->getHidInfo()));

        const QString shownFolder = folderOf(QStringLiteral("TK68HE"), shownTag);
        const QString lateFolder = folderOf(QStringLiteral("TK75HE"), lateTag);
        const QMap<QString, QByteArray> shownFiles = DevicePageFixture::snapshot(shownFolder);
        const QMap<QString, QByteArray> lateFiles = DevicePageFixture::snapshot(lateFolder);
        QVERIFY(!shownFiles.isEmpty() && !lateFiles.isEmpty());
        const QJsonObject shownState = heldState(shown);
        const QJsonObject lateState = heldState(keyboard);

        // At once, while the page pauses between the two keyboards.
        QTest::mouseClick(row, Qt::LeftButton);
        QVERIFY(page->isOpeningKeyboard());
        act();
        const QString toldAtOnce = page->lastNoticeText();
        page->onEveryPageBackTip(QString());
        // Again once the page uses the TK75HE's link and awaits its serial answer.
        QVERIFY(tovrel::test::waitUntil(
            [&] { return DDataManager::instance()->getCurrentHidPath() == keyboard->devicePath(); },
            DevicePageFixture::OpenTimeoutMs));
        const DDeviceKeyboardLink *link = page->getKeyboardLinkMap().value(keyboard->devicePath());
        const MainHidInterFace *writer = link ? link->getHidInterface() : nullptr;
        QVERIFY2(page->isOpeningKeyboard() && writer && !writer->isSerialNumberReceived(),
                 "the serial answer came before the edit: the edit was not made during the opening");
        act();
        const QString toldWhileAwaited = page->lastNoticeText();
        if (edit == int(Edit::LightEffect))
            shootHeldPage(page, act);
        QVERIFY(openedSlowly(fixture, keyboard));

        // Nothing of the edit reached either keyboard or either data folder.
        const QStringList shownChanged = differences(shownState, heldState(shown));
        QVERIFY2(shownChanged.isEmpty(),
                 qPrintable(QStringLiteral("the TK68HE changed: ") + shownChanged.join(", ")));
        const QStringList lateChanged = differences(lateState, heldState(keyboard));
        QVERIFY2(lateChanged.isEmpty(),
                 qPrintable(QStringLiteral("the TK75HE changed: ") + lateChanged.join(", ")));
        const QStringList shownWritten = differences(shownFiles, DevicePageFixture::snapshot(shownFolder));
        QVERIFY2(shownWritten.isEmpty(),
                 qPrintable(QStringLiteral("the TK68HE's files changed: ") + shownWritten.join(", ")));
        const QStringList lateWritten = differences(lateFiles, DevicePageFixture::snapshot(lateFolder));
        QVERIFY2(lateWritten.isEmpty(),
                 qPrintable(QStringLiteral("the TK75HE's files changed: ") + lateWritten.join(", ")));
        // The user was told why, each time.
        QCOMPARE(toldAtOnce, refused);
        QCOMPARE(toldWhileAwaited, refused);
        QCOMPARE(profileBox(page)->currentText(), QStringLiteral("Profile1"));
        QCOMPARE(keyboard->protocolErrors(), 0);
        QCOMPARE(shown->protocolErrors(), 0);
    }
};

TOVREL_TEST_MAIN(TestDevicePageOpeningEdits)
#include "tst_devicepageopeningedits.moc"
