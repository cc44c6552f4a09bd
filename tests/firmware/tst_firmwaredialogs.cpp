/*
 * Exercises the firmware dialogs through their widgets: the upgrade dialog with its rows, the
 * information dialog, and the settings logo that opens it. The upgrade tests write no firmware.
 * They click a row's button and then call the dialog's emit functions by hand, in the order an
 * upgrade would: start, progress, then success, failure or a lost keyboard. Widgets are looked up
 * by object name, so renaming one in a form breaks the test that uses it. Only the test of the
 * information dialog's list starts virtual keyboard processes.
 */
#include "testmain.h"
#include "app/ddatamanager.h"
#include "tovrelhid.h"
#include "ui/mainwidget/devicePage/dattachedkeyboards.h"
#include "ui/mainwidget/firmware/dfirwareinfoitem.h"
#include "ui/mainwidget/settings/dsettingsdia.h"
#include "ui/mainwidget/firmware/dfirwareinfoshow.h"
#include "ui/mainwidget/firmware/dupdatefirmwaredia.h"
#include "ui/mainwidget/firmware/updatefirmwareinfoitem.h"
#include "ui/widgets/elidinglabel.h"
#include "virtualkeyboardprocess.h"
#include "wait.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <cstring>

using tovrel::test::VirtualKeyboardProcess;

namespace {
// Model and versions are fixed, a TK104 going from V1.04 to V1.05; tests choose only the path and
// the two names that make up the row's title.
FirmwareCandidate candidate(const char *path, const char *product, const char *like)
{
    FirmwareCandidate c;
    std::strncpy(c.record.hidPath, path, sizeof c.record.hidPath - 1);
    std::strncpy(c.record.hidName, "TK104", sizeof c.record.hidName - 1);
    std::strncpy(c.record.productName, product, sizeof c.record.productName - 1);
    std::strncpy(c.record.likeName, like, sizeof c.record.likeName - 1);
    std::strncpy(c.record.hidFirmwareVer, "V1.04", sizeof c.record.hidFirmwareVer - 1);
    c.newVersion = QStringLiteral("V1.05");
    c.family = FirmwareFamily::Embedded;
    return c;
}

QPushButton *updateButton(UpdateFirmwareInfoItem *row)
{
    return row->findChild<QPushButton *>(QStringLiteral("pushButton_Update"));
}

// A row has its completed state on a page of its own, so the current page tells whether the
// upgrade ended well.
bool showsComplete(UpdateFirmwareInfoItem *row)
{
    auto *pages = row->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    return pages->currentWidget()->objectName() == QLatin1String("page_2");
}

// Rows without a keyboard link: a click is then a refused write, and the dialog still starts the upgrade.
QList<UpdateFirmwareInfoItem *> addRows(DUpdateFirmwareDia &dialog, int count)
{
    QList<UpdateFirmwareInfoItem *> rows;
    for (int i = 0; i < count; ++i)
        rows << dialog.addRow(candidate("virtual:/none", "Alpha", "Lite"), nullptr, QString());
    return rows;
}
} // namespace

