// The C interface of the effect engine. One engine serves the process; every entry takes its lock, so
// a frame callback must not call back into the engine (it is handed a copy-worthy frame and returns).

#include "light/keylightengine.h"
#include "light/sidelightengine.h"
#include "tovrellight.h"

#include <array>
#include <mutex>

namespace {

// One lock covers both engines, so a key step and a side step never run at the same time.
struct Engine
{
    std::mutex lock;
    tovrel::light::KeyLightEngine keys;
    tovrel::light::SideLightEngine side;
};

Engine &engine()
{
    // Built on first use; the language guarantees that this happens once even when several threads
    // arrive together.
    static Engine instance;
    return instance;
}

rgbColorStu toRgb(const tovrel::light::Rgb &c)
{
    return {c.red, c.green, c.blue};
}

// Runs one step under the lock and hands a copy of the frame to the callback after it is released.
template <std::size_t N, typename Step>
int runStep(lightFrameCallback callback, Step step)
{
    // Refused before stepping, so a call without a callback does not move the animation.
    if (!callback)
        return -1;
    // Lives on this call's stack, so the pointer handed out is valid only until the callback
    // returns.
    std::array<lightCellInfo, N> frame;
    {
        std::lock_guard<std::mutex> guard(engine().lock);
        // Runs with the lock held, so the step must not lock again: std::mutex is not recursive.
        const lightCellInfo *cells = step();
        std::copy(cells, cells + N, frame.begin());
    }
    callback(frame.data());
    return 0;
}

} // namespace

extern "C" {

int CTovrelHid_SetKeyboardColorInfoDataStu(colorInfoData info, int supportFlag, const char *modelId, int hasSideLight)
{
    (void)supportFlag;
    (void)modelId;
    (void)hasSideLight;
    std::lock_guard<std::mutex> guard(engine().lock);
    // Restarts the animation from step 0 even if the configuration is the same as before.
    engine().keys.configure(info, true);
    return 0;
}

int CTovrelHid_SetKeyboardColorInfoDataStuHaveChanged(colorInfoData info)
{
    std::lock_guard<std::mutex> guard(engine().lock);
    engine().keys.configure(info, false);
    return 0;
}

int CTovrelHid_SetSideColorInfoDataStu(colorInfoData info, int count, std::list<int> validStatus)
{
    // One lock spans both calls, so no frame can be drawn with the new segments and the old
    // configuration.
    std::lock_guard<std::mutex> guard(engine().lock);
    engine().side.setSegments(validStatus, count);
    engine().side.configure(info, true);
    return 0;
}

int CTovrelHid_SetSideColorInfoDataStuHaveChanged(colorInfoData info)
{
    std::lock_guard<std::mutex> guard(engine().lock);
    engine().side.configure(info, false);
    return 0;
}

// Each call is exactly one step, so the caller's timing sets the speed.
int CTovrelHid_keyboardLightColorRuning(lightFrameCallback callback)
{
    return runStep<tovrel::light::kKeyCells>(callback, [] {
        engine().keys.step();
        return engine().keys.cells();
    });
}

int CTovrelHid_sideLightColorRuning(lightFrameCallback callback)
{
    return runStep<tovrel::light::kSideCells>(callback, [] {
        engine().side.step();
        return engine().side.cells();
    });
}

rgbColorStu CTovrelHid_lightColorMix(int row, int column)
{
    // Reads the last key frame without stepping; a position outside the matrix gives a default
    // Rgb.
    std::lock_guard<std::mutex> guard(engine().lock);
    return toRgb(engine().keys.engineMix(row, column));
}

rgbColorStu CTovrelHid_GetCurrentRippleLightColor(void)
{
    // Asking does not move the press hue on, so repeated calls agree until a press, an automatic
    // ripple or a new configuration.
    std::lock_guard<std::mutex> guard(engine().lock);
    return toRgb(engine().keys.nextPressColour());
}

autoRippleLightConfigStu CTovrelHid_GetCurrentAutoRippleLightConfig(void)
{
    // Holds the latest automatic ripple until another starts or a restart clears it.
    std::lock_guard<std::mutex> guard(engine().lock);
    return engine().keys.autoRipple();
}

sideCollisionLightConfigStu CTovrelHid_GetSideCollisionLightRuningConfig(void)
{
    std::lock_guard<std::mutex> guard(engine().lock);
    return engine().side.collision();
}

int CTovrelHid_keyClickedSendXY(int row, int column)
{
    std::lock_guard<std::mutex> guard(engine().lock);
    // A press outside the matrix returns -1 and changes nothing; an accepted one shows from the
    // next key step.
    return engine().keys.press(row, column) ? 0 : -1;
}

void CTovrelLight_SetSeed(unsigned int seed)
{
    // Both engines get the seed under one lock, and the key effect starts over with it.
    std::lock_guard<std::mutex> guard(engine().lock);
    engine().keys.reseed(seed);
    engine().side.reseed(seed);
}

} // extern "C"
