/*
 * Steps the light effects of the keys and the side lights and turns each engine frame into the
 * colours of the on-screen picture. A configuration, from the profile or a caller, goes through
 * applyConfig(), which derives tick period, darkening and rhythm mode, and then to the engine. A
 * tick of an effect thread or a frame clock steps the engine; its callbacks find this object
 * through g_instance and convert the cells into m_lightPreviewColors, from which the refresh
 * methods paint the widgets. Light levels must be set before a configuration is applied, since
 * they choose its speed table.
 */
#include "ui/mainwidget/devicePage/lightDeal/lightdealmain.h"

#include "app/ddatamanager.h"
#include "device/devicemodeltable.h"
#include "device/mainhidinterface.h"
#include "tovrelsdk.h"
#include "ui/keyboard/keyboardbutcustom.h"
#include "ui/keyboard/sidelightbuttoncustom.h"
#include "ui/mainwidget/devicePage/lightDeal/lightpreviewconverter.h"
#include "ui/mainwidget/devicePage/lightDeal/lightrhythmfeed.h"
#include "ui/mainwidget/devicePage/lightDeal/updatelightmainthread.h"
#include "ui/mainwidget/devicePage/lightDeal/updatelightmainthreadside.h"
#include "ui/mainwidget/devicePage/lightDeal/updatelightmainthreadui.h"

#include <QDebug>
#include <QTimer>
#include <list>

namespace {
// The engine's frame callbacks take no context argument, so they reach the object through this
// pointer. The object constructed last holds it.
lightDealMain *g_instance = nullptr;

constexpr int kCustomEffect = 10;
constexpr int kMusicEffect = 100;
// The key grid is kept as one array by rows: cell 47 is row 47 / 22 = 2, column 47 % 22 = 3.
constexpr int kRows = 6;
constexpr int kColumns = 22;
constexpr int kKeyCells = kRows * kColumns;
constexpr int kSideCells = 60;

const int kFiveStepPeriods[] = {28, 24, 16, 12, 8};
const int kTenStepPeriods[] = {28, 26, 24, 22, 20, 17, 14, 12, 10, 8};

template <std::size_t N>
int periodAt(const int (&table)[N], int speedIndex)
{
    // A speed outside the table takes its nearest end.
    return table[qBound(0, speedIndex, static_cast<int>(N) - 1)];
}

// Effects whose frames do not change from step to step: one step after each change is enough.
bool keyEffectRests(int effect, bool haveRhythmFeed)
{
    // The music effect moves only with a feed to render it; without one stepKeys() has nothing to
    // draw.
    return effect == 0 || effect == kCustomEffect || effect == 13 || (effect == kMusicEffect && !haveRhythmFeed);
}

bool sideEffectRests(int effect)
{
    return effect == 0 || effect == 5;
}

QColor rgbOf(int red, int green, int blue)
{
    // QColor makes an invalid colour of a channel outside 0 to 255, so 300 becomes 255 and -5
    // becomes 0 first.
    return QColor(qBound(0, red, 255), qBound(0, green, 255), qBound(0, blue, 255));
}

void keyboardLightFrameCallback(const lightCellInfo *grid)
{
    if (lightDealMain *engine = lightDealMain::instance())
        engine->convertKeyFrame(grid);
}

void sideLightFrameCallback(const lightCellInfo *cells)
{
    if (lightDealMain *engine = lightDealMain::instance())
        engine->convertSideFrame(cells);
}

// A step whose frame nobody sees: it only moves the animation on.
void skipFrame(const lightCellInfo *) {}
} // namespace

