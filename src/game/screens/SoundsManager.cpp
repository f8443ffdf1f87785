#include "game/screens/SoundsManager.h"
