#pragma once

// The device library's whole C interface: the device half (initialisation, HID transport, pacing timer,
// device lists, lighting engine, firmware upgrade) and the profile store.

#include "tovrelhid.h"
#include "tovrelxml.h"
#include "tovrellight.h"
#include "tovrelfirmware.h"
