#include "app/ddatamanager.h"
#include "app/dthemecolor.h"
#include "renderedcolours.h"
#include "testmain.h"
#include "ui/mainwidget/devicePage/customKeys/extended/dkeyboardlightcustomeventpage.h"
#include "ui/mainwidget/firmware/updatefirmwareinfoitem.h"
#include "ui/mainwidget/snapTap/dsnaptapeventlistitem.h"
#include "ui/widgets/custombutton.h"
#include "ui/widgets/custombuttontheme.h"
#include "ui/widgets/dcombopopupstyle.h"
#include "ui/widgets/dfiledialogs.h"
#include "ui/widgets/dthemedmessagebox.h"
#include "update/dupdateappinfromdia.h"
#include "update/dupdateappinfromdiaform.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QStandardPaths>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>

#include <cmath>
#include <memory>

using namespace tovrel::test;

namespace {
constexpr int kWaitMs = 10000;

void themeRows()
{
    QTest::addColumn<int>("theme");
    const char *const names[] = {"black", "light", "blue", "pink", "other"};
    for (int i = 0; i < 5; ++i)
        QTest::newRow(names[i]) << i;
}

themeColorInfo useTheme(int index)
{
    DDataManager::instance()->loadTheme(index);
    return DDataManager::instance()->getThemeColorInfo();
}

} // namespace

