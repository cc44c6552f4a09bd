#include "../input/xtestinjector.h"
#include "app/qtlinguist.h"
#include "firmwarecheckanswer.h"
#include "testenvironment.h"
#include "testmain.h"
#include "ui/mainwidget/devicePage/ddevicepage.h"
#include "ui/mainwidget/dmainwidget.h"
#include "ui/mainwidget/firmware/dfirmwareupgrademanager.h"
#include "ui/mainwidget/firmware/dupdatefirmwaredia.h"
#include "ui/mainwidget/firmware/updatefirmwareinfoitem.h"
#include "ui/widgets/elidinglabel.h"
#include "virtualkeyboardprocess.h"
#include "wait.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <cstring>

using tovrel::test::VirtualKeyboardProcess;

namespace {
constexpr int kShownMs = 20000;
constexpr int kLinuxKeyEscape = 1;
constexpr QSize kScreen(1366, 768);

FirmwareCandidate candidate(const char *product, const char *like, const char *version)
{
    FirmwareCandidate c;
    std::strncpy(c.record.hidPath, "virtual:/none", sizeof c.record.hidPath - 1);
    std::strncpy(c.record.hidName, "TK104", sizeof c.record.hidName - 1);
    std::strncpy(c.record.productName, product, sizeof c.record.productName - 1);
    std::strncpy(c.record.likeName, like, sizeof c.record.likeName - 1);
    std::strncpy(c.record.hidFirmwareVer, version, sizeof c.record.hidFirmwareVer - 1);
    c.newVersion = QStringLiteral("V1.05");
    c.family = FirmwareFamily::Embedded;
    return c;
}

QRect rectIn(QWidget *widget, QWidget *window)
{
    return QRect(widget->mapTo(window, QPoint(0, 0)), widget->size());
}

// The vertical middle of the text line a label draws (labels centre their one line).
int middleIn(QWidget *widget, QWidget *window)
{
    return rectIn(widget, window).center().y();
}
} // namespace

// The firmware dialog as a user gets it on an X server, opened over a window the way the main window
// opens it: it takes the keyboard so Escape closes it, and its rows line up, every name and caption
// shown whole, in every language's direction.
class TestFirmwareDialogLook : public QObject
{
    Q_OBJECT
private:
    QtLinguist m_linguist{tovrel::test::binDir() + QStringLiteral("/translation")};
    VirtualKeyboardProcess m_first;
    VirtualKeyboardProcess m_second;
    std::unique_ptr<DMainWidget> m_window;

    DFirmwareUpgradeManager *firmware() const { return m_window->firmwareManager(); }

    // The dialog as the firmware check opens it for the two keyboards, and a third row with a long name.
    DUpdateFirmwareDia *openDialog(DFirmwareUpgradeManager::DealType dealType)
    {
        if (!tovrel::test::checkFirmware(*firmware(), dealType).offered() ||
            !tovrel::test::waitUntil([&] { return firmware()->dialog() != nullptr; }, kShownMs))
            return nullptr;
        DUpdateFirmwareDia *dialog = firmware()->dialog();
        if (dealType == DFirmwareUpgradeManager::FromSettings)
            dialog->addRow(candidate("Tovrel TK104 RGB", "TK104 Wireless Pro", "V0.98"), nullptr, QString());
        if (!QTest::qWaitForWindowExposed(dialog, kShownMs))
            return nullptr;
        // The row added to the shown dialog is laid out by posted events, nested layouts one round each.
        for (int round = 0; round < 3; ++round) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
        return dialog;
    }

    // The program's window, in the language chosen, with the two keyboards listed.
    bool showWindow()
    {
        m_window = std::make_unique<DMainWidget>();
        m_window->setMinimumSize(m_window->minimumSize().boundedTo(kScreen));
        m_window->setGeometry(QRect(QPoint(0, 0), kScreen));
        m_window->show();
        m_window->activateWindow();
        return QTest::qWaitForWindowActive(m_window.get(), kShownMs) &&
               tovrel::test::waitUntil(
                   [&] { return m_window->devicePage()->getKeyboardLinkMap().size() == 2; }, kShownMs);
    }

private slots:
    void initTestCase()
    {
        const QString folder = tovrel::test::makeScratchDir(QStringLiteral("keyboards"));
        qputenv("TOVREL_VIRTUAL_KEYBOARD_DIR", QFile::encodeName(folder));
        QVERIFY2(m_first.start(QStringLiteral("TK104"), QString(), folder),
                 qPrintable(m_first.errorString()));
        QVERIFY2(m_second.start(QStringLiteral("TK104"), QString(), folder),
                 qPrintable(m_second.errorString()));
    }

