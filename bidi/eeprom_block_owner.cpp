#include "bidi/eeprom_block_owner.h"

namespace ZrBidi::cabi {

zrbidi_eeprom_block_data_tag* ReleaseToCaller(LoadedEepromBlock block) {
  auto owned = std::make_unique<OwnedEepromBlock>();
  owned->bytes = std::move(block.data);
  owned->block_id = block.blockId;
  owned->second_word = block.secondWord;
  owned->size = owned->bytes.size();
  owned->data = owned->bytes.data();
  return owned.release();
}

void ReleaseLoadedBlock(zrbidi_eeprom_block_data_tag* block) {
  std::unique_ptr<OwnedEepromBlock> owned(static_cast<OwnedEepromBlock*>(block));
}

}  // namespace ZrBidi::cabi
