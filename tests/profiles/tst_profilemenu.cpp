/*
 * Checks the profile menu widget by itself, without the page that normally acts on it. Labels are
 * found by object name, mouse events are sent to them directly, and the signals that follow are
 * written to a list in the order they are emitted. That list shows both which operation was asked
 * for and that the close signal came before it.
 */
#include "testmain.h"
#include "ui/mainwidget/devicePage/dprofilemenutoolwidget.h"

#include <QLabel>
#include <QTest>

// The profile menu: captions, and what a mouse release on each caption asks for.
class TestProfileMenu : public QObject
{
    Q_OBJECT
private slots:
    void captionsAndShape()
    {
        DProfileMenuToolWidget menu;
        QCOMPARE(menu.objectName(), QStringLiteral("DProfileMenuToolWidget"));
        QCOMPARE(menu.windowTitle(), QStringLiteral("DProfileMenuToolWidget"));
        QCOMPARE(menu.size(), QSize(456, 209));
        QStringList captions;
        // findChild matches object names exactly, so these spellings, odd ones included, must stay
        // in step with the widget's.
        for (const char *name : {"label_CreateNew", "label_Delete", "label_Export", "label_Import", "label_ModifyNanme"})
            captions << menu.findChild<QLabel *>(QLatin1String(name))->text();
        // The extra parentheses keep the commas of the list from splitting the macro's arguments.
        QCOMPARE(captions, (QStringList{"Create", "Delete", "Export", "Import", "Modify Name"}));
    }

    void releaseClosesTheMenuThenNamesTheOperation_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("operation");
        QTest::newRow("create") << "label_CreateNew" << "create";
        QTest::newRow("delete") << "label_Delete" << "delete";
        QTest::newRow("export") << "label_Export" << "export";
        QTest::newRow("import") << "label_Import" << "import";
        QTest::newRow("rename") << "label_ModifyNanme" << "rename";
    }

    void releaseClosesTheMenuThenNamesTheOperation()
    {
        QFETCH(QString, label);
        QFETCH(QString, operation);
        DProfileMenuToolWidget menu;
        QStringList heard;
        // Builds one slot per signal: each keeps its own word and appends it to the shared list.
        const auto record = [&heard](const char *what) { return [&heard, what] { heard << QLatin1String(what); }; };
        connect(&menu, &DProfileMenuToolWidget::sigCloseMenuWidow, this, record("close"));
        connect(&menu, &DProfileMenuToolWidget::sigProfileCreate, this, record("create"));
        connect(&menu, &DProfileMenuToolWidget::sigProfileDelete, this, record("delete"));
        connect(&menu, &DProfileMenuToolWidget::sigProfileExport, this, record("export"));
        connect(&menu, &DProfileMenuToolWidget::sigProfileImport, this, record("import"));
        connect(&menu, &DProfileMenuToolWidget::sigProfileModifyName, this, record("rename"));
        menu.show();
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        QLabel *target = menu.findChild<QLabel *>(label);
        QTest::mousePress(target, Qt::LeftButton);
        // The press alone must ask for nothing; the operation belongs to the release.
        QVERIFY(heard.isEmpty());
        QTest::mouseRelease(target, Qt::LeftButton);
        // Comparing the whole list also rules out a second operation or a repeated signal.
        QCOMPARE(heard, (QStringList{"close", operation}));
        // A release outside the captions asks for nothing.
        heard.clear();
        QTest::mouseRelease(menu.findChild<QWidget *>(QStringLiteral("frame_Normal")), Qt::LeftButton);
        QCOMPARE(heard, QStringList{});
    }
};

TOVREL_TEST_MAIN(TestProfileMenu)
#include "tst_profilemenu.moc"
