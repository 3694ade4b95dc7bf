#pragma once
// The imaging pipeline still reaches the byte-order helpers through this name.
#include "platform/byte_order.h"