// The preview thread alone is created without a parent, so the destructor deletes it itself.
lightDealMain::lightDealMain(QObject *parent)
    : QObject(parent)
    , m_keepAliveTimer(new QTimer(this))
    , m_keyThread(new updateLightMainThread(this))
    , m_sideThread(new updateLightMainThreadSide(this))
    , m_uiThread(new updateLightMainThreadUI(nullptr))
    , m_frameTimer(new QTimer(this))
    , m_previewTimer(new QTimer(this))
{
    m_lightPreviewColors.fill(QColor(0, 0, 0, 255));
    g_instance = this;
    m_keepAliveTimer->setInterval(KeepAliveMs);
    // These connections are made by name at run time: a slot or signal renamed in one place only
    // still compiles but no longer connects.
    connect(m_keepAliveTimer, SIGNAL(timeout()), this, SLOT(onSendLightSynchronize0x17Cmd()));
    connect(m_keyThread, SIGNAL(sigDviceUpdateAllKeyColor()), this, SLOT(onDviceUpdateAllKeyColor()));
    connect(m_sideThread, SIGNAL(sigDviceUpdateAllKeyColorSide()), this, SLOT(onDviceUpdateAllSideLightColor()));
    connect(m_uiThread, SIGNAL(sigDviceUpdateAllKeyColorUI()), this, SLOT(onDviceUpdateAllKeyColorUI()));
    // The frame is built where its colours live: a pacing thread of its own would cost every frame a
    // third wake-up and a queued call for nothing but the timing. Precise, so the frames keep their pace.
    m_frameTimer->setTimerType(Qt::PreciseTimer);
    m_frameTimer->setInterval(FramePeriodMs);
    connect(m_frameTimer, SIGNAL(timeout()), this, SLOT(onDviceUpdateAllKeyColorSendKeyboardHid()));
    // While an effect animates in the shown picture, this timer is its frame clock (updateFrameClock): the
    // refresh thread would cost every frame a wake-up of its own and a queued call for nothing but the
    // timing.
    m_previewTimer->setTimerType(Qt::PreciseTimer);
    m_previewTimer->setInterval(updateLightMainThreadUI::InitialPeriodMs);
    connect(m_previewTimer, SIGNAL(timeout()), this, SLOT(onDviceUpdateAllKeyColorUI()));
    // The threads only answer pokes: a changed effect steps once and its picture is refreshed once.
    m_keyThread->setResting(true);
    m_sideThread->setResting(true);
    m_uiThread->setResting(true);
    // An effect thread stepping at its own pace wakes no more than once per picture frame and takes the
    // steps due since its last tick.
    m_keyThread->setFramePeriod(updateLightMainThreadUI::InitialPeriodMs);
    m_sideThread->setFramePeriod(updateLightMainThreadUI::InitialPeriodMs);
    buildLevelMap(1, m_keyBrightnessLevelMap, m_keyPreviewDarkenStep);
    buildLevelMap(1, m_sideBrightnessLevelMap, m_sidePreviewDarkenStep);
    // Set after buildLevelMap(1), which leaves a darken step of 160 in both.
    m_keyPreviewDarkenStep = InitialDarkenStep;
    m_sidePreviewDarkenStep = InitialDarkenStep;
    updateDarkening();
    m_sideLeds = deviceModelTable::sideStreamLeds(m_modelId, m_hasSideLights);
}

lightDealMain::~lightDealMain()
{
    // Every thread is stopped and joined before its object goes, so no tick reaches a dead receiver.
    stopAllThreads();
    delete m_uiThread;
    if (g_instance == this)
        g_instance = nullptr;
}

lightDealMain *lightDealMain::instance()
{
    return g_instance;
}

void lightDealMain::stopAllThreads()
{
    m_keyThread->stopPacing();
    m_sideThread->stopPacing();
    m_uiThread->stopPacing();
    m_frameTimer->stop();
    m_previewTimer->stop();
    m_keepAliveTimer->stop();
}

void lightDealMain::setDeviceInfo(hidStructInfoAll record)
{
    m_deviceRecord = record;
    // The name may fill its array without a terminating zero, so the length is bounded by the
    // array.
    m_modelId = QString::fromLatin1(record.hidName, static_cast<int>(qstrnlen(record.hidName, sizeof record.hidName)));
    m_sideLeds = deviceModelTable::sideStreamLeds(m_modelId, m_hasSideLights);
}

// Inverts the brightness levels and spreads a range of 160 over the steps. With 4 steps the map is
// 1 to 5, 2 to 4, 3 to 3, 4 to 2 and 5 to 1, and the darken step is 40; 0 or fewer steps count as
// 1.
void lightDealMain::buildLevelMap(int steps, QMap<int, int> &map, int &darkenStep)
{
    const int n = steps <= 0 ? 1 : steps;
    map.clear();
    for (int b = 1; b <= n + 1; ++b)
        map.insert(b, n + 2 - b);
    darkenStep = 160 / n;
}

