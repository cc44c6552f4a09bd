#include "tovrelsdk.h"