class TestFirmwareDialogs : public QObject
{
    Q_OBJECT
private slots:
    void percentagesOnlyRise_data()
    {
        QTest::addColumn<int>("total");
        QTest::addColumn<QList<int>>("done");
        QTest::addColumn<QList<int>>("emitted");
        // In steps of half a percent, 0 to 4 of 200 give 0, 0.5, 1, 1.5 and 2. Cut to whole
        // numbers that is 0, 0, 1, 1, 2, and a repeated value is not sent again.
        QTest::newRow("total 200") << 200 << QList<int>{0, 1, 2, 3, 4} << QList<int>{0, 1, 2};
        // 35 after 40 is dropped, so the bar does not move backwards.
        QTest::newRow("falling") << 100 << QList<int>{40, 35, 41} << QList<int>{40, 41};
        // Without a total there is no percentage: nothing is sent and nothing is divided by zero.
        QTest::newRow("total 0") << 0 << QList<int>{0, 5} << QList<int>{};
        // In single precision 53 / 100 * 100 comes out just below 53 and is cut to 52, which was
        // sent already. So 53 never appears, and a change to double or integer arithmetic would
        // alter this list.
        QTest::newRow("single precision") << 100 << QList<int>{52, 53, 54} << QList<int>{52, 54};
    }
    void percentagesOnlyRise()
    {
        QFETCH(int, total);
        QFETCH(QList<int>, done);
        QFETCH(QList<int>, emitted);
        // A new dialog for each row, because it remembers the highest percentage it has sent.
        DUpdateFirmwareDia dialog;
        QSignalSpy spy(&dialog, &DUpdateFirmwareDia::sigUpgradeProgress);
        for (int value : done)
            dialog.emitUpgradeProgress(total, value);
        QList<int> seen;
        for (const QList<QVariant> &call : spy)
            seen << call.first().toInt();
        QCOMPARE(seen, emitted);
    }

    void oneKeyboardAtATime()
    {
        DUpdateFirmwareDia dialog;
        const QList<UpdateFirmwareInfoItem *> rows = addRows(dialog, 3);
        QSignalSpy starts(&dialog, &DUpdateFirmwareDia::sigStartHidUpgrade);
        QTest::mouseClick(updateButton(rows[1]), Qt::LeftButton);
        QCOMPARE(starts.size(), 1);
        // The third argument of the start signal is the model id from hidName, not the name shown
        // in the row.
        QCOMPARE(starts.first().at(2).toString(), QStringLiteral("TK104"));
        // A second click on the started row sends nothing more.
        QTest::mouseClick(updateButton(rows[1]), Qt::LeftButton);
        QCOMPARE(starts.size(), 1);

        // The progress call names no keyboard; the dialog passes it to the row that was started,
        // here the middle one of three.
        dialog.emitUpgradeProgress(100, 37);
        QCOMPARE(rows[1]->findChild<QProgressBar *>()->value(), 37);
        QCOMPARE(rows[1]->findChild<QLabel *>(QStringLiteral("label_ProgressNum"))->text(), QStringLiteral("37%"));
        dialog.emitUpgradeFirmwareFailed();
        QVERIFY(!showsComplete(rows[1]));
        // A failure releases the row, so the same button starts a second upgrade, unlike the
        // repeated click above.
        QTest::mouseClick(updateButton(rows[1]), Qt::LeftButton);
        QCOMPARE(starts.size(), 2);
        dialog.emitUpgradeFirmwareSuc();
        QVERIFY(showsComplete(rows[1]));
    }

    // A write that ended or was cut off leaves no percentage of it beside the row's button: written whole
    // the row reads 100 %, cut off (the keyboard lost too) it is back at 0 % beside a ready Update.
    void anEndedWriteLeavesNoStalePercentage_data()
    {
        QTest::addColumn<int>("end"); // 0 success, 1 failure, 2 keyboard lost
        QTest::addColumn<int>("shown");
        QTest::newRow("written") << 0 << 100;
        QTest::newRow("cut off") << 1 << 0;
        QTest::newRow("keyboard lost") << 2 << 0;
    }
    void anEndedWriteLeavesNoStalePercentage()
    {
        QFETCH(int, end);
        QFETCH(int, shown);
        DUpdateFirmwareDia dialog;
        // The upgrade has to be started by a click first, since that is how the dialog knows which
        // row the progress and the end belong to.
        UpdateFirmwareInfoItem *row = addRows(dialog, 1).first();
        QTest::mouseClick(updateButton(row), Qt::LeftButton);
        dialog.emitUpgradeProgress(100, 34);
        auto *bar = row->findChild<QProgressBar *>();
        auto *percent = row->findChild<QLabel *>(QStringLiteral("label_ProgressNum"));
        QCOMPARE(percent->text(), QStringLiteral("34%"));
        if (end == 0)
            dialog.emitUpgradeFirmwareSuc();
        else if (end == 1)
            dialog.emitUpgradeFirmwareFailed();
        else
            dialog.emitUpgradeKeyboardLost();
        QCOMPARE(bar->value(), shown);
        QCOMPARE(percent->text(), QStringLiteral("%1%").arg(shown));
        QCOMPARE(showsComplete(row), end == 0);
        // Enabled alone is not enough: a row still marked as clicked would ignore the next click,
        // so the retry needs both.
        if (end != 0)
            QVERIFY(updateButton(row)->isEnabled() && !row->isUpdateClicked());
    }