void lightDealMain::setLightLevels(lightModeSupportInfo keyboard, lightModeSupportInfo side)
{
    // The tick periods stay as they are until the next applyConfig(); darkening and the frame
    // clock are brought up to date below.
    m_keySpeedSteps = keyboard.speedSteps;
    m_keyBrightnessSteps = keyboard.brightnessSteps <= 0 ? 1 : keyboard.brightnessSteps;
    buildLevelMap(m_keyBrightnessSteps, m_keyBrightnessLevelMap, m_keyPreviewDarkenStep);
    m_sideSpeedSteps = side.speedSteps;
    m_sideBrightnessSteps = side.brightnessSteps <= 0 ? 1 : side.brightnessSteps;
    buildLevelMap(m_sideBrightnessSteps, m_sideBrightnessLevelMap, m_sidePreviewDarkenStep);
    m_hasSideLights = !side.lightModes.isEmpty();
    m_sideLeds = deviceModelTable::sideStreamLeds(m_modelId, m_hasSideLights);
    updateDarkening();
    updateFrameClock();
}

void lightDealMain::setHidInterface(MainHidInterFace *link)
{
    // Streaming belongs to one keyboard: the one left behind is told to stop before the new one is kept.
    if (link != m_hidInterface && m_frameTimer->isActive())
        setLightSynchronousMode(false);
    m_hidInterface = link;
}

void lightDealMain::setKeyWidgets(const std::array<std::array<keyboardButCustom *, 22>, 6> &keys)
{
    m_keyWidgets = keys;
}

void lightDealMain::setSideWidgets(const QList<sideLightButtonCustom *> &side)
{
    m_sideWidgets = side;
}

void lightDealMain::setRhythmFeed(lightRhythmFeed *feed)
{
    m_rhythmFeed = feed;
    // Whether the music effect animates depends on the feed, so the clock is judged again.
    updateFrameClock();
}

void lightDealMain::setupRhythmBars(int keyCount, int barCount, double lowHz, double highHz)
{
    if (m_rhythmFeed)
        m_rhythmFeed->setupRhythmBars(keyCount, barCount, lowHz, highHz);
}

// Reads the effect number of the keys (target 0) and of the side lights (target 1), then the
// colours stored for that effect. A target with no stored entry keeps the configuration it had,
// and that one is handed to the engine.
void lightDealMain::loadLightConfigFromProfile()
{
    m_lightPreviewColors.fill(QColor(0, 0, 0, 255));
    DDataManager *data = DDataManager::instance();
    m_profileIndex = data->getProfileIndex();
    data->getXmlProfilePath(m_storePath, sizeof m_storePath);
    const QByteArray profile = QByteArray::number(m_profileIndex);
    for (int target = 0; target <= 1; ++target) {
        const int effect = CTovrelXML_SelectProFileMouseLightTypeUsingIndex(m_storePath, profile.constData(), target);
        colorInfoData found{};
        if (CTovrelXML_SelectProfileColorDataInfo(m_storePath, profile.constData(), target, effect, &found)) {
            (target == 0 ? m_keyConfig : m_sideConfig) = found;
            applyConfig(target);
        } else {
            qWarning() << "[lightDealMain] no stored light configuration, target" << target << "effect" << effect;
        }
    }
    handToEngineKeys();
    if (m_hasSideLights) {
        // The engine gets the segments' status along with the colours, so it must be fresh before
        // the hand-over.
        rebuildSideValidStatus();
        handToEngineSide();
    }
}

// Hands over the whole configuration with model and side flag, then pokes the thread so that even
// a resting effect takes the one step that shows it.
void lightDealMain::handToEngineKeys()
{
    CTovrelHid_SetKeyboardColorInfoDataStu(m_keyConfig, 0, m_modelId.toLatin1().constData(), m_hasSideLights ? 1 : 0);
    m_keyThread->poke();
}

