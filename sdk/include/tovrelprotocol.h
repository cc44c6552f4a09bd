#pragma once

// The keyboard's 64-byte HID report protocol as named constants, shared by the program's builders and
// parser and by the virtual keyboard, so both sides read the same numbers. "Out" is program -> keyboard,
// "In" is keyboard -> program; several command bytes mean different things in each direction.

#include <cstddef>
#include <cstdint>

namespace tovrel::protocol {

constexpr std::size_t kReportSize = 64;
constexpr std::size_t kPayloadSize = 58;

// Frame bytes.
constexpr std::size_t kReportIdByte = 0;
constexpr std::size_t kCommandByte = 1;
constexpr std::size_t kSubCommandByte = 2;
constexpr std::size_t kReservedByte = 3;
constexpr std::size_t kPacketByte = 4;
constexpr std::size_t kLengthByte = 5;
constexpr std::size_t kPayloadStart = 6;

constexpr uint8_t kReportId = 0x01;        // every report but the two below
constexpr uint8_t kOpeningReportId = 0x00; // the handshake and the serial-number query

// Key matrix.
constexpr int kRows = 6;
constexpr int kColumns = 22;
constexpr int kCells = kRows * kColumns; // cell = row * kColumns + column
constexpr std::size_t kBitmapSize = 22;  // byte c = column c, bit r = row r

namespace out {
constexpr uint8_t Handshake = 0x00;
constexpr uint8_t SideModeQuery = 0x01;
constexpr uint8_t RelayBootReport = 0x03; // answer to an In::KeyReport
constexpr uint8_t RelayFullReport = 0x04; // answer to an In::FullKeyReport
constexpr uint8_t KeyLight = 0x06;        // sub 1 query, sub 0 set
constexpr uint8_t SideLight = 0x07;       // sub 1 query, sub 0 set
constexpr uint8_t CustomColours = 0x08;   // sub 0/1 slot, sub 2 live table
constexpr uint8_t KeyModeQuery = 0x09;
constexpr uint8_t EnterBootloader = 0x0A;
constexpr uint8_t LayoutQuery = 0x0D;
constexpr uint8_t ColourPacket = 0x0E; // sub 0 keys, sub 1 side
constexpr uint8_t Device = 0x13;       // sleep times, locks, reset, game pad
constexpr uint8_t SerialQuery = 0x14;
constexpr uint8_t SerialWrite = 0x15;
constexpr uint8_t LightSync = 0x16;
constexpr uint8_t KeyTable = 0x17;
constexpr uint8_t MacroPacket = 0x18;
constexpr uint8_t ReceiverLight = 0x28;
constexpr uint8_t Trigger = 0x29;
constexpr uint8_t AdvancedKey = 0x2A;
constexpr uint8_t SnapTap = 0x90;
constexpr uint8_t SwitchTypes = 0x91;
constexpr uint8_t DeadZones = 0x92;
} // namespace out

namespace in {
constexpr uint8_t Status = 0x01;
constexpr uint8_t SideModeList = 0x02;
constexpr uint8_t KeyReport = 0x04;
constexpr uint8_t FullKeyReport = 0x05;
constexpr uint8_t KeyLightConfig = 0x07;
constexpr uint8_t SideLightConfig = 0x08;
constexpr uint8_t CustomSlot = 0x09;
constexpr uint8_t KeyModeList = 0x0A;
constexpr uint8_t IdentityText = 0x0D;
constexpr uint8_t LayoutBitmap = 0x0E;
constexpr uint8_t SleepAnswer = 0x14; // sub 0 set acknowledged, sub 2 query answer
constexpr uint8_t Serial = 0x15;
constexpr uint8_t KeyTableAck = 0x18;
constexpr uint8_t MacroAck = 0x19;
constexpr uint8_t HostKey = 0x20;
constexpr uint8_t TriggerAnswer = 0x21;
constexpr uint8_t SnapTapAnswer = 0x24;
constexpr uint8_t SwitchTypeAnswer = 0x25;
constexpr uint8_t DeadZoneAnswer = 0x26;
} // namespace in

// Lengths written in byte 5 by the program.
namespace len {
constexpr uint8_t Handshake = 0x01;
constexpr uint8_t SerialWrite = 0x20;
constexpr uint8_t KeyLightSet = 0x0E;
constexpr uint8_t SideLightSet = 0x0D;
constexpr uint8_t Device = 0x01;
constexpr uint8_t LightSync = 0x01;
constexpr uint8_t Trigger = 0x18;
constexpr uint8_t AdvancedKey = 0x32;
constexpr uint8_t SnapTapPairs = 0x28;
constexpr uint8_t SnapTapOther = 0x01;
constexpr uint8_t TableQuery = 0x01; // 0x91 b2 0/2, 0x92 b2 0
constexpr uint8_t RelayBootReport = 0x09;
constexpr uint8_t RelayFullReport = 0x15;
constexpr uint8_t Status = 0x0D; // what the keyboard sends in its status report
} // namespace len

// Sub-commands.
constexpr uint8_t kLightSet = 0;
constexpr uint8_t kLightQuery = 1;
constexpr uint8_t kCustomLiveTable = 2;
constexpr uint8_t kColourKeys = 0;
constexpr uint8_t kColourSide = 1;

namespace device {                  // 0x13
constexpr uint8_t ResetOrLocks = 0; // b6 1 reset, b6 0 lock options
constexpr uint8_t SleepSet = 1;
constexpr uint8_t SleepQuery = 2;
constexpr uint8_t GamePad = 3;
constexpr std::size_t ResetFlag = 6;
constexpr std::size_t WinLock = 13;
constexpr std::size_t ShiftTabLock = 14;
constexpr std::size_t AltF4Lock = 15;
constexpr std::size_t AltTabLock = 16;
constexpr std::size_t LightSleepHigh = 9; // seconds, high byte then low byte
constexpr std::size_t KeyboardSleepHigh = 11;
constexpr std::size_t NoSleep = 13;
constexpr std::size_t GamePadMode = 6;
constexpr int MinimumKeyboardSleep = 300;
} // namespace device

namespace layer {
constexpr uint8_t Default = 0;
constexpr uint8_t Fn = 2;
} // namespace layer

// Light configuration block (0x06/0x07 out, 0x07/0x08 in).
namespace light {
constexpr std::size_t Effect = 6;
constexpr std::size_t Brightness = 7;
constexpr std::size_t Speed = 8;
constexpr std::size_t Colour1 = 9; // red, green, blue
constexpr std::size_t Colour2 = 12;
constexpr std::size_t Direction = 15;
constexpr std::size_t FullColour = 16;
constexpr std::size_t KeyboardByte = 17; // owned by the keyboard, echoed by the program
constexpr std::size_t BlockSize = 12;    // b6 ... b17
constexpr std::size_t StampHigh = 62;
constexpr std::size_t StampLow = 63;
constexpr uint8_t StaticEffect = 0;
constexpr uint8_t CustomEffect = 10;
constexpr uint8_t MusicEffect = 100;
constexpr uint8_t SideOff = 5;
constexpr int DirectionCount = 8;
} // namespace light

// Mode lists (0x0A and 0x02 in).
namespace modes {
constexpr uint8_t Marker = 0xA5;
constexpr uint8_t AltMarker = 0x5A;
} // namespace modes

// Custom colour and streaming packets (0x08, 0x0E).
namespace colours {
constexpr int KeysPerPacket = 18;
constexpr int KeyPackets = 8; // packets 0 ... 7, the last with 6 keys
} // namespace colours

// Serial number (0x15 both ways).
namespace serial {
constexpr std::size_t Start = 6;
constexpr std::size_t Length = 32;
} // namespace serial

// Status report (0x01 in).
namespace status {
constexpr std::size_t RelayMode = 6;
constexpr std::size_t Charging = 9;
constexpr std::size_t Battery = 10;
constexpr std::size_t Connection = 11;
constexpr std::size_t ReceiverOutOfReach = 12;
constexpr std::size_t DownloadStatus = 13;
constexpr std::size_t WorkingMode = 14;
constexpr std::size_t SnapTap = 15;
constexpr std::size_t Features = 18;
constexpr uint8_t FeaturePressedKeysCalibration = 0x01;
constexpr uint8_t FeatureSwitchTypes = 0x04;
constexpr uint8_t FeatureReportRate = 0x08;
constexpr uint8_t FeatureDeadZones = 0x10;
} // namespace status

// Trigger command (0x29 out) and its answers (0x21 in).
namespace trigger {
constexpr std::size_t Selector = 6;
constexpr std::size_t Bitmap = 7;     // b7 ... b28
constexpr std::size_t ValuesLow = 29; // press, release, rapid press, rapid release
constexpr std::size_t ValuesHigh = 33;
constexpr std::size_t Row = 7; // selectors 5 and 7
constexpr std::size_t Column = 8;
constexpr std::size_t QueryOrSet = 7; // selectors 9, 0x0A, 8: 0 query/start, 1 set/stop
constexpr std::size_t SetValue = 8;

constexpr uint8_t ModeSingle = 0;
constexpr uint8_t ModeSeparate = 1;
constexpr uint8_t ModeRapid = 12;
constexpr uint8_t ModeRapidSeparate = 13;
constexpr uint8_t LiveTravelOn = 2;
constexpr uint8_t LiveTravelOff = 3;
constexpr uint8_t TravelQuery = 4;
constexpr uint8_t KeyQuery = 5;
constexpr uint8_t FactoryValues = 6;
constexpr uint8_t CalibrateKey = 7;
constexpr uint8_t CalibrateAll = 8;
constexpr uint8_t ReportRate = 9;
constexpr uint8_t AntiShake = 0x0A;
constexpr uint8_t CalibratePressedStart = 0x0F;
constexpr uint8_t CalibratePressedStop = 0x10;

// 0x21 answers, by selector.
constexpr uint8_t AnswerLiveTravel = 1;
constexpr std::size_t AnswerSelector = 6;
constexpr std::size_t TravelMaxLow = 7; // selector 4: maximum = b10 * 256 + b7
constexpr std::size_t TravelUnit = 8;
constexpr std::size_t TravelThird = 9;
constexpr std::size_t TravelMaxHigh = 10;
constexpr std::size_t TravelMinimum = 11;
constexpr std::size_t KeyMode = 7; // selector 5: mode, four low bytes, four high bytes
constexpr std::size_t KeyValuesLow = 8;
constexpr std::size_t KeyValuesHigh = 12;
constexpr std::size_t CalibrationStatus = 7;
constexpr std::size_t CalibrationBitmap = 8; // b8 ... b29
constexpr std::size_t LiveRow = 7;
constexpr std::size_t LiveColumn = 8;
constexpr std::size_t LiveDepth = 9;
constexpr uint8_t CalibrationDone = 0;
constexpr uint8_t CalibrationRunning = 1;
constexpr uint8_t CalibrationFailed = 2;
constexpr int MaxDeadZone = 10;
} // namespace trigger

// Switch types (0x91) and dead zones (0x92).
namespace tables {
constexpr uint8_t Query = 0; // 0x91: type list; 0x92: dead zones
constexpr uint8_t Store = 1;
constexpr uint8_t KeyTypesQuery = 2; // 0x91 only
constexpr int SwitchTypePackets = 3; // 58, 58, 16 cells
constexpr int DeadZonePackets = 5;   // 58 * 4, 32 bytes
constexpr std::size_t TypeCount = 7; // 0x25 b2 0: b7 n, b8 ... ids
constexpr std::size_t TypeList = 8;
constexpr int MaxSwitchTypes = 56;
} // namespace tables

// Macro slots (0x18), advanced keys (0x2A), SnapTap (0x90), key tables (0x17).
namespace onboard {
constexpr int MacroSlots = 10;
constexpr int MacroSlotSize = 256;
constexpr int MacroPackets = 5;
constexpr uint8_t MacroPacketLength = 0x3A;
constexpr uint8_t MacroLastPacketLength = 0x18;
constexpr int AdvancedSlots = 40;
constexpr int AdvancedSlotSize = 50; // b6 ... b55
constexpr int SnapTapPairs = 20;
constexpr int SnapTapPairsPerPacket = 10;
constexpr uint8_t SnapTapStore = 0;
constexpr uint8_t SnapTapStatusQuery = 2;
constexpr uint8_t SnapTapSwitch = 3;
constexpr std::size_t SnapTapToggleKey1 = 10;
constexpr std::size_t SnapTapToggleKey2 = 11;
constexpr int KeyEntrySize = 4;
constexpr int KeysPerTablePacket = 14;
constexpr int KeyTablePackets = 10;
} // namespace onboard

// Key reports the keyboard sends (0x20, 0x04, 0x05).
namespace keys {
constexpr std::size_t HostKeyCode = 9;
constexpr std::size_t HostKeyPressed = 10;
constexpr std::size_t BootReportStart = 6; // 8 bytes
constexpr std::size_t BootReportSize = 8;
constexpr std::size_t FullReportStart = 6; // b6 ... b18
constexpr std::size_t FullReportSize = 13;
} // namespace keys

} // namespace tovrel::protocol
