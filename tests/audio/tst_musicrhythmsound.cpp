/*
 * Plays tones into a sound server started for the test and follows them through recording,
 * spectrum and bars to the key preview and, in the first case, on to a virtual keyboard.
 * DMusicRhythm records the default output and emits barsChanged; the cases wait for a spectrum in
 * which the tone's bar stands out. The test itself wraps the bar bytes in a light-state report,
 * writes it through the link and reads back what the keyboard received. Server and keyboard are
 * shared by the cases, so each stops its tone and the second puts the default output back.
 */
#include "device/ddevicekeyboardlink.h"
#include "device/mainhidinterface.h"
#include "platform/audio/dsoundcardaudiocapture.h"
#include "pulseserverprocess.h"
#include "testmain.h"
#include "tovrelprotocol.h"
#include "ui/mainwidget/devicePage/MusicalRhythmAbout/dmusicrhythm.h"
#include "virtuallinkfixture.h"
#include "wait.h"

#include <QDateTime>
#include <QSignalSpy>
#include <QTest>

namespace p = tovrel::protocol;
using tovrel::test::PulseServerProcess;
using tovrel::test::VirtualKeyboardProcess;

namespace {

constexpr int ToneSeconds = 8;
constexpr int BarWaitMs = 30000;
constexpr int MusicEffect = 100;

// The receiver's light-state report of the music effect.
QByteArray lightStateReport(const QByteArray &barBytes)
{
    // Bytes 2 and 3 hold the low 16 bits of the clock, high byte first, so the first five bytes
    // can identify one report among those received. The bar bytes follow from index 5: eleven
    // levels at 5 to 15, then eleven intensities at 16 to 26.
    QByteArray report(int(p::kReportSize), '\0');
    const quint16 stamp = quint16(QDateTime::currentMSecsSinceEpoch() & 0xFFFF);
    report[0] = char(p::kReportId);
    report[1] = char(p::out::ReceiverLight);
    report[2] = char(stamp >> 8);
    report[3] = char(stamp & 0xFF);
    report[4] = char(MusicEffect);
    report.replace(5, barBytes.size(), barBytes);
    return report;
}

// Level 4 needs a value of at least 0.55, level 0 one below 0.1. Bars in neither argument are not
// judged, which leaves room for a tone to spill into its neighbours.
bool onlyBarsLit(const DRhythmBars &bars, int loud, const QList<int> &dark)
{
    if (DRhythmBars::levelOf(bars.bars().value(loud).value) < 4)
        return false;
    for (int bar : dark)
        if (DRhythmBars::levelOf(bars.bars().value(bar).value) != 0)
            return false;
    return true;
}

} // namespace

