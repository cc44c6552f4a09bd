// The lighting page against a virtual keyboard: every control stores, announces and sends its change in
// that order, and custom schemes are painted, uploaded and read back from the keyboard.

#include "app/ddatamanager.h"
#include "app/dthemecolor.h"
#include "app/dtypedkeyfilter.h"
#include "device/ddevicekeyboardlink.h"
#include "device/mainhidinterface.h"
#include "devicepagefixture.h"
#include "printseen.h"
#include "relaysupport.h"
#include "testmain.h"
#include "tovrelprotocol.h"
#include "tovrelxml.h"
#include "ui/keyboard/keyboardbutcustom.h"
#include "ui/mainwidget/devicePage/MusicalRhythmAbout/dmusicrhythm.h"
#include "ui/mainwidget/devicePage/MusicalRhythmAbout/frequencyspectrum.h"
#include "ui/mainwidget/devicePage/lightDeal/lightdealmain.h"
#include "ui/mainwidget/devicePage/lightsConfig/dcustomlightlistitem.h"
#include "ui/mainwidget/devicePage/lightsConfig/dlightsconfigpage.h"
#include "ui/mainwidget/devicePage/lightsConfig/svcolorarea.h"
#include "ui/widgets/custombutton.h"
#include "ui/widgets/slidercustomwidget.h"
#include "wait.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QWindow>
#include <algorithm>
#include <cstring>
#include <functional>
#include <iterator>
#include <list>

using tovrel::test::VirtualKeyboardProcess;
using namespace relaytest;

Q_DECLARE_METATYPE(colorInfoData)

namespace {

QList<QByteArray> lightReports(VirtualKeyboardProcess *keyboard)
{
    QList<QByteArray> reports;
    for (const QByteArray &report : DevicePageFixture::receivedReports(keyboard)) {
        const int command = uchar(report.at(1));
        if (command == 0x06 || command == 0x07 || command == 0x08)
            reports << report;
    }
    return reports;
}

QByteArray storePath()
{
    char path[DDataManager::pathBufferSize] = {};
    DDataManager::instance()->getXmlProfilePath(path);
    return QByteArray(path);
}

QByteArray profileText()
{
    return QByteArray::number(DDataManager::instance()->getProfileIndex());
}

colorInfoData storedRecord(int target, int effect)
{
    colorInfoData c{};
    CTovrelXML_SelectProfileColorDataInfo(storePath().constData(), profileText().constData(), target, effect, &c);
    return c;
}

QList<customLightSchemeInfo> storedSchemes()
{
    std::list<customLightSchemeInfo> schemes;
    CTovrelXML_SelectProFileCustomLightAllNodes(storePath().constData(), profileText().constData(), &schemes);
    return QList<customLightSchemeInfo>(schemes.begin(), schemes.end());
}

QList<customLightItemData> storedScheme(const QByteArray &scheme)
{
    std::list<customLightItemData> items;
    CTovrelXML_ProFileCustomLightInfoSelectAll(storePath().constData(), profileText().constData(), scheme.constData(),
                                               &items);
    return QList<customLightItemData>(items.begin(), items.end());
}

// The light block b6 .. b17 of a record as the keyboard keeps it.
QByteArray blockOf(const colorInfoData &c, bool masked)
{
    QByteArray b;
    for (int v : {c.ledType, c.brightness - 1, c.speed - 1, c.colorR1, c.colorG1, c.colorB1, c.colorR2, c.colorG2,
                  c.colorB2, c.direction, masked && c.ledType == 0 ? 0 : c.fullColor, c.reserved1})
        b.append(char(v & 0xFF));
    return b.toHex();
}

QString keyboardBlock(VirtualKeyboardProcess *keyboard, const char *target, int effect)
{
    return keyboard->dumpState().value(QLatin1String(target)).toObject().value(QStringLiteral("blocks")).toObject().value(
        QString::number(effect)).toString();
}

// Every emitted light signal in order, with what the store held when it was emitted.
struct SignalLog
{
    QStringList entries;
    QList<bool> storedBeforeEmit;
};

// The colour of key cell `cell` (row x 22 + column) in the last colour frame the keyboard received;
// invalid before any.
QColor streamedKeyColour(VirtualKeyboardProcess *keyboard, int cell)
{
    namespace p = tovrel::protocol;
    const int packet = cell / p::colours::KeysPerPacket;
    const QList<QByteArray> reports = DevicePageFixture::receivedReports(keyboard);
    for (auto r = reports.crbegin(); r != reports.crend(); ++r) {
        if (uchar(r->at(1)) == p::out::ColourPacket && uchar(r->at(p::kSubCommandByte)) == p::kColourKeys &&
            uchar(r->at(p::kPacketByte)) == packet) {
            const int at = int(p::kPayloadStart) + 3 * (cell % p::colours::KeysPerPacket);
            return QColor(uchar(r->at(at)), uchar(r->at(at + 1)), uchar(r->at(at + 2)));
        }
    }
    return QColor();
}

bool onlyBlue(const QColor &c)
{
    return c.isValid() && c.red() == 0 && c.green() == 0 && c.blue() > 0;
}

// Music as the bars see it: the lowest bar at its top level, every other bar silent.
void playLowestBar(DMusicRhythm *rhythm)
{
    FrequencySpectrum spectrum(1);
    spectrum[0].frequency = 60.0;
    spectrum[0].amplitude = 0.9;
    rhythm->onSpectrumChanged(spectrum);
}

// The picture's key at the bottom row in the given columns (the last one found).
keyboardButCustom *bottomKeyIn(int firstColumn, int lastColumn)
{
    keyboardButCustom *found = nullptr;
    for (keyboardButCustom *key : DDataManager::instance()->getKeyButtonList())
        if (key->getKeyPointX() == 5 && key->getKeyPointY() >= firstColumn && key->getKeyPointY() <= lastColumn)
            found = key;
    return found;
}

} // namespace

class TestLightsConfigPage : public RelayTest
{
    Q_OBJECT
    DLightsConfigPage *m_lights = nullptr;
    SignalLog m_log;

