// The picture archives are PNG files whose first four bytes (89 50 4E 47) are
// replaced by this mask on disk. The generator writes it; the loader puts the
// PNG signature back in memory before decoding.
#pragma once

#include <cstdint>

constexpr uint8_t ARCHIVE_MASK[4] = {'V', 'K', 'A', 'R'};
constexpr uint8_t PNG_SIGNATURE_HEAD[4] = {0x89, 0x50, 0x4E, 0x47};
