#include "devicepagefixture.h"
#include "keyvaluesacts.h"
#include "testmain.h"
#include "ui/keyboard/keytriggerface.h"
#include "wait.h"

#include <QtTest>

// What the keys and the trigger page show of a key's values: what the keyboard told for that key or what the
// user chose, a dash while neither is known; never a placeholder, another key's value or the light. The
// keyboard's keys each hold values of their own and its answers come slower than half their bound.
using namespace keyvalues;

namespace {
// The keys that show a light colour on the trigger page, named.
QStringList litKeys()
{
    QStringList lit;
    for (keyboardButCustom *key : keysWithCodes()) {
        if (key->getLightColor().alpha() != 0)
            lit << QStringLiteral("%1 %2").arg(key->getKeyChar(), key->getLightColor().name());
    }
    return lit;
}

// The texts a key's face shows, its legend left out.
QStringList valuesOnFace(keyboardButCustom *key)
{
    QStringList texts;
    for (const keyFaceText &text : key->faceTexts())
        texts << text.text;
    if (!texts.isEmpty() && texts.first() == key->getKeyChar())
        texts.removeFirst();
    return texts;
}
} // namespace

class TestDevicePageKeyShown : public QObject
{
    Q_OBJECT
private slots:
    // A tab of the trigger page shown during the opening shows the keys' values as the keyboard tells them,
    // a dash until then, and never the light the opening gives the keys for the other pages.
    void aTabShownDuringTheOpeningShowsValuesNotLight_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::newRow("travel") << QStringLiteral("toolButton_Travel");
        QTest::newRow("switch types") << QStringLiteral("toolButton_Axial");
        QTest::newRow("dead zones") << QStringLiteral("toolButton_DeadZone");
    }

    void aTabShownDuringTheOpeningShowsValuesNotLight()
    {
        QFETCH(QString, tab);
        DevicePageFixture fixture;
        VirtualKeyboardProcess *keyboard = startKeyboardOfOwnValues(fixture, QStringLiteral("Shown"));
        QVERIFY(keyboard);
        QVERIFY(keyboard->setAnswerDelay(kSlowAnswerMs));
        std::unique_ptr<WhenProbe> shown;
        QStringList seen;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (!shown || !shown->ran() || !fixture.page())
                return;
            const QStringList lit = litKeys();
            if (!lit.isEmpty() && seen.size() < 5)
                seen << QStringLiteral("%1 keys lit after %2 key queries, first %3")
                            .arg(lit.size())
                            .arg(keyQueries(keyboard))
                            .arg(lit.first());
        });
        QTimer::singleShot(0, [&] {
            shown = std::make_unique<WhenProbe>(
                [&] { return fixture.page() && keyOf(kQ) && keyQueries(keyboard) >= 10; },
                [&] { QVERIFY(showTriggerTab(fixture.page(), qPrintable(tab))); });
            watch.start(10);
        });
        fixture.startPage();
        QVERIFY(openedSlowly(fixture, keyboard));
        QVERIFY(shown && shown->ran());
        watch.stop();
        QVERIFY2(seen.isEmpty(), qPrintable(seen.join(QStringLiteral("; "))));
        // Once the opening is over every key shows what the keyboard told for it.
        QStringList wrong;
        for (keyboardButCustom *key : keysWithCodes()) {
            const QStringList values = valuesOnFace(key);
            if (values.isEmpty() || values.contains(QString(QChar(0x2013))))
                wrong << QStringLiteral("%1: %2").arg(key->getKeyChar(), values.join(QLatin1Char(' ')));
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.mid(0, 10).join(QStringLiteral("; "))));
        QCOMPARE(keyboard->protocolErrors(), 0);
    }
};

TOVREL_TEST_MAIN(TestDevicePageKeyShown)
#include "tst_devicepagekeyshown.moc"
