#include "testmain.h"
#include "update/dupdatelauncher.h"
#include "wait.h"

#include <QFile>

namespace {

// A program that writes each argument it got on a line of `out`.
QString recorder(const QString &folder, const QString &out)
{
    const QString path = folder + QStringLiteral("/record-args");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + out.toLocal8Bit() + "'\n");
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

QStringList readLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLocal8Bit(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

// The launcher starts absolute executables with an argument list: nothing a file name holds reaches a shell.
class TestUpdateLauncher : public QObject
{
    Q_OBJECT
private slots:
    void installerGetsThePackageAsOneArgument()
    {
        const QString folder = tovrel::test::makeScratchDir(QStringLiteral("installer"));
        const QString out = folder + QStringLiteral("/args.txt");
        const QString package = folder + QStringLiteral("/new version; touch pwned.deb");
        QFile file(package);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        DProcessUpdateLauncher launcher(recorder(folder, out), {QStringLiteral("install"), QStringLiteral("-y")},
                                        QString());
        QVERIFY(launcher.startInstaller(package));
        QVERIFY(tovrel::test::waitUntil([&] { return readLines(out).size() == 3; }));
        QCOMPARE(readLines(out), (QStringList{QStringLiteral("install"), QStringLiteral("-y"), package}));
        QVERIFY(!QFile::exists(folder + QStringLiteral("/pwned.deb")));
    }

    void updaterGetsItsArguments()
    {
        const QString folder = tovrel::test::makeScratchDir(QStringLiteral("updater"));
        const QString out = folder + QStringLiteral("/args.txt");
        DProcessUpdateLauncher launcher(QString(), {}, recorder(folder, out));
        const QStringList arguments{QStringLiteral("/a b/AppDataUpdate_V_2.06.06"), QStringLiteral("/opt/app"),
                                    QStringLiteral("tovrel-keyboard"), QStringLiteral("V_2.06.06")};
        QVERIFY(launcher.startUpdater(arguments));
        QVERIFY(tovrel::test::waitUntil([&] { return readLines(out).size() == 4; }));
        QCOMPARE(readLines(out), arguments);
    }

    void whatCannotBeStartedIsRefused_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<bool>("packageExists");
        const QString folder = tovrel::test::makeScratchDir(QStringLiteral("refused"));
        QFile plain(folder + QStringLiteral("/not-executable"));
        plain.open(QIODevice::WriteOnly);
        QTest::newRow("relative program") << QStringLiteral("record-args") << true;
        QTest::newRow("missing program") << folder + QStringLiteral("/nothing") << true;
        QTest::newRow("not executable") << plain.fileName() << true;
        QTest::newRow("missing package") << recorder(folder, folder + QStringLiteral("/out")) << false;
    }
    void whatCannotBeStartedIsRefused()
    {
        QFETCH(QString, program);
        QFETCH(bool, packageExists);
        const QString folder = tovrel::test::makeScratchDir(QStringLiteral("package"));
        const QString package = folder + QStringLiteral("/p.deb");
        if (packageExists) {
            QFile file(package);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        DProcessUpdateLauncher launcher(program, {}, program);
        QVERIFY(!launcher.startInstaller(package));
        if (packageExists)
            QVERIFY(!launcher.startUpdater({package}));
    }
};

TOVREL_TEST_MAIN(TestUpdateLauncher)
#include "tst_updatelauncher.moc"
