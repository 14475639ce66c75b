// A lower layer that reaches up: the layering check must name this include.
#include "high/high.h"