void lightDealMain::handToEngineSide()
{
    const std::list<int> status(m_sideValidStatus.begin(), m_sideValidStatus.end());
    CTovrelHid_SetSideColorInfoDataStu(m_sideConfig, static_cast<int>(status.size()), status);
    m_sideThread->poke();
}

// A missing segment gives 0 instead of being left out, so a status keeps the position of its
// segment.
void lightDealMain::rebuildSideValidStatus()
{
    m_sideValidStatus.clear();
    for (sideLightButtonCustom *segment : qAsConst(m_sideWidgets))
        m_sideValidStatus.append(segment ? segment->getValidStatus() : 0);
}

void lightDealMain::applyConfig(int target)
{
    if (target == 1 && !m_hasSideLights)
        return;
    const colorInfoData &stored = target == 0 ? m_keyConfig : m_sideConfig;
    lightRunConfig &run = target == 0 ? m_keyRun : m_sideRun;
    // Derived first: the darkening, the period, the rhythm mode and the frame clock below all read
    // the run configuration.
    run = lightRunConfig::fromColorInfo(stored);
    updateDarkening();
    if (target == 0) {
        // More than 4 speed steps use the ten-step table: speed index 2 is then a period of 24,
        // otherwise 16.
        const bool tenSteps = m_keySpeedSteps > 4;
        m_keyThread->setTickPeriod(tenSteps ? periodAt(kTenStepPeriods, run.speedIndex)
                                            : periodAt(kFiveStepPeriods, run.speedIndex));
        applyRhythmMode(run.mode == kMusicEffect);
    } else {
        // Here exactly 4 speed steps choose the five-step table, and other counts the ten-step
        // one.
        const bool fiveSteps = m_sideSpeedSteps == 4;
        m_sideThread->setTickPeriod(fiveSteps ? periodAt(kFiveStepPeriods, run.speedIndex)
                                              : periodAt(kTenStepPeriods, run.speedIndex));
    }
    updateFrameClock();
}

// Every apply of the music effect sets the bars up again, so that colours or the full-colour switch changed
// while the music plays show at once.
void lightDealMain::applyRhythmMode(bool music)
{
    // Other effects have nothing to undo unless the music was on; turning it off must still reach
    // the feed once.
    if (!music && !m_rhythmOn)
        return;
    const bool switched = music != m_rhythmOn;
    m_rhythmOn = music;
    if (m_rhythmFeed) {
        if (music)
            m_rhythmFeed->setBottomColour(rgbOf(m_keyRun.red2, m_keyRun.green2, m_keyRun.blue2));
        m_rhythmFeed->setRhythmMode(music, m_keyRun.fullColorOn, rgbOf(m_keyRun.red1, m_keyRun.green1, m_keyRun.blue1));
        if (music)
            showRhythmColours();
    }
    // Only a change of mode dims the stored preview; a repeated apply of the music keeps the bars'
    // colours.
    if (switched)
        dimKeyPreview();
}

// The bars' colours before any music: the preview opaque, the picture's keys as lit keys show them.
void lightDealMain::showRhythmColours()
{
    QColor colours[kKeyCells];
    m_rhythmFeed->rhythmColours(colours);
    for (int i = 0; i < kKeyCells; ++i) {
        m_lightPreviewColors[static_cast<std::size_t>(i)] = colours[i];
        if (keyboardButCustom *key = m_keyWidgets[static_cast<std::size_t>(i / kColumns)][static_cast<std::size_t>(i % kColumns)])
            key->setLightColor(QColor(colours[i].red(), colours[i].green(), colours[i].blue(),
                                      lightPreviewConverter::KeyFullAlpha));
    }
}

bool lightDealMain::keyAnimates() const
{
    return !keyEffectRests(m_keyRun.mode, m_rhythmFeed != nullptr);
}

bool lightDealMain::sideAnimates() const
{
    // Without side lights the stored side mode does not count, or it would keep the frame clock
    // running for nothing.
    return m_hasSideLights && !sideEffectRests(m_sideRun.mode);
}