    bool openLightingPage(const QString &tag)
    {
        if (!openKeyboard(tag, 1))
            return false;
        m_page->resize(1366, 768);
        m_page->show();
        m_lights = m_page->lightsConfigPage();
        // The opening sends the profile's key effect; counts of a test start once the keyboard has it, not
        // while it may still be on its way.
        if (!tovrel::test::waitUntil([this] { return keyEffectReceived(m_lights->keyboardEffectId()); }, 10000))
            return false;
        m_log = SignalLog();
        connect(m_lights, &DLightsConfigPage::sigSelectCurrentLightTypeIndex_KB, this, [this](int id, colorInfoData c) {
            m_log.entries << QStringLiteral("kb %1").arg(id);
            const colorInfoData stored = storedRecord(0, id);
            m_log.storedBeforeEmit << (std::memcmp(&c, &stored, sizeof c) == 0);
        });
        connect(m_lights, &DLightsConfigPage::sigSelectCurrentLightTypeIndex_Side, this, [this](int id, colorInfoData) {
            m_log.entries << QStringLiteral("side %1").arg(id);
        });
        connect(m_lights, &DLightsConfigPage::sigLightConfigHaveChanged, this, [this](int from, colorInfoData c) {
            m_log.entries << QStringLiteral("changed %1").arg(from);
            const colorInfoData stored = storedRecord(c.hidType, c.ledType);
            m_log.storedBeforeEmit << (std::memcmp(&c, &stored, sizeof c) == 0);
        });
        connect(m_lights, &DLightsConfigPage::sigLightConfigHaveChanged_Custom, this,
                [this](int from, colorInfoData) { m_log.entries << QStringLiteral("custom %1").arg(from); });
        connect(m_lights, &DLightsConfigPage::sigCustomLightItemHaveChanged, this,
                [this](int slot, QString index, QString) { m_log.entries << QStringLiteral("scheme %1 slot %2").arg(index).arg(slot); });
        return true;
    }

    template <typename T>
    T *control(const char *name)
    {
        return m_lights->findChild<T *>(QLatin1String(name));
    }

    bool keyEffectReceived(int effect) const
    {
        for (const QByteArray &report : lightReports(m_keyboard)) {
            if (uchar(report.at(1)) == 0x06 && report.at(2) == 0 && uchar(report.at(6)) == effect)
                return true;
        }
        return false;
    }

    // Waits until the keyboard received `count` light reports more than `before`; prints those it received
    // when they do not come.
    bool waitLightReports(int before, int count)
    {
        if (tovrel::test::waitUntil([&] { return lightReports(m_keyboard).size() >= before + count; }, 10000))
            return true;
        QStringList seen;
        for (const QByteArray &report : lightReports(m_keyboard).mid(before))
            seen << QString::fromLatin1(report.left(16).toHex());
        return tovrel::test::printSeen(
            QStringLiteral("%1 light reports awaited after the first %2; the keyboard "
                           "took %3 since:\n%4")
                .arg(count)
                .arg(before)
                .arg(seen.size())
                .arg(seen.join(QLatin1Char('\n'))));
    }

    // Clicks an effect button and waits for its report, so later counts start after it.
    bool chooseEffect(const char *button)
    {
        const int before = lightReports(m_keyboard).size();
        QTest::mouseClick(control<QAbstractButton>(button), Qt::LeftButton);
        return waitLightReports(before, 1);
    }

    void clickSliderStop(sliderCustomWidget *slider, int position)
    {
        QTest::mouseClick(slider, Qt::LeftButton, Qt::NoModifier, QPoint(slider->stopPositions().at(position), 15));
    }

private slots:
    void everyEffectButtonStoresAnnouncesAndSends()
    {
        QVERIFY(openLightingPage(QStringLiteral("Effects")));
        const char *buttons[] = {"toolButton_Static",     "toolButton_Neon",      "toolButton_Breath",
                                 "toolButton_Wave",       "toolButton_Twinkle",   "toolButton_Radar",
                                 "toolButton_AutoRipple", "toolButton_Striation", "toolButton_Aurora",
                                 "toolButton_Ripple",     "toolButton_Reactive",  "toolButton_Cross",
                                 "toolButton_Fireworks",  "toolButton_SpeedRespond", "toolButton_CustomLed",
                                 "toolButton_Snack",      "toolButton_MusicalRhythm"};
        const int effects[] = {0, 3, 1, 2, 9, 4, 14, 15, 7, 8, 6, 11, 16, 12, 10, 5, 100};
        const int before = lightReports(m_keyboard).size();
        m_log = SignalLog();
        QList<int> clicked;
        for (std::size_t i = 0; i < std::size(buttons); ++i) {
            auto *button = control<QAbstractButton>(buttons[i]);
            QVERIFY2(button && button->isVisible(), buttons[i]);
            QTest::mouseClick(button, Qt::LeftButton);
            clicked << effects[i];
            QCOMPARE(m_lights->keyboardEffectId(), effects[i]);
            QCOMPARE(CTovrelXML_SelectProFileMouseLightTypeUsingIndex(storePath().constData(), profileText().constData(), 0),
                     effects[i]);
            QVERIFY(waitLightReports(before, clicked.size()));
            QTRY_COMPARE_WITH_TIMEOUT(keyboardBlock(m_keyboard, "keyLight", effects[i]),
                                      QString::fromLatin1(blockOf(storedRecord(0, effects[i]), true)), 5000);
        }
        QList<int> sent;
        for (const QByteArray &report : lightReports(m_keyboard).mid(before))
            sent << uchar(report.at(6));
        QCOMPARE(sent, clicked);
        // Each click announced its effect once, with the record the store already held; the custom effect first
        // announced the scheme it shows.
        QStringList expected;
        for (int effect : clicked) {
            if (effect == 10)
                expected << QStringLiteral("scheme 0 slot 0") << QStringLiteral("scheme 0 slot 0");
            expected << QStringLiteral("kb %1").arg(effect);
        }
        QCOMPARE(m_log.entries, expected);
        QVERIFY(!m_log.storedBeforeEmit.contains(false));
        QCOMPARE(m_keyboard->protocolErrors(), 0);
    }