class tst_MusicRhythmSound : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY2(m_server.start(), qPrintable(m_server.errorString()));
        m_keyboard = m_keyboards.startKeyboard(QStringLiteral("TK104"), QString());
        QVERIFY(m_keyboard);
        m_link = m_keyboards.openLink(m_keyboard, QStringLiteral("TK104"));
        QVERIFY(m_link && m_link->getHidInterface());
    }

    void cleanupTestCase()
    {
        // A failed check returns from a test before its own stopTone(), so a tone may still be
        // playing here.
        m_server.stopTone();
        QVERIFY(m_keyboards.noProtocolErrors());
        m_link.reset();
        m_server.stop();
    }

    // A tone in the default output lights its bar in the preview and in the report to the keyboard, and
    // leaves the bars away from it dark.
    void toneLightsItsBar_data()
    {
        QTest::addColumn<int>("hz");
        QTest::addColumn<int>("bar");
        QTest::addColumn<QList<int>>("dark");
        // Each bar is 900 / 11 = 81.8 Hz wide: (100 - 30) / 81.8 = 0.86 gives bar 0, (500 - 30) /
        // 81.8 = 5.7 gives bar 5.
        QTest::newRow("100 Hz") << 100 << 0 << QList<int>{3, 4, 5, 6, 7, 8, 9, 10};
        QTest::newRow("500 Hz") << 500 << 5 << QList<int>{0, 1, 2, 3, 8, 9, 10};
    }
    void toneLightsItsBar()
    {
        QFETCH(int, hz);
        QFETCH(int, bar);
        QFETCH(QList<int>, dark);
        DMusicRhythm rhythm;
        rhythm.setupRhythmBars(104, 11, 30.0, 930.0); // two key columns per bar
        rhythm.setRhythmMode(true, true, Qt::white);
        QVERIFY(rhythm.capture()->isCapturing());
        QVERIFY2(m_server.playTone(hz, ToneSeconds), qPrintable(m_server.errorString()));

        // Latches on the first matching spectrum, so a later one that differs cannot undo the
        // result before the wait looks at it.
        bool lit = false;
        QMetaObject::Connection watch = connect(&rhythm, &DMusicRhythm::barsChanged, this,
                                                [&] { lit = lit || onlyBarsLit(rhythm.bars(), bar, dark); });
        QVERIFY2(tovrel::test::waitUntil([&] { return lit; }, BarWaitMs), "the tone's bar did not light alone");
        disconnect(watch);
        // The bars as the last spectrum left them (a later one may already differ from the checked one).
        rhythm.setRhythmMode(false, true, Qt::white);
        QVERIFY(!rhythm.capture()->isCapturing());
        m_server.stopTone();

        // Preview: one key tick after the spectrum that showed the bar.
        std::array<QColor, DRhythmBars::Cells> preview;
        rhythm.renderRhythmFrame(nullptr, preview.data());
        // Has to follow the render, because the bytes describe the last rendered frame.
        const QByteArray barBytes = rhythm.rhythmStateBytes();
        const int level = barBytes[bar];
        QVERIFY2(level >= 1, qPrintable(QString::number(level)));
        // Cells are stored row by row, so the bottom row starts at 5 * 22 = 110; bar 5 has columns
        // 10 and 11, cells 120 and 121.
        const int bottom = (DRhythmBars::Rows - 1) * DRhythmBars::Columns;
        for (int column : {2 * bar, 2 * bar + 1}) {
            QVERIFY(preview[bottom + column].alpha() > 0);
            // rgb() always sets the top byte to 0xFF; without the mask even black would pass.
            QVERIFY((preview[bottom + column].rgb() & 0xFFFFFF) != 0);
        }
        QCOMPARE(preview[bottom + 2 * dark.last()].alpha(), 0);

        // The same bars in the light-state report the keyboard received.
        const QByteArray report = lightStateReport(barBytes);
        QCOMPARE(m_link->getHidInterface()->hidApi_Write(reinterpret_cast<const uchar *>(report.constData())), 0);
        QVERIFY(m_keyboards.waitForReceived(m_keyboard, report.left(5)));
        const QList<QByteArray> received = m_keyboards.receivedReports(m_keyboard);
        auto last = std::find_if(received.rbegin(), received.rend(),
                                 [&](const QByteArray &r) { return r.startsWith(report.left(5)); });
        QVERIFY(last != received.rend());
        QCOMPARE(int(uchar(last->at(5 + bar))), level);
        // The cast matters: an intensity such as 230 is negative as a signed char.
        QVERIFY(uchar(last->at(16 + bar)) > 0);
        QCOMPARE(int(last->at(5 + dark.last())), 0);
        QCOMPARE(m_keyboard->protocolErrors(), 0);
    }

    // A new default output is recorded from then on, without restarting the music mode.
    void followsTheDefaultOutput()
    {
        DMusicRhythm rhythm;
        rhythm.setupRhythmBars(104, 11, 30.0, 930.0);
        rhythm.setRhythmMode(true, true, Qt::white);
        QSignalSpy spectra(&rhythm, &DMusicRhythm::barsChanged);
        QVERIFY2(m_server.playTone(100, ToneSeconds), qPrintable(m_server.errorString()));
        // Waits until recording runs on the old output; otherwise the case would only show that a
        // fresh start picks the current default.
        QVERIFY(spectra.wait(BarWaitMs));
        m_server.stopTone();

        QVERIFY2(m_server.pactl({QStringLiteral("load-module"), QStringLiteral("module-null-sink"),
                                 QStringLiteral("sink_name=other_sink")}),
                 qPrintable(m_server.errorString()));
        QVERIFY(m_server.pactl({QStringLiteral("set-default-sink"), QStringLiteral("other_sink")}));
        QVERIFY2(m_server.playTone(500, ToneSeconds), qPrintable(m_server.errorString()));
        bool lit = false;
        connect(&rhythm, &DMusicRhythm::barsChanged, this,
                [&] { lit = lit || onlyBarsLit(rhythm.bars(), 5, {0, 1, 2, 3, 8, 9, 10}); });
        // Kept in a variable so that the default output is restored before a failed check can
        // leave the function.
        const bool followed = tovrel::test::waitUntil([&] { return lit; }, BarWaitMs);
        m_server.stopTone();
        QVERIFY(m_server.pactl({QStringLiteral("set-default-sink"), QLatin1String(PulseServerProcess::SinkName)}));
        QVERIFY2(followed, "the tone in the new default output was not heard");
    }

private:
    PulseServerProcess m_server;
    virtualLinkFixture m_keyboards;
    VirtualKeyboardProcess *m_keyboard = nullptr;
    std::unique_ptr<DDeviceKeyboardLink> m_link;
};

TOVREL_TEST_MAIN(tst_MusicRhythmSound)
#include "tst_musicrhythmsound.moc"
