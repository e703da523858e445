#include "DialogeFixture.h"