void lightDealMain::updateFrameClock()
{
    // One frame clock takes the steps due of every animating effect (stepDueEffects): the preview timer
    // while the preview is shown, the frame timer while streaming. One wake-up per frame in all.
    const bool previewClock = m_uiThread->isRunFlagSet() && m_previewShown && !m_streaming &&
                              (keyAnimates() || sideAnimates());
    // A running timer is not started again, because start() would begin its interval anew and
    // delay the frame.
    if (!previewClock)
        m_previewTimer->stop();
    else if (!m_previewTimer->isActive())
        m_previewTimer->start();
}

void lightDealMain::setPreviewShown(bool shown)
{
    if (shown == m_previewShown)
        return;
    m_previewShown = shown;
    updateFrameClock();
    if (shown) {
        // Steps missed while resting: one now brings the picture up to date.
        m_keyThread->poke();
        if (m_hasSideLights)
            m_sideThread->poke();
    }
}

int lightDealMain::keyTickPeriod() const
{
    return m_keyThread->period();
}

int lightDealMain::sideTickPeriod() const
{
    return m_sideThread->period();
}

void lightDealMain::setPreviewEnabled(bool on)
{
    // Gates the painting and the pokes of the preview thread only; the effects step on while it is
    // off.
    m_previewEnabled = on;
}

void lightDealMain::setLightEngineRunning(bool on)
{
    if (on) {
        // A start gives each effect thread its first step at once; a keyboard without side lights has
        // nothing for the side thread to step.
        if (!m_keyThread->isRunning() || !m_keyThread->isRunFlagSet()) {
            // Flag and step count are set before the thread starts, so its first tick finds them
            // ready.
            m_keyEngineRunning = true;
            m_keySteps.restart();
            m_keyThread->startPacing();
        }
        if (m_hasSideLights && (!m_sideThread->isRunning() || !m_sideThread->isRunFlagSet())) {
            m_sideEngineRunning = true;
            m_sideSteps.restart();
            m_sideThread->startPacing();
        }
        if (!m_uiThread->isRunning() || !m_uiThread->isRunFlagSet())
            m_uiThread->startPacing();
        // Comes after the preview thread's start, since the clock runs only with that thread's run
        // flag set.
        updateFrameClock();
        return;
    }
    m_uiThread->stopPacing();
    m_previewTimer->stop();
    // With these cleared, stepDueEffects() steps nothing and the refresh methods paint nothing,
    // even when the frame timer still ticks.
    m_keyEngineRunning = false;
    m_sideEngineRunning = false;
    m_keyThread->stopPacing();
    m_sideThread->stopPacing();
}

void lightDealMain::setKeyLightConfig(colorInfoData config)
{
    m_keyConfig = config;
    applyConfig(0);
    handToEngineKeys();
}

void lightDealMain::updateKeyLightConfig(colorInfoData config)
{
    m_keyConfig = config;
    // Cleared before applyConfig(), which may write the music bars' first colours into the
    // preview; the other order would wipe them.
    clearKeyPreview();
    applyConfig(0);
    CTovrelHid_SetKeyboardColorInfoDataStuHaveChanged(config);
    m_keyThread->poke();
}

void lightDealMain::setSideLightConfig(colorInfoData config)
{
    m_sideConfig = config;
    applyConfig(1);
    rebuildSideValidStatus();
    handToEngineSide();
}

void lightDealMain::updateSideLightConfig(colorInfoData config)
{
    m_sideConfig = config;
    clearSidePreview();
    applyConfig(1);
    // The segments' status is not passed here, so a change of the segments needs
    // setSideLightConfig() or a profile load.
    CTovrelHid_SetSideColorInfoDataStuHaveChanged(config);
    m_sideThread->poke();
}

QColor lightDealMain::previewColor(int index) const
{
    // An index outside the preview gives an invalid colour, so a caller can tell it from black.
    return index >= 0 && index < PreviewCount ? m_lightPreviewColors[static_cast<std::size_t>(index)] : QColor();
}

void lightDealMain::clearKeyPreview()
{
    std::fill(m_lightPreviewColors.begin(), m_lightPreviewColors.begin() + SidePreviewStart, QColor(0, 0, 0, 255));
}

void lightDealMain::clearSidePreview()
{
    std::fill(m_lightPreviewColors.begin() + SidePreviewStart, m_lightPreviewColors.end(), QColor(0, 0, 0, 255));
}

