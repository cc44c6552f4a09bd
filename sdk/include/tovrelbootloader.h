#pragma once

// The exchange between the device library and a keyboard in bootloader mode, shared with the virtual
// keyboard. 64-byte reports both ways, report id 0x01; the keyboard answers every command with the same
// command byte and a status.
//
//   out Identify  b1 0x70                           in b2 status, b6.. identity text (NUL-terminated)
//   out Begin     b1 0x71, b2..5 size, b6..9 CRC-32 in b2 status
//   out Data      b1 0x72, b2..5 offset, b6 length  in b2 status, b3..6 the offset taken
//                 (1..56), b8.. the bytes
//   out Finish    b1 0x73                           in b2 status; on Ok the keyboard leaves bootloader mode
//                                                     and comes back with the new firmware
//
// Numbers are little endian. Data arrives in order from offset 0; size and CRC cover the whole image.

#include <cstddef>
#include <cstdint>

namespace tovrel::bootloader {

constexpr uint8_t kReportId = 0x01;

namespace command {
constexpr uint8_t Identify = 0x70;
constexpr uint8_t Begin = 0x71;
constexpr uint8_t Data = 0x72;
constexpr uint8_t Finish = 0x73;
} // namespace command

namespace status {
constexpr uint8_t Ok = 0;
constexpr uint8_t OutOfOrder = 1; // no Begin before Data or Finish, or a gap in the offsets
constexpr uint8_t BadSize = 2;    // Begin's size fits no layout, or Finish before the last byte
constexpr uint8_t BadCrc = 3;
constexpr uint8_t WrongImage = 4; // not an image of ours, or for another model
constexpr uint8_t FlashFailed = 5;
} // namespace status

constexpr std::size_t kCommandByte = 1;
constexpr std::size_t kStatusByte = 2;
constexpr std::size_t kWordByte = 2;    // Begin's size, Data's offset
constexpr std::size_t kCrcByte = 6;     // Begin's CRC
constexpr std::size_t kLengthByte = 6;  // Data's length
constexpr std::size_t kDataStart = 8;   // Data's bytes
constexpr std::size_t kTakenByte = 3;   // Data's answer: the offset taken
constexpr std::size_t kIdentityStart = 6;
constexpr std::size_t kChunk = 56;

} // namespace tovrel::bootloader