    void rowsFollowTheStartedOne()
    {
        DUpdateFirmwareDia dialog;
        QList<UpdateFirmwareInfoItem *> rows = addRows(dialog, 3);
        QTest::mouseClick(updateButton(rows[1]), Qt::LeftButton);
        // Only the other rows are disabled. The started one keeps an enabled button, so its second
        // click is dropped by the row's own state and not by the button.
        QVERIFY(!updateButton(rows[0])->isEnabled());
        QVERIFY(updateButton(rows[1])->isEnabled());
        QVERIFY(!updateButton(rows[2])->isEnabled());
        // Disabled rows stay so after a failure; the failed one can start again.
        dialog.emitUpgradeFirmwareFailed();
        QVERIFY(!updateButton(rows[0])->isEnabled());
        QVERIFY(updateButton(rows[1])->isEnabled());
    }

    void escapeClosesLikeTheCloseButton()
    {
        auto *dialog = new DUpdateFirmwareDia;
        // The dialog may delete itself after closing. The QPointer turns null when that happens,
        // and the test deletes the dialog only if it is still there, which avoids a double delete.
        QPointer<DUpdateFirmwareDia> alive(dialog);
        QSignalSpy closes(dialog, &DUpdateFirmwareDia::sigUpdateFirmwareWindowClose);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QTest::keyClick(dialog, Qt::Key_Escape);
        QCOMPARE(closes.size(), 1);
        QVERIFY(!dialog->isVisible());
        if (alive)
            delete dialog;

        auto *second = new DUpdateFirmwareDia;
        QPointer<DUpdateFirmwareDia> secondAlive(second);
        QSignalSpy secondCloses(second, &DUpdateFirmwareDia::sigUpdateFirmwareWindowClose);
        second->show();
        // The close button must give the same single close signal as Escape.
        QTest::mouseClick(second->findChild<QPushButton *>(QStringLiteral("pushButton_Close")), Qt::LeftButton);
        QCOMPARE(secondCloses.size(), 1);
        // Closed by its button, it deletes itself.
        QTRY_VERIFY(secondAlive.isNull());
    }

    void rowShowsTheKeyboard()
    {
        UpdateFirmwareInfoItem row;
        row.setInfo(candidate("virtual:/x", "Alpha", "Lite"), nullptr, QStringLiteral("SN"));
        QCOMPARE(row.findChild<ElidingLabel *>(QStringLiteral("label_HidLikeName"))->fullText(), QStringLiteral("Alpha Lite"));
        QCOMPARE(row.findChild<QLabel *>(QStringLiteral("label_OldVer"))->text(), QStringLiteral("V1.04"));
        QCOMPARE(row.findChild<QLabel *>(QStringLiteral("label_NewVer"))->text(), QStringLiteral("V1.05"));
        // Without a link the click is a refused write: logged, and the dialog still hears of it once.
        QSignalSpy started(&row, &UpdateFirmwareInfoItem::sigStartUpgradeing);
        // ignoreMessage() also requires the message: if the refused write is not logged in just
        // these words, the test fails.
        QTest::ignoreMessage(QtDebugMsg, "USB serial port [Into firmware] Failed ...");
        QTest::mouseClick(updateButton(&row), Qt::LeftButton);
        // The second click checks that the row itself reports a start only once, with no dialog
        // around it to filter.
        QTest::mouseClick(updateButton(&row), Qt::LeftButton);
        QCOMPARE(started.size(), 1);
    }

