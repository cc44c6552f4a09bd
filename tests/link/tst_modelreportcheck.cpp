/*
 * Crosses each model in the model table with a list of sample commands and checks two gates that
 * must agree. The sending side has to write the command or refuse it with a warning, and the
 * virtual keyboard of the same model has to accept or refuse the same bytes. Both are judged by
 * one expectation, whether the command's takenBy list names the model.
 */
#include "linkfixture.h"
#include "protocolerrorcheck.h"
#include "reportbytes.h"
#include "sim/virtualkeyboard.h"
#include "testmain.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

// The I/O object sends a keyboard only the commands its model understands, whichever page or road asks;
// the virtual keyboard of each model draws the same line.
class TestModelReportCheck : public QObject
{
    Q_OBJECT

    static QStringList models()
    {
        // Reading the ids from the resource gives a newly added model its rows here without a
        // change to this test.
        QFile table(QStringLiteral(":/models/models.json"));
        if (!table.open(QIODevice::ReadOnly))
            return {};
        QStringList ids;
        for (const QJsonValue &row : QJsonDocument::fromJson(table.readAll()).object().value(QStringLiteral("models")).toArray())
            ids << row.toObject().value(QStringLiteral("id")).toString();
        return ids;
    }

private slots:
    void aCommandReachesOnlyAModelThatHasIt_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("report");
        QTest::addColumn<QStringList>("takenBy");

        const QStringList magnetic{QStringLiteral("TK75HE"), QStringLiteral("TK68HE"), QStringLiteral("TK61GP")};
        const QStringList everyModel = models();
        // An unreadable or malformed table gives an empty list and so no rows; this check makes
        // that a failure.
        QVERIFY(everyModel.contains(QStringLiteral("TK104")) && everyModel.contains(QStringLiteral("TK87RGB")));
        // A new command needs one line here, with the full list of models that take it; for a
        // model left out, the test demands a refusal.
        const struct
        {
            const char *name;
            const char *report;
            QStringList takenBy;
        } commands[] = {
            {"key question", "01 29 00 00 00 18 05 02 01", magnetic},
            {"travel question", "01 29 00 00 00 18 04", magnetic},
            {"live travel off", "01 29 00 00 00 18 03", magnetic},
            {"factory trigger values", "01 29 00 00 00 18 06", magnetic},
            {"anti-shake question", "01 29 00 00 00 18 0a 00", magnetic},
            {"report-rate question", "01 29 00 00 00 18 09 00", magnetic},
            {"empty advanced key", "01 2a 00 00 00 32", magnetic},
            {"SnapTap question", "01 90 02 00 00 01 00", magnetic},
            {"switch-type list", "01 91 00 00 00 01", {QStringLiteral("TK75HE"), QStringLiteral("TK68HE"), QStringLiteral("TK61GP")}},
            {"dead zones", "01 92 00 00 00 01", {QStringLiteral("TK75HE")}},
            {"game-pad mode", "01 13 03 00 00 01 00", {QStringLiteral("TK61GP")}},
            {"side-light question", "01 07 01", everyModel},
            {"key-light question", "01 06 01", everyModel},
        };
        for (const QString &model : everyModel) {
            for (const auto &command : commands)
                QTest::addRow("%s to %s", command.name, qPrintable(model))
                    << model << QString::fromLatin1(command.report) << command.takenBy;
        }
    }

    void aCommandReachesOnlyAModelThatHasIt()
    {
        QFETCH(QString, model);
        QFETCH(QString, report);
        QFETCH(QStringList, takenBy);
        const bool taken = takenBy.contains(model);
        const QByteArray bytes = reportFromHex(report);

        fakeLinkFixture link(model);
        // Has to be set before the write. It also makes the warning compulsory, since QTest fails
        // a test whose expected message never comes. 23 characters are the first 8 bytes in hex (8
        // * 3 - 1); shorter reports are quoted whole.
        if (!taken)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^HID I/O: the %1 has no .*; its command %2")
                                                                      .arg(model, report.left(23))));
        QCOMPARE(link.io->writeCommand(reinterpret_cast<const unsigned char *>(bytes.constData())) != 0, taken);
        const auto written = link.drain();
        // Looks at what really went out, so a refusal that still wrote something would fail.
        QCOMPARE(int(written.size()), taken ? 1 : 0);

        // The model's keyboard itself: it refuses for a want of the model exactly what is not sent.
        SimModel simModel;
        QString error;
        QVERIFY2(SimModel::load(model, &simModel, &error), qPrintable(error));
        VirtualKeyboard keyboard(simModel, KeyboardState::factory(simModel));
        keyboard.setStatusPeriod(0);
        tovrel::test::ProtocolErrorCheck::expect(QStringLiteral("the model has no"));
        keyboard.receive(bytes);
        const QStringList refusals = keyboard.protocolErrorLog();
        // A refused command must leave exactly one log entry, the one about the model; a second
        // error fails the row too.
        QCOMPARE(refusals.size() == 1 && refusals.first().contains(QLatin1String("the model has no")), !taken);
        // The comparison above would also pass for a taken command that caused some other error,
        // so the log has to be empty here.
        if (taken)
            QCOMPARE(refusals, QStringList());
    }
};

TOVREL_TEST_MAIN(TestModelReportCheck)
#include "tst_modelreportcheck.moc"
