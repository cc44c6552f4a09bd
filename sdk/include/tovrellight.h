#pragma once

// The lighting effect engine. The program hands it the key and side-light configurations and asks for
// one step at a time; each step answers synchronously through a plain callback with a frame of cells
// (6 x 22 key cells, or 60 side cells), valid only during the callback. Animations advance by steps,
// not by wall time, so a given seed, configuration and number of steps always give the same frame.

#include "tovrelrecords.h"

#ifdef __cplusplus
#include <list>
#endif

#define TOVREL_LIGHT_KEY_ROWS 6
#define TOVREL_LIGHT_KEY_COLUMNS 22
#define TOVREL_LIGHT_SIDE_CELLS 60

// Fields of lightCellInfo::values.
enum lightCellField
{
    lightCellRed = 0,
    lightCellGreen = 1,
    lightCellBlue = 2,
    lightCellRed2 = 3,
    lightCellGreen2 = 4,
    lightCellBlue2 = 5,
    lightCellIntensity = 6,
    lightCellFade = 7,
    lightCellMarker = 8,
    lightCellLevel = 9,
    lightCellStateFlag = 10
};

typedef void (*lightFrameCallback)(const lightCellInfo *cells);

#ifdef __cplusplus
extern "C" {
#endif

// A newly chosen keyboard effect: the animation starts from its first step. 0 on success.
int CTovrelHid_SetKeyboardColorInfoDataStu(colorInfoData info, int supportFlag, const char *modelId,
                                           int hasSideLight);
// A changed parameter of the effect in use: the animation goes on.
int CTovrelHid_SetKeyboardColorInfoDataStuHaveChanged(colorInfoData info);
int CTovrelHid_SetSideColorInfoDataStuHaveChanged(colorInfoData info);

// One step; the callback receives 132 key cells (row-major) or 60 side cells. 0 on success, -1 when
// no callback was given.
int CTovrelHid_keyboardLightColorRuning(lightFrameCallback callback);
int CTovrelHid_sideLightColorRuning(lightFrameCallback callback);

// The engine's colour of a key cell of the last step: the cell colour over colour 2 by its intensity.
rgbColorStu CTovrelHid_lightColorMix(int row, int column);
// Colour of the ripple that the next key click starts.
rgbColorStu CTovrelHid_GetCurrentRippleLightColor(void);
// Column, row and red, green, blue of the automatic ripple that started last.
autoRippleLightConfigStu CTovrelHid_GetCurrentAutoRippleLightConfig(void);
// Left light position, right light position, phase (0 moving, 1 flash), and the two hues / 6.
sideCollisionLightConfigStu CTovrelHid_GetSideCollisionLightRuningConfig(void);
// A key press at a key-matrix cell, for the effects that react to presses. 0 on success, -1 outside.
int CTovrelHid_keyClickedSendXY(int row, int column);

// Starts both animations again from step 0 with the given random seed (tests and benchmarks).
void CTovrelLight_SetSeed(unsigned int seed);

#ifdef __cplusplus
} // extern "C"

extern "C" {
// A newly chosen side effect with the validStatus of every side segment in layout order (at most 60 are
// used); `count` is the number of entries. 0 on success.
int CTovrelHid_SetSideColorInfoDataStu(colorInfoData info, int count, std::list<int> validStatus);
}
#endif