    // The like-name follows the product name only where it adds something to it.
    void rowNameTakesTheLikeNameWhereItAddsSomething_data()
    {
        QTest::addColumn<QString>("product");
        QTest::addColumn<QString>("like");
        QTest::addColumn<QString>("shown");
        QTest::newRow("another word") << "Alpha" << "Lite" << "Alpha Lite";
        // The like-name is left out when the product name already holds its model, and upper or
        // lower case makes no difference, as the next row shows.
        QTest::newRow("model already named") << "Tovrel TK68 HE" << "TK68 HE" << "Tovrel TK68 HE";
        QTest::newRow("model named in other letters") << "Tovrel tk68 HE" << "TK68 HE" << "Tovrel tk68 HE";
        // Only a whole word counts: TK68 is found inside TK680, but that is a different model, so
        // the like-name is still added.
        QTest::newRow("model only inside a word") << "Tovrel TK680" << "TK68 HE" << "Tovrel TK680 TK68 HE";
        // The blank in front of the like-name is trimmed, so the title does not start with a
        // space.
        QTest::newRow("no product name") << "" << " TK68 HE" << "TK68 HE";
        QTest::newRow("no like-name") << "Tovrel TK68 HE" << "" << "Tovrel TK68 HE";
    }
    void rowNameTakesTheLikeNameWhereItAddsSomething()
    {
        QFETCH(QString, product);
        QFETCH(QString, like);
        QFETCH(QString, shown);
        UpdateFirmwareInfoItem row;
        // The UTF-8 arrays are temporaries that live until the end of this statement; candidate()
        // copies their text into the record before that.
        row.setInfo(candidate("virtual:/x", product.toUtf8().constData(), like.toUtf8().constData()), nullptr,
                    QStringLiteral("SN"));
        QCOMPARE(row.findChild<ElidingLabel *>(QStringLiteral("label_HidLikeName"))->fullText(), shown);
    }

    // Every model of the model table, in the record the device page builds for it: the row names the model
    // once, also where the product name already holds the like-name.
    void rowNamesEachModelOnce_data()
    {
        QTest::addColumn<hidStructInfoAll>("record");
        QStringList models;
        for (const hidStructInfoAll &record : DAttachedKeyboards::scan().rows()) {
            const QString model = DAttachedKeyboards::modelOf(record);
            // Several keyboards may share a model; the first record stands for it, which also
            // keeps the row names unique.
            if (!models.contains(model))
                QTest::newRow(qPrintable(model)) << record;
            models << model;
        }
        std::map<std::string, hidSupportInfoStu> table;
        CTovrelHid_GetHidInfoStuMapList(&table);
        QVERIFY(!table.empty());
        models.removeDuplicates();
        // Guards the coverage: a model in the table without a scanned record would otherwise go
        // untested unnoticed.
        QCOMPARE(models.size(), int(table.size()));
    }
    void rowNamesEachModelOnce()
    {
        QFETCH(hidStructInfoAll, record);
        FirmwareCandidate offered;
        offered.record = record;
        UpdateFirmwareInfoItem row;
        row.setInfo(offered, nullptr, QStringLiteral("SN"));
        const QString shown = row.findChild<ElidingLabel *>(QStringLiteral("label_HidLikeName"))->fullText();
        const QString product = QString::fromUtf8(record.productName);
        // The first word of the like-name is the model, so "TK68 HE" gives "TK68".
        const QString model = QString::fromUtf8(record.likeName).section(QLatin1Char(' '), 0, 0);
        QVERIFY(!product.isEmpty() && !model.isEmpty());
        // Counting the two texts separately catches both a doubled product name and a model
        // repeated by an added like-name.
        QVERIFY2(shown.count(product) == 1 && shown.count(model) == 1, qPrintable(shown));
    }