    // The music bars as the lighting page sets them, through the device page and the lighting engine: keys
    // without bar show the bottom colour, the bars the palette or the top colour, and every change shows
    // while the music runs, in the picture and in the frames to the keyboard. Over a black bottom colour no
    // key is more opaque than 200.
    void musicBarsTakeThePagesColoursWhileTheyRun()
    {
        QVERIFY(openLightingPage(QStringLiteral("Music")));
        lightDealMain *engine = m_page->lightEngine();
        auto *rhythm = m_page->findChild<DMusicRhythm *>();
        QVERIFY(rhythm);
        QTest::mouseClick(control<QAbstractButton>("toolButton_MusicalRhythm"), Qt::LeftButton);
        QCOMPARE(engine->keyRunConfig().mode, 100);
        QVERIFY(rhythm->isRhythmOn());
        QVERIFY(engine->isStreaming());
        QCheckBox *fullColour = control<QCheckBox>("checkBox_FullColorMode");
        const auto toggleFullColour = [&] {
            QTest::mouseClick(fullColour, Qt::LeftButton, Qt::NoModifier, QPoint(7, 7));
        };
        if (!fullColour->isChecked())
            toggleFullColour();
        QVERIFY(engine->keyRunConfig().fullColorOn);
        // Bar 0 holds key columns 0 and 1, bar 10 columns 20 and 21.
        const int litCell = 5 * 22 + 0;
        const int darkCell = 5 * 22 + 21;
        keyboardButCustom *litKey = bottomKeyIn(0, 1);
        keyboardButCustom *darkKey = bottomKeyIn(4, 21);
        QVERIFY(litKey && darkKey);
        const int darkKeyCell = darkKey->getKeyPointX() * 22 + darkKey->getKeyPointY();

        // Blue as the bottom colour: the silent keys show it in the preview, the picture and the frames.
        QTest::mouseClick(control<QPushButton>("pushButton_BottomColor"), Qt::LeftButton);
        QTest::mouseClick(control<QLabel>("label_Color13"), Qt::LeftButton);
        QCOMPARE(rhythm->bottomColour(), QColor(0, 0, 255));
        const auto playing = [&](const std::function<bool()> &shows) {
            return tovrel::test::waitUntil([&] { playLowestBar(rhythm); return shows(); }, 10000);
        };
        QVERIFY(playing([&] {
            const QColor lit = engine->previewColor(litCell);
            const QColor dark = engine->previewColor(darkCell);
            return onlyBlue(dark) && dark.alpha() == 180 && lit.red() > 0 && lit.green() == 0 && lit.blue() == 0;
        }));
        QVERIFY(playing([&] { return onlyBlue(darkKey->getLightColor()) && litKey->getLightColor().red() > 0; }));
        QVERIFY(playing([&] { return onlyBlue(streamedKeyColour(m_keyboard, darkKeyCell)); }));

        // Full colour off while the music runs: the bars take the top colour at once, the keys of the picture
        // with them.
        QTest::mouseClick(control<QPushButton>("pushButton_TopColor"), Qt::LeftButton);
        QTest::mouseClick(control<QLabel>("label_Color20"), Qt::LeftButton);
        toggleFullColour();
        QVERIFY(!engine->keyRunConfig().fullColorOn);
        QCOMPARE(litKey->getLightColor(), QColor(255, 255, 255, 180));
        QVERIFY(playing([&] {
            const QColor lit = engine->previewColor(litCell);
            return lit.red() > 0 && qAbs(lit.red() - lit.green()) <= 2 && onlyBlue(engine->previewColor(darkCell));
        }));
        // A new top colour while the music runs.
        QVERIFY(QMetaObject::invokeMethod(m_lights, "onColorItemSelcSignal", Q_ARG(QColor, QColor(0, 255, 0))));
        QCOMPARE(litKey->getLightColor(), QColor(0, 255, 0, 180));
        QVERIFY(playing([&] {
            const QColor lit = engine->previewColor(litCell);
            return lit.red() == 0 && lit.green() > 0 && lit.blue() == 0;
        }));
        QVERIFY(playing([&] {
            const QColor streamed = streamedKeyColour(m_keyboard, litCell);
            return streamed.isValid() && streamed.red() == 0 && streamed.green() > 0;
        }));

        // A black bottom colour: silent keys show nothing, lit keys at most alpha 200.
        QTest::mouseClick(control<QPushButton>("pushButton_BottomColor"), Qt::LeftButton);
        QVERIFY(QMetaObject::invokeMethod(m_lights, "onColorItemSelcSignal", Q_ARG(QColor, QColor(0, 0, 0))));
        QCOMPARE(rhythm->bottomColour(), QColor(0, 0, 0));
        QVERIFY(playing([&] {
            return engine->previewColor(litCell).alpha() == 200 && engine->previewColor(darkCell).alpha() == 0;
        }));
        for (int cell = 0; cell < 132; ++cell)
            QVERIFY2(engine->previewColor(cell).alpha() <= 200, qPrintable(QString::number(cell)));
        QVERIFY(playing([&] { return litKey->getLightColor().alpha() == 200; }));
        QCOMPARE(m_keyboard->protocolErrors(), 0);
    }

    // The page keeps its controls in place whatever runs: a key effect with or without speed, direction and
    // colours, Snake from the header, a side-light effect or the side lights switched off. The effect list
    // marks the effect that runs and nothing else.
    void theControlsStayPutAndTheListMarksTheRunningEffect()
    {
        QVERIFY(openLightingPage(QStringLiteral("Places")));
        const char *const switchView = "toolButton_LightSelectTypeChanged";
        struct Step
        {
            const char *click;
            const char *runs; // the button of the effect that runs afterwards
        };
        const Step steps[] = {{"toolButton_Static", "toolButton_Static"},
                              {"toolButton_Wave", "toolButton_Wave"},
                              {"toolButton_Breath", "toolButton_Breath"},
                              {"toolButton_Snack", "toolButton_Snack"},
                              {switchView, "toolButton_SideWave"},
                              {"toolButton_SideStatic", "toolButton_SideStatic"},
                              {"toolButton_SideBreath", "toolButton_SideBreath"},
                              {"toolButton_SideClose", "toolButton_SideClose"},
                              {switchView, "toolButton_Snack"},
                              {"toolButton_SpeedRespond", "toolButton_SpeedRespond"},
                              {"toolButton_Radar", "toolButton_Radar"}};
        // The first effect of the list shown, the parameters' first caption, the effect's name and the colour
        // controls.
        const auto places = [this] {
            const bool side = control<QWidget>("page_SideLightMode")->isVisible();
            QStringList at;
            for (const char *name : {side ? "toolButton_SideStatic" : "toolButton_Static", "label_24", "label_LightMode",
                                     "pushButton_TopColor", "frame_Color", "label_Color01"}) {
                const QPoint p = control<QWidget>(name)->mapTo(m_page, QPoint(0, 0));
                at << QStringLiteral("%1,%2").arg(p.x()).arg(p.y());
            }
            return at.join(QLatin1Char(' '));
        };
        QStringList seen;
        for (const Step &step : steps) {
            if (step.click == switchView)
                QTest::mouseClick(control<QToolButton>(switchView), Qt::LeftButton);
            else
                QVERIFY2(chooseEffect(step.click), step.click);
            QCoreApplication::processEvents();
            seen << QStringLiteral("%1: %2").arg(QLatin1String(step.click), places());
            QStringList marked;
            for (QAbstractButton *button : m_lights->findChildren<QAbstractButton *>()) {
                const auto *listed = qobject_cast<CustomButton *>(button);
                const bool header = button->objectName() == QLatin1String("toolButton_Snack") ||
                                    button->objectName() == QLatin1String("toolButton_MouseDPI");
                if (button->isVisible() && ((listed && listed->isSelected()) || (header && button->isChecked())))
                    marked << button->objectName();
            }
            QCOMPARE(marked.join(QLatin1Char(',')), QString::fromLatin1(step.runs));
        }
        for (const QString &place : qAsConst(seen))
            QVERIFY2(place.section(QLatin1String(": "), 1) == seen.first().section(QLatin1String(": "), 1),
                     qPrintable(seen.join(QLatin1Char('\n'))));
    }