void lightDealMain::dimKeyPreview()
{
    std::fill(m_lightPreviewColors.begin(), m_lightPreviewColors.begin() + SidePreviewStart, QColor(0, 0, 0, 128));
}

void lightDealMain::storePreview(int index, const QColor &colour, bool darkenAsKey)
{
    // The index is not checked here: the callers keep keys below kKeyCells and at most kSideCells
    // segments after SidePreviewStart.
    m_lightPreviewColors[static_cast<std::size_t>(index)] = (darkenAsKey ? m_keyDarkener : m_sideDarkener).darken(colour);
}

void lightDealMain::updateDarkening()
{
    // Run after a change of brightness, level map or darken step, which all enter the factor. A
    // factor that stays the same keeps the darkener's remembered colours.
    m_keyDarkener.setFactor(lightPreviewConverter::darkenFactor(m_keyRun.brightness, m_keyBrightnessLevelMap,
                                                                m_keyPreviewDarkenStep));
    m_sideDarkener.setFactor(lightPreviewConverter::darkenFactor(m_sideRun.brightness, m_sideBrightnessLevelMap,
                                                                 m_sidePreviewDarkenStep));
}

// ---- Engine steps and preview ----------------------------------------------------------------------------

void lightDealMain::onDviceUpdateAllKeyColor()
{
    stepKeys(m_keySteps.stepsDue(m_keyThread->period()));
    // While streaming, the frame timer refreshes the picture with the frame it sends.
    if (m_previewEnabled && !m_streaming)
        m_uiThread->poke();
    m_keyThread->tickHandled();
}

void lightDealMain::onDviceUpdateAllSideLightColor()
{
    stepSide(m_sideSteps.stepsDue(m_sideThread->period()));
    if (m_previewEnabled && !m_streaming)
        m_uiThread->poke();
    m_sideThread->tickHandled();
}

void lightDealMain::stepKeys(int steps)
{
    if (m_keyConfig.ledType == kMusicEffect) {
        if (!m_rhythmFeed)
            return;
        QColor preview[kKeyCells];
        // Each due step renders, and the last one's colours are stored; the music effect does not
        // go through the engine callback.
        for (int step = 0; step < steps; ++step)
            m_rhythmFeed->renderRhythmFrame(m_keyCells.data(), preview);
        for (int i = 0; i < kKeyCells; ++i)
            storePreview(i, preview[i], true);
        return;
    }
    // Only the last step is converted: with 3 steps due, two go to skipFrame and one to the
    // callback. One step is taken even when 0 or 1 is asked.
    for (int step = 1; step < steps; ++step)
        CTovrelHid_keyboardLightColorRuning(skipFrame);
    CTovrelHid_keyboardLightColorRuning(keyboardLightFrameCallback);
}

void lightDealMain::stepSide(int steps)
{
    for (int step = 1; step < steps; ++step)
        CTovrelHid_sideLightColorRuning(skipFrame);
    CTovrelHid_sideLightColorRuning(sideLightFrameCallback);
}

// Resting effects are passed over; they step only through their own thread's tick after a poke.
void lightDealMain::stepDueEffects()
{
    if (m_keyEngineRunning && keyAnimates())
        stepKeys(m_keySteps.stepsDue(m_keyThread->period()));
    if (m_sideEngineRunning && sideAnimates())
        stepSide(m_sideSteps.stepsDue(m_sideThread->period()));
}

// Takes the due steps even with the picture hidden, and paints only when it is shown.
void lightDealMain::stepForFrame()
{
    stepDueEffects();
    if (m_previewShown) {
        refreshKeyPreview();
        refreshSidePreview();
    }
}

