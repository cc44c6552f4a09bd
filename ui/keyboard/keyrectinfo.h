#pragma once

// One item of a key layout file as the picture places it: raw file values, no margin added.
struct keyRectInfo
{
    int keyDec = 0; // "Dec" of a key, "Index" of a side-light segment
    int posX = 0;
    int posY = 0;
    int width = 0;
    int height = 0;
    int rectKind = 0;     // kindKey or kindSideLight
    int sidePosition = 0; // 0 none, 1 left, 2 right, 3 top, 4 bottom; always 0 for keys

    static constexpr int kindKey = 999;
    static constexpr int kindSideLight = 777;
};