    void slidersDirectionsColoursAndFullColourEachSendOneReport()
    {
        QVERIFY(openLightingPage(QStringLiteral("Params")));
        int before = lightReports(m_keyboard).size();
        QTest::mouseClick(control<QAbstractButton>("toolButton_Wave"), Qt::LeftButton);
        QVERIFY(waitLightReports(before, 1));
        before = lightReports(m_keyboard).size();
        m_log = SignalLog();
        struct Step
        {
            const char *what;
            std::function<void()> act;
            int byte;
            int value;
            QString signal;
        };
        const QList<Step> steps = {
            {"brightness 0", [&] { clickSliderStop(m_lights->brightnessSlider(), 0); }, 7, 0, "changed 2"},
            {"brightness 4", [&] { clickSliderStop(m_lights->brightnessSlider(), 4); }, 7, 4, "changed 2"},
            {"speed 1", [&] { clickSliderStop(m_lights->speedSlider(), 1); }, 8, 1, "changed 3"},
            {"right", [&] { QTest::mouseClick(control<QPushButton>("pushButton_Right"), Qt::LeftButton); }, 15, 0, "changed 4"},
            {"up", [&] { QTest::mouseClick(control<QPushButton>("pushButton_Up"), Qt::LeftButton); }, 15, 2, "changed 4"},
            {"gather", [&] { QTest::mouseClick(control<QPushButton>("pushButton_Gather"), Qt::LeftButton); }, 15, 5, "changed 4"},
            {"full colour off", [&] { QTest::mouseClick(control<QCheckBox>("checkBox_FullColorMode"), Qt::LeftButton,
                                                        Qt::NoModifier, QPoint(7, 7)); }, 16, 0, "changed 1"},
        };
        for (const Step &step : steps) {
            step.act();
            QVERIFY2(waitLightReports(before, 1), step.what);
            const QByteArray report = lightReports(m_keyboard).at(before);
            QCOMPARE(uchar(report.at(1)), uchar(0x06));
            QVERIFY2(uchar(report.at(step.byte)) == step.value, step.what);
            QCOMPARE(m_log.entries.last(), step.signal);
            before = lightReports(m_keyboard).size();
        }
        // Every swatch becomes the top colour, then one the bottom colour.
        for (int k = 1; k <= 20; ++k) {
            QLabel *swatch = control<QLabel>(QStringLiteral("label_Color%1").arg(k, 2, 10, QLatin1Char('0')).toLatin1());
            QTest::mouseClick(swatch, Qt::LeftButton);
            QVERIFY(waitLightReports(before, 1));
            const QByteArray report = lightReports(m_keyboard).at(before);
            const QStringList rgb = swatch->styleSheet().section(QLatin1String("rgb("), 1).section(QLatin1Char(')'), 0, 0)
                                        .split(QLatin1Char(','));
            for (int c = 0; c < 3; ++c)
                QCOMPARE(int(uchar(report.at(9 + c))), rgb.at(c).trimmed().toInt());
            QCOMPARE(m_log.entries.last(), QStringLiteral("changed 0"));
            before = lightReports(m_keyboard).size();
        }
        QTest::mouseClick(control<QPushButton>("pushButton_BottomColor"), Qt::LeftButton);
        QCOMPARE(lightReports(m_keyboard).size(), before); // switching colours sends nothing
        QTest::mouseClick(control<QLabel>("label_Color13"), Qt::LeftButton);
        QVERIFY(waitLightReports(before, 1));
        QCOMPARE(lightReports(m_keyboard).at(before).mid(9, 6).toHex(), QByteArray("ffffff0000ff"));
        // Typed values: 300 is refused and puts back the last accepted value.
        QLineEdit *red = control<QLineEdit>("lineEdit_R");
        QApplication::setActiveWindow(m_page->window());
        red->setFocus();
        QTRY_VERIFY(red->hasFocus());
        before = lightReports(m_keyboard).size();
        red->setText(QStringLiteral("128"));
        QVERIFY(waitLightReports(before, 1));
        QCOMPARE(lightReports(m_keyboard).at(before).mid(12, 3).toHex(), QByteArray("8000ff"));
        before = lightReports(m_keyboard).size();
        red->setText(QStringLiteral("300"));
        QCOMPARE(red->text(), QStringLiteral("128"));
        QCOMPARE(lightReports(m_keyboard).size(), before);
        QCOMPARE(blockOf(storedRecord(0, 2), true), QByteArray(keyboardBlock(m_keyboard, "keyLight", 2).toLatin1()));
        QVERIFY(!m_log.storedBeforeEmit.contains(false));

        // The side lights: the switch shows them, each side effect sends a 0x07.
        QTest::mouseClick(control<QToolButton>("toolButton_LightSelectTypeChanged"), Qt::LeftButton);
        QVERIFY(!m_lights->isKeyboardView());
        const char *sideButtons[] = {"toolButton_SideStatic", "toolButton_SideNeon", "toolButton_SideBreath",
                                     "toolButton_SideWave", "toolButton_SideCollision", "toolButton_SideClose"};
        const int sideEffects[] = {0, 4, 1, 2, 3, 5};
        for (int i = 0; i < 6; ++i) {
            before = lightReports(m_keyboard).size();
            QTest::mouseClick(control<QAbstractButton>(sideButtons[i]), Qt::LeftButton);
            QVERIFY(waitLightReports(before, 1));
            const QByteArray report = lightReports(m_keyboard).at(before);
            QCOMPARE(uchar(report.at(1)), uchar(0x07));
            QCOMPARE(int(uchar(report.at(6))), sideEffects[i]);
            QCOMPARE(m_log.entries.last(), QStringLiteral("side %1").arg(sideEffects[i]));
        }
        QTRY_COMPARE_WITH_TIMEOUT(m_keyboard->dumpState().value(QStringLiteral("sideLight")).toObject().value(
                                      QStringLiteral("current")).toInt(), 5, 5000);
        QCOMPARE(m_keyboard->protocolErrors(), 0);
    }