void lightDealMain::convertKeyFrame(const lightCellInfo *grid)
{
    // The custom effect ignores the engine's grid and paints the cells already in m_keyCells, so
    // copying the grid first would overwrite them.
    if (m_keyRun.mode == kCustomEffect) {
        for (int i = 0; i < kKeyCells; ++i) {
            const lightCellInfo &cell = m_keyCells[static_cast<std::size_t>(i)];
            QColor colour = lightPreviewConverter::cellColour(cell);
            if (keyboardButCustom *key = m_keyWidgets[static_cast<std::size_t>(i / kColumns)][static_cast<std::size_t>(i % kColumns)])
                key->setCustomLightColor(colour);
            // Black means unlit here: it becomes fully transparent, after the key got the colour
            // as it was.
            colour.setAlpha(lightPreviewConverter::isBlack(colour) ? 0 : lightPreviewConverter::KeyFullAlpha);
            storePreview(i, colour, true);
        }
        return;
    }
    std::copy(grid, grid + kKeyCells, m_keyCells.begin());
    const bool speedRespond = m_keyRun.mode == 12;
    // The map describes one frame, so the entries of the last one go first.
    if (speedRespond)
        m_speedRespondMap.clear();
    // The engine's mix takes its lock for each key: asked only by the effects that use it.
    const bool mixes = lightPreviewConverter::usesEngineMix(m_keyRun.mode);
    for (int i = 0; i < kKeyCells; ++i) {
        const lightCellInfo &cell = m_keyCells[static_cast<std::size_t>(i)];
        const rgbColorStu mixed = mixes ? CTovrelHid_lightColorMix(i / kColumns, i % kColumns) : rgbColorStu{};
        QColor colour;
        if (!lightPreviewConverter::convertKeyCell(cell, m_keyRun, QColor(mixed.red, mixed.green, mixed.blue), &colour))
            return; // no converter: the preview stays as it was
        storePreview(i, colour, true);
        // Only the first cell of a row counts, so at most six entries arise; rows of equal level
        // share one, and the last row's intensity stays.
        if (speedRespond && i % kColumns == 0 && cell.values[lightCellIntensity] > 0) {
            const int v = cell.values[lightCellIntensity];
            m_speedRespondMap.insert(cell.values[lightCellLevel],
                                     m_keyRun.colour2Black() ? lightPreviewConverter::cap(v) : v);
        }
    }
}

void lightDealMain::convertSideFrame(const lightCellInfo *cells)
{
    std::copy(cells, cells + kSideCells, m_sideCells.begin());
    // Segments without a status have no place to convert, and cells past kSideCells do not exist.
    const int n = qMin(m_sideValidStatus.size(), kSideCells);
    for (int k = 0; k < n; ++k) {
        QColor colour;
        if (!lightPreviewConverter::convertSideCell(m_sideCells[static_cast<std::size_t>(k)], m_sideRun, &colour))
            return;
        if (m_sideRun.mode == 5)
            m_lightPreviewColors[static_cast<std::size_t>(SidePreviewStart + k)] = colour; // off: no darkening
        else
            storePreview(SidePreviewStart + k, colour, false);
    }
}

void lightDealMain::onDviceUpdateAllKeyColorUI()
{
    // Reached from the preview timer and from the preview thread. While streaming or hidden the
    // effects are not stepped here: streaming steps them with its own frames.
    if (m_previewShown && !m_streaming)
        stepDueEffects();
    refreshKeyPreview();
    refreshSidePreview();
    m_uiThread->tickHandled();
    // Emitted after the widgets have their colours, so a receiver sees the finished picture.
    emit previewRefreshed();
}

void lightDealMain::refreshKeyPreview()
{
    if (m_keyEngineRunning && m_previewEnabled) {
        // Compared first, so a key whose colour did not change is not set again.
        for (int i = 0; i < kKeyCells; ++i)
            if (keyboardButCustom *key = m_keyWidgets[static_cast<std::size_t>(i / kColumns)][static_cast<std::size_t>(i % kColumns)])
                if (key->getLightColor() != m_lightPreviewColors[static_cast<std::size_t>(i)])
                    key->setLightColor(m_lightPreviewColors[static_cast<std::size_t>(i)]);
    }
}

void lightDealMain::refreshSidePreview()
{
    if (m_sideEngineRunning && m_hasSideLights && m_previewEnabled) {
        const int n = qMin(m_sideWidgets.size(), kSideCells);
        for (int k = 0; k < n; ++k) {
            sideLightButtonCustom *segment = m_sideWidgets[k];
            const QColor &colour = m_lightPreviewColors[static_cast<std::size_t>(SidePreviewStart + k)];
            if (segment && segment->getLightColor() != colour)
                segment->setLightColor(colour);
        }
    }
}
