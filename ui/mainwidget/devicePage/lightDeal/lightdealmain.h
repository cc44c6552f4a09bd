#pragma once

#include "device/hidstructinfoall.h"
#include "device/lightmodesupportinfo.h"
#include "tovrellight.h"
#include "ui/mainwidget/devicePage/lightDeal/lightdarkener.h"
#include "ui/mainwidget/devicePage/lightDeal/lightframebuilder.h"
#include "ui/mainwidget/devicePage/lightDeal/lightrunconfig.h"
#include "ui/mainwidget/devicePage/lightDeal/lightstepclock.h"

#include <QColor>
#include <QList>
#include <QMap>
#include <QObject>
#include <array>

class MainHidInterFace;
class QTimer;
class keyboardButCustom;
class lightRhythmFeed;
class sideLightButtonCustom;
class updateLightMainThread;
class updateLightMainThreadSide;
class updateLightMainThreadUI;

// The PC side of keyboard lighting for the keyboard the device page has open: it hands the key and
// side-light configurations to the device library's effect engine, converts each engine step into the
// keyboard picture's preview colours and, in the custom and music effects, streams colours to the
// keyboard. Three pacing threads ask for the effect steps and the picture's refresh when something
// changed; while an effect animates, a precise timer on the GUI thread is the one frame clock (of the
// picture, or of the streamed frames). All work runs on the GUI thread. Threads and timers wake only while
// an effect animates, the picture is refreshed or colours are streamed.
class lightDealMain : public QObject
{
    Q_OBJECT
public:
    static constexpr int KeepAliveMs = 3000;
    static constexpr int PreviewCount = 192;
    static constexpr int SidePreviewStart = 132;
    static constexpr int InitialDarkenStep = 22;
    // The streamed frame's pace: a frame is computed and queued on the same wake-up of the GUI thread, so
    // a frame costs the program two wake-ups (this thread's and the I/O thread's).
    static constexpr int FramePeriodMs = 30;

    explicit lightDealMain(QObject *parent = nullptr);
    ~lightDealMain() override;

    // The one instance; the engine's frame callbacks reach it through this.
    static lightDealMain *instance();

    void setDeviceInfo(hidStructInfoAll record);
    void setLightLevels(lightModeSupportInfo keyboard, lightModeSupportInfo side);
    void setHidInterface(MainHidInterFace *link);
    void setKeyWidgets(const std::array<std::array<keyboardButCustom *, 22>, 6> &keys);
    void setSideWidgets(const QList<sideLightButtonCustom *> &side);
    void setRhythmFeed(lightRhythmFeed *feed);
    void setupRhythmBars(int keyCount, int barCount, double lowHz, double highHz);
    void loadLightConfigFromProfile();
    void setPreviewEnabled(bool on);
    // Whether the picture shows the light colours now (the lighting page is open). While it does not and
    // nothing is streamed, the effect threads rest: nobody would see their steps.
    void setPreviewShown(bool shown);
    void setLightEngineRunning(bool on);
    void setKeyLightConfig(colorInfoData config);
    void setLightSynchronousMode(bool on);
    void updateKeyLightConfig(colorInfoData config);
    void setSideLightConfig(colorInfoData config);
    void updateSideLightConfig(colorInfoData config);
    void writeCustomLedTable(int changeKind, int flagIndex);
    void setRipplePoint(int x, int y);

    bool isKeyEngineRunning() const { return m_keyEngineRunning; }
    bool isSideEngineRunning() const { return m_sideEngineRunning; }
    bool isStreaming() const { return m_streaming; }
    bool isPreviewEnabled() const { return m_previewEnabled; }
    int keyTickPeriod() const;
    int sideTickPeriod() const;
    QMap<int, int> keyBrightnessLevelMap() const { return m_keyBrightnessLevelMap; }
    int keyPreviewDarkenStep() const { return m_keyPreviewDarkenStep; }
    lightRunConfig keyRunConfig() const { return m_keyRun; }
    lightRunConfig sideRunConfig() const { return m_sideRun; }
    QColor previewColor(int index) const;
    // Side LEDs in a wired frame, from the model table.
    int sideLedCount() const;
    // The threads (tests and benchmarks watch their signals).
    updateLightMainThread *keyTickThread() const { return m_keyThread; }
    updateLightMainThreadSide *sideTickThread() const { return m_sideThread; }
    updateLightMainThreadUI *previewThread() const { return m_uiThread; }
    // Runs while colours are streamed; each timeout sends one frame.
    const QTimer *frameTimer() const { return m_frameTimer; }
    // Runs while the shown picture animates and nothing is streamed; each timeout refreshes the picture.
    const QTimer *previewTimer() const { return m_previewTimer; }

