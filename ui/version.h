#pragma once

// The window's name for the version header it shares with the command-line tool.
#include "orvane/applicationversion.h"