    void aCustomSchemePaintedOnKeysIsUploadedAndReadBack()
    {
        QVERIFY(openLightingPage(QStringLiteral("Paint")));
        QVERIFY(chooseEffect("toolButton_CustomLed"));
        QCOMPARE(m_lights->getSelectedCustomLightIndex(), 0);
        QCOMPARE(m_lights->customSlotInUse(), 0);
        selectKeys(m_page, kEsc, kF2);
        const int painted = pictureOf(m_page)->getSelectedKeys().size();
        QVERIFY(painted >= 3);
        const int before = lightReports(m_keyboard).size();
        QTest::mouseClick(control<QLabel>("label_Color02"), Qt::LeftButton); // 255, 85, 0
        // The page's own 0x06, then the scheme in eight packets and the closing 0x06.
        QVERIFY(waitLightReports(before, 10));
        const QList<QByteArray> sent = lightReports(m_keyboard).mid(before, 10);
        QCOMPARE(uchar(sent.at(0).at(1)), uchar(0x06));
        for (int packet = 0; packet < 8; ++packet) {
            QCOMPARE(uchar(sent.at(1 + packet).at(1)), uchar(0x08));
            QCOMPARE(int(sent.at(1 + packet).at(2)), 0);
            QCOMPARE(int(sent.at(1 + packet).at(4)), packet);
        }
        QCOMPARE(uchar(sent.at(9).at(1)), uchar(0x06));
        QCOMPARE(int(uchar(sent.at(9).at(6))), 10);
        QCOMPARE(sent.at(9).right(2).toHex(), QByteArray("0000"));
        QVERIFY(m_log.entries.contains(QStringLiteral("custom 0")));

        // The store holds the painted keys in scheme 0 and the keyboard's table equals every key's scheme colour.
        QCOMPARE(storedColourCount(storedScheme("0"), QColor(255, 85, 0)), painted);
        const QList<keyboardButCustom *> keys = DDataManager::instance()->getKeyButtonList();
        QByteArray expected;
        for (keyboardButCustom *key : keys) {
            const QColor c = key->getCustomLightColor();
            expected.append(char(c.red())).append(char(c.green())).append(char(c.blue()));
        }
        QTRY_COMPARE_WITH_TIMEOUT(m_keyboard->dumpState().value(QStringLiteral("customTables")).toArray().at(0).toString(),
                                  QString::fromLatin1(expected.toHex()), 5000);
        QVERIFY(expected.toHex().contains("ff5500"));
        QCOMPARE(m_keyboard->dumpState().value(QStringLiteral("customSlot")).toInt(), 0);
        QCOMPARE(m_keyboard->protocolErrors(), 0);
    }

    // The effect report that shows an uploaded table waits its gap on a timer, not with the window's thread
    // asleep: when the upload returns, only the table is queued; the closing report follows, and a report
    // the page built meanwhile comes after it, in the order built.
    void aCustomUploadWaitsForItsGapWithoutHoldingTheWindow()
    {
        QVERIFY(openLightingPage(QStringLiteral("Gap")));
        QVERIFY(chooseEffect("toolButton_CustomLed"));
        MainHidInterFace *writer =
            m_page->getKeyboardLinkMap().value(m_keyboard->devicePath())->getHidInterface();
        QByteArray handshake(64, '\0');
        handshake[5] = 1;
        const int before = lightReports(m_keyboard).size();

        m_lights->writeAllKeysColourReports(0);
        colorInfoData wave = m_lights->currentLightRecord();
        wave.ledType = 2;
        m_lights->writeKeyboardLedReport(wave);
        // A handshake queued as the upload returns marks in the keyboard's stream what was queued by then. The
        // link's own thread queues a handshake once a second as well, anywhere in the stream: the reports
        // queued are found in the order the keyboard took them, not counted.
        QVERIFY(writer->writeCommand(reinterpret_cast<const uchar *>(handshake.constData())) > 0);

        QVERIFY(waitLightReports(before, 10));
        const QList<QByteArray> sent = lightReports(m_keyboard).mid(before, 10);
        for (int packet = 0; packet < 8; ++packet)
            QCOMPARE(sent.at(packet).left(5).toHex(),
                     QByteArray("01080000") + QByteArray::number(packet).rightJustified(2, '0'));
        QCOMPARE(sent.at(8).left(7).toHex(), QByteArray("01060000000e0a"));
        QCOMPARE(sent.at(8).right(2).toHex(), QByteArray("0000"));
        QCOMPARE(sent.at(9).left(7).toHex(), QByteArray("01060000000e02"));
        // Within the table the keyboard took nothing else but handshakes, and the mark came after the table's
        // last packet, before the closing report (what the page queued after the upload may come between).
        const QList<QByteArray> stream = DevicePageFixture::receivedStream(m_keyboard);
        const auto last = [&stream](const QByteArray &start) {
            for (int i = stream.size() - 1; i >= 0; --i) {
                if (stream.at(i).toHex().startsWith(start))
                    return i;
            }
            return -1;
        };
        const auto isHandshake = [](const QByteArray &report) { return report.toHex().startsWith("0000"); };
        const int first = last("0108000000");
        const int table = last("0108000007");
        const int closing = last("01060000000e0a");
        QStringList seen;
        for (int i = std::max(0, first); i < stream.size() && i <= std::max(closing, table + 1); ++i)
            seen << QString::fromLatin1(stream.at(i).left(8).toHex());
        QVERIFY2(first >= 0 && table > first && closing > table &&
                     std::all_of(stream.begin() + first, stream.begin() + table,
                                 [&](const QByteArray &r) { return isHandshake(r) || r.toHex().startsWith("0108"); }) &&
                     std::any_of(stream.begin() + table + 1, stream.begin() + closing, isHandshake),
                 qPrintable(QStringLiteral("the reports from the table's first packet to the closing one:\n") +
                            seen.join(QLatin1Char('\n'))));
        QCOMPARE(m_keyboard->protocolErrors(), 0);
    }