    void cleanup()
    {
        m_window.reset();
        QVERIFY(m_linguist.setLanguage(QtLinguist::English));
    }

    void cleanupTestCase()
    {
        QCOMPARE(m_first.protocolErrors(), 0);
        QCOMPARE(m_second.protocolErrors(), 0);
    }

    // The dialog as the program opens it, after its automatic firmware check or from the settings dialog's
    // button: the key pressed next reaches it, and Escape closes it as it closes every other editor.
    void escapeClosesTheDialog_data()
    {
        QTest::addColumn<bool>("fromSettings");
        QTest::newRow("automatic check") << false;
        QTest::newRow("settings dialog") << true;
    }
    void escapeClosesTheDialog()
    {
        QFETCH(bool, fromSettings);
        XTestInjector keys;
        QVERIFY(keys.isOpen());
        QVERIFY(showWindow());
        QPointer<DUpdateFirmwareDia> dialog;
        if (fromSettings) {
            m_window->findChild<QPushButton *>(QStringLiteral("pushButton_Setting"))->click();
            QPushButton *check = nullptr;
            QVERIFY(tovrel::test::waitUntil(
                [&] { return (check = m_window->findChild<QPushButton *>(QStringLiteral("pushButton_UpgradeCheck"))); },
                kShownMs));
            QVERIFY(QTest::qWaitForWindowExposed(check->window(), kShownMs));
            check->click();
            QVERIFY(tovrel::test::waitUntil([&] { return firmware()->dialog() != nullptr; }, kShownMs));
            dialog = firmware()->dialog();
            QVERIFY(QTest::qWaitForWindowExposed(dialog, kShownMs));
        } else {
            dialog = openDialog(DFirmwareUpgradeManager::Automatic);
        }
        QVERIFY(dialog);
        QSignalSpy closes(dialog, &DUpdateFirmwareDia::sigUpdateFirmwareWindowClose);
        // The key as the keyboard sends it, to whichever window has the focus.
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), static_cast<QWidget *>(dialog), kShownMs);
        keys.tap(kLinuxKeyEscape);
        keys.sync();
        QTRY_COMPARE_WITH_TIMEOUT(closes.size(), 1, kShownMs);
        QTRY_VERIFY_WITH_TIMEOUT(dialog.isNull(), kShownMs);
        QVERIFY(!firmware()->dialog());
    }

    // A question opened on the dialog before the dialog reached the screen (a keyboard waiting in its
    // upgrade mode, asked about as the check opens the dialog) stays above it and keeps the keys, however
    // late the dialog is shown. No window manager here keeps it on top.
    void questionOpenedBeforeTheDialogShowsStaysAboveIt()
    {
        QWidget owner;
        owner.setGeometry(QRect(QPoint(0, 0), kScreen));
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner, kShownMs));
        auto *dialog = new DUpdateFirmwareDia(&owner);
        dialog->setWindowModality(Qt::WindowModal);
        dialog->show();
        auto *question = new QMessageBox(QMessageBox::Question, QStringLiteral("Update Firmware"),
                                         QStringLiteral("Write firmware V1.05 into it now?"),
                                         QMessageBox::Yes | QMessageBox::No, dialog);
        question->open();
        question->raise();
        question->activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(dialog, kShownMs));
        QVERIFY(QTest::qWaitForWindowExposed(question, kShownMs));
        QVERIFY(dialog->geometry().contains(question->geometry().center()));
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), static_cast<QWidget *>(question), kShownMs);
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::topLevelAt(question->geometry().center()),
                                  static_cast<QWidget *>(question), kShownMs);
    }

    void rowsLineUpAndShowEveryTextWhole_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("English") << int(QtLinguist::English) << Qt::LeftToRight;
        QTest::newRow("German") << int(QtLinguist::German) << Qt::LeftToRight;
        QTest::newRow("Arabic") << int(QtLinguist::Arabic) << Qt::RightToLeft;
    }
    void rowsLineUpAndShowEveryTextWhole()
    {
        QFETCH(int, language);
        QFETCH(Qt::LayoutDirection, direction);
        QVERIFY(m_linguist.setLanguage(language));
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::layoutDirection(), direction, kShownMs);
        QVERIFY(showWindow());
        DUpdateFirmwareDia *dialog = openDialog(DFirmwareUpgradeManager::FromSettings);
        QVERIFY(dialog);
        const QString shots = qEnvironmentVariable("TOVREL_SHOT_DIR");
        if (!shots.isEmpty()) {
            // The screen as the user sees it: the window with the dialog over it.
            QCoreApplication::processEvents();
            m_window->screen()
                ->grabWindow(0, 0, 0, kScreen.width(), kScreen.height())
                .save(QDir(shots).filePath(
                    QStringLiteral("firmware-dialog-%1.png").arg(QTest::currentDataTag())));
        }
        const QList<UpdateFirmwareInfoItem *> rows = dialog->rows();
        QCOMPARE(rows.size(), 3);

        // Every label and the name whole, none on another.
        QList<QWidget *> shown;
        for (UpdateFirmwareInfoItem *row : rows) {
            auto *name = row->findChild<ElidingLabel *>(QStringLiteral("label_HidLikeName"));
            QCOMPARE(name->text(), name->fullText());
            for (QLabel *label : row->findChildren<QLabel *>()) {
                if (!label->isVisible() || label->text().isEmpty())
                    continue;
                QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <=
                             label->contentsRect().width(),
                         qPrintable(label->objectName() + QStringLiteral(" cut: ") + label->text()));
                shown << label;
            }
            shown << row->findChild<QWidget *>(QStringLiteral("progressBar"))
                  << row->findChild<QWidget *>(QStringLiteral("pushButton_Update"));
        }
        for (int i = 0; i < shown.size(); ++i) {
            for (int j = i + 1; j < shown.size(); ++j)
                QVERIFY2(!rectIn(shown[i], dialog).intersects(rectIn(shown[j], dialog)),
                         qPrintable(shown[i]->objectName() + QStringLiteral(" overlaps ") +
                                    shown[j]->objectName()));
        }

        // Each caption on the line of its value; every column starts at one x in both rows.
        const QList<QPair<const char *, const char *>> lines = {{"label", "label_HidLikeName"},
                                                                {"label_2", "label_OldVer"},
                                                                {"label_3", "frame_5"},
                                                                {"label_5", "label_NewVer"}};
        for (UpdateFirmwareInfoItem *row : rows) {
            for (const auto &line : lines)
                QCOMPARE(middleIn(row->findChild<QWidget *>(QLatin1String(line.first)), dialog),
                         middleIn(row->findChild<QWidget *>(QLatin1String(line.second)), dialog));
        }
        for (const char *column : {"label", "label_HidLikeName", "label_3", "frame_5", "pushButton_Update"}) {
            const QRect first = rectIn(rows.first()->findChild<QWidget *>(QLatin1String(column)), dialog);
            for (UpdateFirmwareInfoItem *row : rows) {
                const QRect other = rectIn(row->findChild<QWidget *>(QLatin1String(column)), dialog);
                QVERIFY2(first.left() == other.left() && first.right() == other.right(), column);
            }
        }

        // The dialog is as high as its rows need, not a mostly empty body.
        const int rowsBottom = rectIn(rows.last(), dialog).bottom();
        const int tipTop = rectIn(dialog->findChild<QWidget *>(QStringLiteral("widget_Tip")), dialog).top();
        QVERIFY2(tipTop - rowsBottom < UpdateFirmwareInfoItem::kHeight,
                 qPrintable(QStringLiteral("%1 pixels empty below the rows").arg(tipTop - rowsBottom)));
        firmware()->onUpdateFirmwareWindowClose();
    }
};

TOVREL_TEST_MAIN(TestFirmwareDialogLook)
#include "tst_firmwaredialoglook.moc"