    void informationDialogListsEachIdentityOnce()
    {
        const QString folder = tovrel::test::makeScratchDir(QStringLiteral("keyboards"));
        // Set before the keyboards start and before the dialog is built, so that both use the same
        // scratch folder.
        qputenv("TOVREL_VIRTUAL_KEYBOARD_DIR", QFile::encodeName(folder));
        VirtualKeyboardProcess first;
        VirtualKeyboardProcess second;
        VirtualKeyboardProcess twin;
        QVERIFY2(first.start(QStringLiteral("TK68HE"), QString(), folder), qPrintable(first.errorString()));
        QVERIFY2(second.start(QStringLiteral("TK104"), QString(), folder), qPrintable(second.errorString()));
        QVERIFY2(twin.start(QStringLiteral("TK104"), QString(), folder), qPrintable(twin.errorString()));
        DFirwareInfoShow dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Firmware Info"));
        QCOMPARE(dialog.size(), QSize(350, 370));
        // Three keyboards run but two are the same TK104, so two rows are expected. The list may
        // fill after the constructor, hence the retry.
        QTRY_COMPARE(dialog.rows().size(), 2);
        // The line joins chip, number, "KB" and maker without separators and puts a comma only
        // before the model.
        QCOMPARE(dialog.rows().at(0)->identityLine(), QStringLiteral("TVL320068KBTOVREL,TK68HE"));
        QCOMPARE(dialog.rows().at(0)->versionLine(), QStringLiteral("V1.30---2026-08-20"));
        QCOMPARE(dialog.rows().at(1)->identityLine(), QStringLiteral("TVL320104KBTOVREL,TK104"));
        const QString shots = qEnvironmentVariable("TOVREL_SHOT_DIR");
        if (!shots.isEmpty())
            QVERIFY(dialog.grab().save(shots + QStringLiteral("/firmware-info.png")));
        QCOMPARE(first.protocolErrors(), 0);
        // Later tests in this process would otherwise keep looking in this folder.
        qunsetenv("TOVREL_VIRTUAL_KEYBOARD_DIR");
    }

    void doubleClickOnTheSettingsLogoOpensTheInformation()
    {
        // It has no parent, so the test owns it and deletes it at the end.
        auto *settings = new DSettingsDia(nullptr, DDataManager::instance()->getEditionCode());
        settings->show();
        QWidget *logo = settings->findChild<QWidget *>(QStringLiteral("frame_LogoSet"));
        QVERIFY(logo);
        // The dialog opens modal to the settings, and the double click returns with it open.
        QTest::mouseDClick(logo, Qt::LeftButton);
        // The information dialog is found as a child of the settings dialog. The QPointer lets the
        // test see its deletion after reject() without touching a dead object.
        const QPointer<DFirwareInfoShow> information = settings->findChild<DFirwareInfoShow *>();
        QVERIFY(information);
        QVERIFY(information->isVisible());
        QCOMPARE(information->windowModality(), Qt::WindowModal);
        QCOMPARE(QApplication::activeModalWidget(), information.data());
        information->reject();
        // Closed, it is gone.
        QTRY_VERIFY_WITH_TIMEOUT(!information, 5000);
        // Deleted only after the information dialog has gone by itself; deleting the parent
        // earlier would destroy the child and prove nothing.
        delete settings;
    }

    void informationRowShowsWhatFollowsTheFirstDash()
    {
        DFirwareInfoItem row;
        // Everything up to and including the first dash is cut, so "ABC-DEF-1,TK1" becomes
        // "DEF-1,TK1" with its second dash kept. The version is shown uncut, dashes included.
        row.setFirmwareInfo(QStringLiteral("ABC-DEF-1,TK1"), QStringLiteral("V1---x"));
        QCOMPARE(row.identityLine(), QStringLiteral("DEF-1,TK1"));
        QCOMPARE(row.versionLine(), QStringLiteral("V1---x"));
        // Without a dash there is nothing to cut, and the identity is shown whole instead of
        // empty.
        row.setFirmwareInfo(QStringLiteral("ABC,TK1"), QString());
        QCOMPARE(row.identityLine(), QStringLiteral("ABC,TK1"));
    }
};

TOVREL_TEST_MAIN(TestFirmwareDialogs)
#include "tst_firmwaredialogs.moc"