// The program's own widgets as they draw themselves in each theme: every text readable, every surface
// that is a window of its own opaque.
class TestThemedLook : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { useTheme(0); }

    void dropDownListsRead_data() { themeRows(); }
    void dropDownListsRead()
    {
        QFETCH(int, theme);
        const themeColorInfo c = useTheme(theme);
        DSnapTapEventListItem row(1);
        row.show();
        QVERIFY(QTest::qWaitForWindowExposed(&row));
        QVERIFY(row.modeBox()->count() >= 2);
        checkDropDownList(row.modeBox(), DThemeColor::color(c.SettingsControlDefaultColor));

        QComboBox plain;
        plain.addItems({QStringLiteral("First"), QStringLiteral("Second"), QStringLiteral("Third")});
        DComboPopupStyle::apply(&plain, c);
        plain.show();
        QVERIFY(QTest::qWaitForWindowExposed(&plain));
        checkDropDownList(&plain, DThemeColor::color(c.DeviceRightBgColor));
    }

    // A finished upgrade or download fills the whole bar in a colour that stands out from the empty track,
    // in the firmware list's rows and in the application update dialog.
    void progressShowsWhatIsDone_data()
    {
        QTest::addColumn<int>("theme");
        QTest::addColumn<bool>("appDialog");
        const char *const names[] = {"black", "light", "blue", "pink", "other"};
        for (int i = 0; i < 5; ++i) {
            QTest::addRow("%s: firmware row", names[i]) << i << false;
            QTest::addRow("%s: application update", names[i]) << i << true;
        }
    }
    void progressShowsWhatIsDone()
    {
        QFETCH(int, theme);
        QFETCH(bool, appDialog);
        useTheme(theme);
        std::unique_ptr<QWidget> host;
        QProgressBar *bar = nullptr;
        if (appDialog) {
            auto *dialog = new DUpdateAppInfromDia(QStringLiteral("V1.00.11"));
            host.reset(dialog);
            dialog->form()->stackedWidget->setCurrentWidget(dialog->form()->page_DownloadRuning);
            bar = dialog->form()->progressBar;
        } else {
            host = std::make_unique<UpdateFirmwareInfoItem>();
            host->resize(700, 90);
            bar = host->findChild<QProgressBar *>(QStringLiteral("progressBar"));
        }
        QVERIFY(bar);
        host->show();
        QVERIFY(QTest::qWaitForWindowExposed(host.get()));
        const QPoint middle = bar->rect().center();
        bar->setValue(0);
        const QColor track = rendered(bar).pixelColor(middle);
        bar->setValue(100);
        const QColor done = rendered(bar).pixelColor(middle);
        QVERIFY2(contrast(done, track) >= 2.0, qPrintable(done.name() + QLatin1Char('/') + track.name()));
    }

    // The current tab or type stands out from the others: by its face, its text, or both.
    void currentChoiceStandsOut_data() { themeRows(); }
    void currentChoiceStandsOut()
    {
        QFETCH(int, theme);
        const themeColorInfo c = useTheme(theme);
        const auto look = [&c](bool selected) {
            CustomButton button;
            button.setIconAndText(QString(), QStringLiteral("Trigger Setting"));
            button.setThemeColors(CustomButtonTheme::fromTheme(c));
            button.setSelected(selected);
            button.resize(200, 36);
            const QImage shot = rendered(&button);
            const QColor face = dominantColour(shot);
            return qMakePair(face, inkOn(shot, face));
        };
        const auto plain = look(false);
        const auto current = look(true);
        const QColor a = current.second;
        const QColor b = plain.second;
        const double inkDistance = std::hypot(std::hypot(a.red() - b.red(), a.green() - b.green()), a.blue() - b.blue());
        QVERIFY2(contrast(current.first, plain.first) >= 1.5 || inkDistance >= 100,
                 qPrintable(QStringLiteral("faces %1/%2, texts %3/%4")
                                .arg(current.first.name(), plain.first.name(), a.name(), b.name())));
        QVERIFY(contrast(current.second, current.first) >= 3.0);
    }

    // A confirmation box over a dark page is dark too, its text and buttons readable.
    void messageBoxesWearTheTheme_data() { themeRows(); }
    void messageBoxesWearTheTheme()
    {
        QFETCH(int, theme);
        const themeColorInfo c = useTheme(theme);
        QWidget page;
        page.setStyleSheet(
            QStringLiteral("QLabel{color:rgb(184,184,184);}QPushButton{color:rgb(184,184,184);}"));
        QMessageBox box(QMessageBox::Question, QStringLiteral("Tip"),
                        QStringLiteral("Note that the device will restart!"),
                        QMessageBox::Yes | QMessageBox::No, &page);
        DThemedMessageBox::applyTheme(&box);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        const QImage shot = rendered(&box);
        const QColor surface = dominantColour(shot);
        QVERIFY(sameColour(surface, DThemeColor::color(c.AllBgColor), 2));
        // Its edge stands out from the window it opens over, which has that same background, on every side.
        for (const QPoint edge : {QPoint(0, shot.height() / 2), QPoint(shot.width() - 1, shot.height() / 2),
                                  QPoint(shot.width() / 2, 0), QPoint(shot.width() / 2, shot.height() - 1)}) {
            const QColor line = shot.pixelColor(edge);
            QVERIFY2(contrast(line, DThemeColor::color(c.AllBgColor)) >= 3.0,
                     qPrintable(QStringLiteral("edge %1 at %2,%3").arg(line.name()).arg(edge.x()).arg(edge.y())));
        }
        auto *text = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        QVERIFY(text);
        QVERIFY(contrast(inkOn(shot, surface, text->geometry()), surface) >= 3.0);
        QAbstractButton *yes = box.button(QMessageBox::Yes);
        const QImage button = rendered(yes);
        const QColor face = dominantColour(button);
        // The theme's own button face from the first showing on, not the platform's light one.
        QVERIFY2(sameColour(face, DThemeColor::color(c.SettingsControlDefaultColor), 4), qPrintable(face.name()));
        QVERIFY(contrast(inkOn(button, face), face) >= 3.0);
        // The sign drawn in the theme's accent, not the platform's picture.
        const QImage sign = box.iconPixmap().toImage();
        int accent = 0;
        int other = 0;
        for (int y = 0; y < sign.height(); ++y) {
            for (int x = 0; x < sign.width(); ++x) {
                const QColor pixel = sign.pixelColor(x, y);
                if (pixel.alpha() < 250)
                    continue;
                ++(sameColour(pixel, DThemeColor::color(c.TextCheckedColor), 2) ? accent : other);
            }
        }
        QVERIFY2(accent > 0 && other == 0, qPrintable(QString("%1 accent, %2 other pixels").arg(accent).arg(other)));
    }

    // The option list of the Keyboard Light function scrolls with the theme's thin bar, like every other
    // list of the program, not the platform's wide one with arrows.
    void optionListsScrollWithTheThemedBar_data() { themeRows(); }
    void optionListsScrollWithTheThemedBar()
    {
        QFETCH(int, theme);
        useTheme(theme);
        // As on the key-assignment page: inside a page whose own rules were set before it was made.
        QWidget host;
        host.setStyleSheet(QStringLiteral("QWidget{color:rgb(184,184,184);}"));
        auto *page = new DKeyboardLightCustomEventPage(&host);
        host.resize(420, 120);
        page->resize(420, 120);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        page->applyTheme();
        auto *area = page->findChild<QScrollArea *>();
        QVERIFY(area);
        QScrollBar *bar = area->verticalScrollBar();
        QTRY_VERIFY(bar->isVisible());
        QCOMPARE(bar->width(), 4);
    }

    // The typed name of a file dialog reads on its field, and a missing desktop folder is never offered as
    // the name.
    void fileDialogsReadAndStartInAFolderThatExists()
    {
        const themeColorInfo c = useTheme(0);
        const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
        QDir(desktop).removeRecursively();
        QCOMPARE(DFileDialogs::startFolder(), QDir::homePath());
        QVERIFY(QDir().mkpath(desktop));
        QCOMPARE(DFileDialogs::startFolder(), desktop);
        QDir(desktop).removeRecursively();

        QWidget page;
        page.setStyleSheet(QStringLiteral("QLineEdit{color:rgb(184,184,184);}"));
        bool answered = false;
        QString chosen = QStringLiteral("not told");
        DFileDialogs::openFileName(&page, QStringLiteral("Open profile file"), DFileDialogs::startFolder(),
                                   QStringLiteral("Profile files(*.xml)"), [&](const QString &path) {
                                       answered = true;
                                       chosen = path;
                                   });
        // The dialog is open and the test goes on: the program holds in no loop of the dialog's own.
        QFileDialog *dialog = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())), kWaitMs);
        QCOMPARE(dialog->parentWidget(), &page);
        QCOMPARE(dialog->windowModality(), Qt::WindowModal);
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        const QString typedName = name->text();
        QTest::keyClicks(name, QStringLiteral("profile.xml"));
        const QImage field = rendered(name);
        const QPointer<QFileDialog> closed = dialog;
        dialog->reject();
        QVERIFY(answered);
        QVERIFY(chosen.isEmpty());
        // Closed, the dialog is gone once the events ran.
        QTRY_VERIFY_WITH_TIMEOUT(!closed, kWaitMs);
        QCOMPARE(typedName, QString());
        QVERIFY(!field.isNull());
        const QColor surface = dominantColour(field);
        QVERIFY(sameColour(surface, DThemeColor::color(c.SettingsControlDefaultColor), 2));
        QVERIFY(contrast(inkOn(field, surface), surface) >= 3.0);
    }
};

TOVREL_TEST_MAIN(TestThemedLook)
#include "tst_themedlook.moc"