    void puttingASchemeInUseSwapsSlotsOnlyWhenTheStoreAgrees()
    {
        QVERIFY(openLightingPage(QStringLiteral("InUse")));
        QVERIFY(chooseEffect("toolButton_CustomLed"));
        const QList<DCustomLightListItem *> rows = m_lights->customLightRows();
        QVERIFY(rows.size() >= 3);
        DCustomLightListItem *third = rows.at(2);
        QCOMPARE(third->getUsingStatus(), QStringLiteral("UnUsing"));

        // A store that refuses: nothing changes, nothing is sent.
        m_lights->setProfileIndex(99);
        int before = lightReports(m_keyboard).size();
        QTest::mouseClick(third->findChild<QCheckBox *>(), Qt::LeftButton, Qt::NoModifier, QPoint(6, 6));
        QCOMPARE(m_page->lastNoticeText(), QStringLiteral("The setting was not saved"));
        QVERIFY(!third->findChild<QCheckBox *>()->isChecked());
        QCOMPARE(rows.at(0)->getUsingStatus(), QStringLiteral("Using"));
        QCOMPARE(lightReports(m_keyboard).size(), before);
        m_lights->setProfileIndex(DDataManager::instance()->getProfileIndex());

        // The shown scheme (slot 0) gives its slot to the checked one, whose colours go to the keyboard.
        QTest::mouseClick(third->findChild<QCheckBox *>(), Qt::LeftButton, Qt::NoModifier, QPoint(6, 6));
        QVERIFY(waitLightReports(before, 9));
        const QList<customLightSchemeInfo> schemes = storedSchemes();
        QCOMPARE(QByteArray(schemes.at(0).isUsing), QByteArray("UnUsing"));
        QCOMPARE(QByteArray(schemes.at(2).isUsing), QByteArray("Using"));
        QCOMPARE(schemes.at(2).usingFlagIndex, 0);
        QCOMPARE(QByteArray(schemes.at(1).isUsing), QByteArray("Using"));
        QCOMPARE(m_lights->getSelectedCustomLightIndex(), 2);
        QCOMPARE(uchar(lightReports(m_keyboard).at(before).at(1)), uchar(0x08));
        QCOMPARE(m_keyboard->protocolErrors(), 0);
    }

    // Keys painted in the scheme of slot 1 make the keyboard show slot 1; choosing "Custom" again shows that
    // scheme, as the keyboard does, not the first one.
    void customShowsTheSlotTheKeyboardWasLastGiven()
    {
        QVERIFY(openLightingPage(QStringLiteral("LastSlot")));
        QVERIFY(chooseEffect("toolButton_CustomLed"));
        QCOMPARE(m_lights->customSlotInUse(), 0);
        DCustomLightListItem *slot1 = nullptr;
        for (DCustomLightListItem *row : m_lights->customLightRows()) {
            if (row->getUsingFlagIndex() == 1)
                slot1 = row;
        }
        QVERIFY(slot1);
        const QString scheme = slot1->getCustomLightIndex();
        QTest::mouseClick(slot1, Qt::LeftButton, Qt::NoModifier, QPoint(60, 10));
        QCOMPARE(m_lights->customSlotInUse(), 1);
        selectKeys(m_page, kEsc, kF2);
        const int before = lightReports(m_keyboard).size();
        QTest::mouseClick(control<QLabel>("label_Color02"), Qt::LeftButton);
        QVERIFY(waitLightReports(before, 10));
        QTRY_COMPARE_WITH_TIMEOUT(m_keyboard->dumpState().value(QStringLiteral("customSlot")).toInt(), 1,
                                  20000);

        QVERIFY(chooseEffect("toolButton_Static"));
        QVERIFY(chooseEffect("toolButton_CustomLed"));
        QCOMPARE(m_lights->customSlotInUse(), 1);
        QCOMPARE(QString::number(m_lights->getSelectedCustomLightIndex()), scheme);
        QCOMPARE(m_keyboard->protocolErrors(), 0);
    }

    void renamingReportsSuccessOnlyWhenStored()
    {
        QVERIFY(openLightingPage(QStringLiteral("Rename")));
        QVERIFY(chooseEffect("toolButton_CustomLed"));
        DCustomLightListItem *row = m_lights->customLightRows().at(1);
        QTest::mouseDClick(row, Qt::LeftButton, Qt::NoModifier, QPoint(60, 10));
        QVERIFY(row->isEditingName());
        auto *edit = row->findChild<QLineEdit *>(QStringLiteral("lineEdit_CustomItemName"));
        auto *save = row->findChild<QPushButton *>(QStringLiteral("pushButton_Save"));
        edit->setText(QString());
        QTest::mouseClick(save, Qt::LeftButton);
        QCOMPARE(m_page->lastNoticeText(), QStringLiteral("Custom light name can't be empty"));
        QVERIFY(row->isEditingName());

        const QString oldName = row->getCustomLightName();
        const int profile = DDataManager::instance()->getProfileIndex();
        DDataManager::instance()->setProfileIndex(99); // a profile the store does not have
        edit->setText(QStringLiteral("Nowhere"));
        QTest::mouseClick(save, Qt::LeftButton);
        DDataManager::instance()->setProfileIndex(profile);
        QCOMPARE(m_page->lastNoticeText(), QStringLiteral("The setting was not saved"));
        QVERIFY(row->isEditingName());
        QCOMPARE(row->getCustomLightName(), oldName);
        QCOMPARE(QString::fromUtf8(storedSchemes().at(1).name), oldName);

        edit->setText(QStringLiteral("Évening  "));
        QTest::mouseClick(save, Qt::LeftButton);
        QCOMPARE(m_page->lastNoticeText(), QStringLiteral("Modify custom light name successful"));
        QVERIFY(!row->isEditingName());
        QCOMPARE(QString::fromUtf8(storedSchemes().at(1).name), QStringLiteral("Évening  "));
    }

