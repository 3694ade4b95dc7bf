#pragma once
// A loaded EEPROM block handed to C callers: the record they read, with the byte
// vector its data field points into.
#include <memory>

#include "bidi/bidi.h"
#include "bidi/zrbidi.h"

namespace ZrBidi::cabi {

struct OwnedEepromBlock : zrbidi_eeprom_block_data_tag {
  Bytes bytes;
};

// Takes over the loaded bytes without copying them.
zrbidi_eeprom_block_data_tag* ReleaseToCaller(LoadedEepromBlock block);
// Only for records made by ReleaseToCaller; NULL is ignored.
void ReleaseLoadedBlock(zrbidi_eeprom_block_data_tag* block);

}  // namespace ZrBidi::cabi