    void convertKeyFrame(const lightCellInfo *grid);
    void convertSideFrame(const lightCellInfo *cells);
    void clearKeyPreview();
    void clearSidePreview();
    void dimKeyPreview();
    void sendKeyboardColorFrame();
    // False when the light queue refused the packet (it still holds an earlier frame).
    bool sendKeyboardColorPacket(uint8_t part, uint8_t packet, const QList<int> &colours);
    void sendKeyboardLightState();
    void sendCustomLedPacket(uint8_t part, uint8_t packet, const QList<int> &colours);

signals:
    // The picture's light colours were brought up to date (tests and benchmarks count frames by it).
    void previewRefreshed();

private slots:
    void onSendLightSynchronize0x17Cmd();
    void onDviceUpdateAllKeyColor();
    void onDviceUpdateAllSideLightColor();
    // The picture refresh; while the preview is shown it also takes the steps due (its frame clock).
    void onDviceUpdateAllKeyColorUI();
    void onDviceUpdateAllKeyColorSendKeyboardHid();

private:
    void applyConfig(int target);
    void applyRhythmMode(bool music);
    void showRhythmColours();
    bool keyAnimates() const;
    bool sideAnimates() const;
    void updateFrameClock();
    // Engine steps: all but the last only move the animation on; the last becomes the preview colours.
    void stepKeys(int steps);
    void stepSide(int steps);
    // The steps due of each running, animating effect, for the frame clock of the moment.
    void stepDueEffects();
    // The frame timer's share while streaming: the steps due and the picture, before the frame goes out.
    void stepForFrame();
    void refreshKeyPreview();
    void refreshSidePreview();
    void handToEngineKeys();
    void handToEngineSide();
    void rebuildSideValidStatus();
    void storePreview(int index, const QColor &colour, bool darkenAsKey);
    // The darkeners follow the brightness and its level map: after every change of either.
    void updateDarkening();
    void stopAllThreads();
    // The LEDs' colours in packets of one part of the wired frame; false when the queue refused a packet.
    bool sendColourLeds(uint8_t part, const QColor *leds, int count);
    bool queueColourPacket(const lightFrameBuilder::Report &report);
    QByteArray keyStateBytes();
    QByteArray sideStateBytes() const;
    static void buildLevelMap(int steps, QMap<int, int> &map, int &darkenStep);

    std::array<std::array<keyboardButCustom *, 22>, 6> m_keyWidgets{};
    QList<sideLightButtonCustom *> m_sideWidgets;
    int m_profileIndex = 1;
    char m_storePath[256] = {};
    MainHidInterFace *m_hidInterface = nullptr;
    hidStructInfoAll m_deviceRecord{};
    QString m_modelId;
    QTimer *m_keepAliveTimer;
    bool m_streaming = false;
    bool m_hasSideLights = false;
    bool m_keyEngineRunning = false;
    bool m_sideEngineRunning = false;
    updateLightMainThread *m_keyThread;
    updateLightMainThreadSide *m_sideThread;
    updateLightMainThreadUI *m_uiThread;
    QTimer *m_frameTimer;
    QTimer *m_previewTimer;
    std::array<QColor, PreviewCount> m_lightPreviewColors;
    std::array<lightCellInfo, 132> m_keyCells{};
    std::array<lightCellInfo, 60> m_sideCells{};
    QList<int> m_sideValidStatus;
    bool m_frameBusy = false;
    bool m_packetBusy = false;
    bool m_previewEnabled = false;
    bool m_previewShown = true;
    int m_keySpeedSteps = 0;
    int m_keyBrightnessSteps = 1;
    int m_sideSpeedSteps = 0;
    int m_sideBrightnessSteps = 1;
    QMap<int, int> m_keyBrightnessLevelMap;
    QMap<int, int> m_sideBrightnessLevelMap;
    int m_keyPreviewDarkenStep = InitialDarkenStep;
    int m_sidePreviewDarkenStep = InitialDarkenStep;
    lightDarkener m_keyDarkener;
    lightDarkener m_sideDarkener;
    // Side LEDs in a wired frame; follows the model and whether it has side lights.
    int m_sideLeds = 0;
    colorInfoData m_keyConfig{};
    lightRunConfig m_keyRun;
    colorInfoData m_sideConfig{};
    lightRunConfig m_sideRun;
    lightStepClock m_keySteps;
    lightStepClock m_sideSteps;
    lightRhythmFeed *m_rhythmFeed = nullptr;
    bool m_rhythmOn = false;
    int m_rippleX = -1;
    int m_rippleY = -1;
    int m_rippleRed = 0;
    int m_rippleGreen = 0;
    int m_rippleBlue = 0;
    QMap<int, int> m_speedRespondMap;
};
