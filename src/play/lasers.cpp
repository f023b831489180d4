#include "play/lasers.h"