    // Renaming a scheme needs no mouse, as the other renames: the field takes what is typed right after the
    // double-click that opens it (in place of the old name), Enter of either kind stores it as the tick does,
    // Escape drops it as the cross does.
    void keysEndASchemeRename_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("stored");
        QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier) << true;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << int(Qt::NoModifier) << false;
    }
    void keysEndASchemeRename()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, stored);
        QVERIFY(openLightingPage(QStringLiteral("RenameKeys")));
        QVERIFY(chooseEffect("toolButton_CustomLed"));
        // The program's own rule for Space, Return and Enter stands between the keyboard and every widget.
        DTypedKeyFilter keyRule;
        qApp->installEventFilter(&keyRule);
        QApplication::setActiveWindow(m_page->window());
        DCustomLightListItem *row = m_lights->customLightRows().at(1);
        const QString oldName = row->getCustomLightName();
        QTest::mouseDClick(row, Qt::LeftButton, Qt::NoModifier, QPoint(60, 10));
        QVERIFY(row->isEditingName());
        // Typed as the keyboard types: to whatever has the focus in the window.
        QWindow *window = m_page->window()->windowHandle();
        for (const char letter : {'D', 'u', 's', 'k', ' ', '2'})
            QTest::keyClick(window, letter);
        QTest::keyClick(window, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        qApp->removeEventFilter(&keyRule);
        const QString name = stored ? QStringLiteral("Dusk 2") : oldName;
        QVERIFY(!row->isEditingName());
        QCOMPARE(row->getCustomLightName(), name);
        QCOMPARE(row->findChild<QLabel *>(QStringLiteral("label_CustomItemName"))->text(), name);
        QCOMPARE(QString::fromUtf8(storedSchemes().at(1).name), name);
        if (stored)
            QCOMPARE(m_page->lastNoticeText(), QStringLiteral("Modify custom light name successful"));
        // The lighting page is still on screen: neither key went on to the window around the field.
        QVERIFY(m_lights->isVisible());
    }

    void withoutASelectedSchemePaintingStoresAndSendsNothing()
    {
        QVERIFY(openLightingPage(QStringLiteral("NoScheme")));
        QVERIFY(chooseEffect("toolButton_CustomLed"));
        const QList<customLightItemData> scheme0 = storedScheme("0");
        // The keyboard reports a slot no scheme in use holds: no row is selected.
        int before = lightReports(m_keyboard).size();
        m_lights->reloadAfterDeviceCustomLightChange(0, 10, 5);
        QCOMPARE(m_lights->getSelectedCustomLightIndex(), -1);
        QVERIFY(waitLightReports(before, 1)); // the custom effect's own 0x06
        selectKeys(m_page, kEsc, kF2);
        before = lightReports(m_keyboard).size();
        QTest::mouseClick(control<QLabel>("label_Color20"), Qt::LeftButton);
        // A brightness change after it: its report comes after anything the paint queued.
        clickSliderStop(m_lights->brightnessSlider(), 1);
        QVERIFY(waitLightReports(before, 2));
        QCOMPARE(storedScheme("0").size(), scheme0.size());
        for (int i = 0; i < scheme0.size(); ++i)
            QCOMPARE(QColor(storedScheme("0").at(i).colorR, storedScheme("0").at(i).colorG, storedScheme("0").at(i).colorB),
                     QColor(scheme0.at(i).colorR, scheme0.at(i).colorG, scheme0.at(i).colorB));
        const QList<QByteArray> sent = lightReports(m_keyboard).mid(before);
        QCOMPARE(sent.size(), 2);
        QCOMPARE(uchar(sent.at(0).at(1)), uchar(0x06));
        QCOMPARE(uchar(sent.at(1).at(1)), uchar(0x06));
        QCOMPARE(m_keyboard->protocolErrors(), 0);
    }

    void theColourAreaSavesOnceAtTheRelease()
    {
        QVERIFY(openLightingPage(QStringLiteral("Area")));
        QVERIFY(chooseEffect("toolButton_Breath"));
        SVColorArea *area = m_lights->colorArea();
        area->setPixelReader([](const QPoint &) { return QColor(12, 200, 99); });
        const int before = lightReports(m_keyboard).size();
        m_log = SignalLog();
        QTest::mousePress(area, Qt::LeftButton, Qt::NoModifier, QPoint(60, 50));
        QCOMPARE(control<QLineEdit>("lineEdit_G")->text(), QStringLiteral("200"));
        QVERIFY(m_log.entries.isEmpty()); // nothing is saved while the mouse is down
        QTest::mouseRelease(area, Qt::LeftButton, Qt::NoModifier, QPoint(60, 50));
        QCOMPARE(m_log.entries, QStringList{QStringLiteral("changed 0")});
        QVERIFY(waitLightReports(before, 1));
        QCOMPARE(lightReports(m_keyboard).at(before).mid(9, 3).toHex(), QByteArray("0cc863"));
        QCOMPARE(storedRecord(0, 1).colorG1, 200);
        QCOMPARE(m_keyboard->protocolErrors(), 0);
    }

    void aKeyboardThatLeftGetsNothingFromThePage()
    {
        QVERIFY(openLightingPage(QStringLiteral("Gone")));
        QVERIFY(chooseEffect("toolButton_Wave"));
        QVERIFY(m_keyboard->unplug());
        m_page->updateHidDeviceList(DDevicePage::DeviceRemoved, QStringLiteral("hidPath"));
        QVERIFY(m_page->currentHidPath().isEmpty());
        // The page stays on screen for a moment: its controls must not reach the departed link.
        clickSliderStop(m_lights->speedSlider(), 2);
        QTest::mouseClick(control<QLabel>("label_Color05"), Qt::LeftButton);
        m_lights->resendCustomLightColours();
    }

    void aLightChangeReportedByTheKeyboardReloadsTheViewWithoutSending()
    {
        QVERIFY(openLightingPage(QStringLiteral("Reported")));
        QVERIFY(chooseEffect("toolButton_Wave"));
        // The link has stored what the keyboard reported: Neon for the keys, Collision for the side lights.
        CTovrelXML_ModifyProFileMouseLightUsingIndex(storePath().constData(), profileText().constData(), 0, 3);
        CTovrelXML_ModifyProFileMouseLightUsingIndex(storePath().constData(), profileText().constData(), 1, 3);
        const int before = lightReports(m_keyboard).size();
        m_log = SignalLog();
        QVERIFY(invoke(m_page, "onLightConfigHaveChanged_HidSend", Q_ARG(int, 1), Q_ARG(int, 3)));
        QVERIFY(!m_lights->isKeyboardView());
        QCOMPARE(m_lights->sideEffectId(), 3);
        QCOMPARE(m_lights->currentLightRecord().hidType, 1);
        QVERIFY(invoke(m_page, "onLightConfigHaveChanged_HidSend", Q_ARG(int, 0), Q_ARG(int, 3)));
        QVERIFY(m_lights->isKeyboardView());
        QCOMPARE(m_lights->keyboardEffectId(), 3);
        QCOMPARE(m_log.entries, (QStringList{QStringLiteral("changed -1"), QStringLiteral("changed -1")}));
        // A brightness change after them: the first report the keyboard sees since is that one.
        clickSliderStop(m_lights->brightnessSlider(), 3);
        QVERIFY(waitLightReports(before, 1));
        QCOMPARE(lightReports(m_keyboard).at(before).mid(6, 2).toHex(), QByteArray("0303"));
    }

    void aProfileChosenOnTheDefaultLayerSendsItsKeyAndSideEffects()
    {
        QVERIFY(openLightingPage(QStringLiteral("Switch")));
        createProfileFromMenu(m_page);
        const int keyBefore = countReceived(m_keyboard, 0x06);
        const int sideBefore = countReceived(m_keyboard, 0x07);
        chooseProfile(m_page, 2);
        QTRY_VERIFY_WITH_TIMEOUT(countReceived(m_keyboard, 0x07) > sideBefore, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(countReceived(m_keyboard, 0x06) > keyBefore, 5000);
        QCOMPARE(m_keyboard->protocolErrors(), 0);
    }

    // The swatch beside "Full color" is a rainbow in every theme: the icon rule must not redraw it in one colour.
    void theFullColourSwatchKeepsItsRainbowInEveryTheme()
    {
        QVERIFY(openLightingPage(QStringLiteral("Rainbow")));
        QVERIFY(chooseEffect("toolButton_Wave"));
        auto *check = control<QCheckBox>("checkBox_FullColorMode");
        QVERIFY(check);
        auto *swatch = check->parentWidget()->findChild<QPushButton *>(QStringLiteral("pushButton"),
                                                                       Qt::FindDirectChildrenOnly);
        QVERIFY(swatch);
        const char *themes[] = {"black", "light", "blue", "pink", "other"};
        for (int theme = 0; theme < 5; ++theme) {
            DDataManager::instance()->loadTheme(theme);
            m_page->applyTheme();
            const QImage drawn = swatch->grab().toImage();
            const RainbowMeasure seen = measureRainbow(drawn);
            QVERIFY2(seen.hueBands >= 6 && seen.colouredColumns * 10 >= drawn.width() * 8,
                     qPrintable(QStringLiteral("%1: %2 hue bands, %3 of %4 columns coloured")
                                    .arg(QLatin1String(themes[theme]))
                                    .arg(seen.hueBands)
                                    .arg(seen.colouredColumns)
                                    .arg(drawn.width())));
        }
        DDataManager::instance()->loadTheme(0);
        m_page->applyTheme();
    }

    // Pictures of the page in every theme and view (a key effect, Snake, custom and side lights), for a person
    // to look at (TOVREL_SHOTS_DIR).
    void screenshotsInEveryTheme()
    {
        const QString folder = qEnvironmentVariable("TOVREL_SHOTS_DIR");
        if (folder.isEmpty())
            QSKIP("TOVREL_SHOTS_DIR names no folder");
        QVERIFY(openLightingPage(QStringLiteral("Shots")));
        const char *themes[] = {"black", "light", "blue", "pink", "other"};
        for (int theme = 0; theme < 5; ++theme) {
            DDataManager::instance()->loadTheme(theme);
            m_page->applyTheme();
            for (const QSize size : {QSize(1366, 768), QSize(1920, 1080)}) {
                m_page->resize(size);
                const auto shoot = [&](const char *view) {
                    // The list's scroll-bar sheet follows a theme change from a timer.
                    const QWidget *list = m_page->findChild<QWidget *>(QStringLiteral("widget_4"));
                    QVERIFY(list);
                    const themeColorInfo c = DDataManager::instance()->getThemeColorInfo();
                    const auto themed = [&] {
                        const QString sheet = list->styleSheet();
                        return sheet.contains(DThemeColor::css(c.AllScrollBarColorDef)) &&
                               sheet.contains(DThemeColor::css(c.AllScrollBarColorHover)) &&
                               sheet.contains(DThemeColor::css(c.AllScrollBgColor));
                    };
                    QTRY_VERIFY_WITH_TIMEOUT(themed(), 10000);
                    QVERIFY(m_page->grab().save(QStringLiteral("%1/lights-%2-%3x%4-%5.png")
                                                    .arg(folder, QLatin1String(themes[theme]))
                                                    .arg(size.width())
                                                    .arg(size.height())
                                                    .arg(QLatin1String(view))));
                };
                QVERIFY(chooseEffect("toolButton_Wave"));
                shoot("wave");
                QVERIFY(chooseEffect("toolButton_Snack"));
                shoot("snake");
                QVERIFY(chooseEffect("toolButton_CustomLed"));
                selectKeys(m_page, kEsc, kF2);
                shoot("custom");
                QTest::mouseClick(control<QToolButton>("toolButton_LightSelectTypeChanged"), Qt::LeftButton);
                QVERIFY(chooseEffect("toolButton_SideBreath"));
                shoot("side");
                QTest::mouseClick(control<QToolButton>("toolButton_LightSelectTypeChanged"), Qt::LeftButton);
            }
        }
        DDataManager::instance()->loadTheme(0);
        QCOMPARE(m_keyboard->protocolErrors(), 0);
    }

private:
    struct RainbowMeasure
    {
        int hueBands = 0;        // of twelve 30-degree bands, those some vivid pixel falls in
        int colouredColumns = 0; // columns holding a vivid pixel
    };

    static RainbowMeasure measureRainbow(const QImage &image)
    {
        RainbowMeasure m;
        QSet<int> bands;
        for (int x = 0; x < image.width(); ++x) {
            bool coloured = false;
            for (int y = 0; y < image.height(); ++y) {
                const QColor c = QColor::fromRgba(image.pixel(x, y)).toHsv();
                if (c.alpha() < 128 || c.hsvSaturation() < 120 || c.value() < 120)
                    continue;
                coloured = true;
                bands.insert(c.hsvHue() / 30);
            }
            m.colouredColumns += coloured;
        }
        m.hueBands = bands.size();
        return m;
    }

    static int storedColourCount(const QList<customLightItemData> &items, const QColor &colour)
    {
        int count = 0;
        for (const customLightItemData &item : items)
            count += QColor(item.colorR, item.colorG, item.colorB) == colour;
        return count;
    }
};

TOVREL_TEST_MAIN(TestLightsConfigPage)
#include "tst_lightsconfigpage.moc"
