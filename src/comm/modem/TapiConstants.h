#pragma once

#include <cstdint>

// The numbers of the telephony line services that the telephony layer keeps: call states, disconnect
// modes, media modes and error codes. The Hayes modem layer reports its calls with them, so that the
// listeners and the messages stay those of a telephony line.

/// Call states, as the listeners and WaitForCallState see them.
inline constexpr uint32_t kCallStateIdle = 0x1;
inline constexpr uint32_t kCallStateDialTone = 0x8;
inline constexpr uint32_t kCallStateDialing = 0x10;
inline constexpr uint32_t kCallStateRingBack = 0x20;
inline constexpr uint32_t kCallStateBusy = 0x40;
inline constexpr uint32_t kCallStateSpecialInfo = 0x80;
inline constexpr uint32_t kCallStateConnected = 0x100;
inline constexpr uint32_t kCallStateProceeding = 0x200;
inline constexpr uint32_t kCallStateDisconnected = 0x4000;

/// Why a call ended (the argument of OnDisconnect).
inline constexpr uint32_t kDisconnectNormal = 0x1;
inline constexpr uint32_t kDisconnectUnknown = 0x2;
inline constexpr uint32_t kDisconnectReject = 0x4;
inline constexpr uint32_t kDisconnectPickup = 0x8;
inline constexpr uint32_t kDisconnectForwarded = 0x10;
inline constexpr uint32_t kDisconnectBusy = 0x20;
inline constexpr uint32_t kDisconnectNoAnswer = 0x40;
inline constexpr uint32_t kDisconnectBadAddress = 0x80;
inline constexpr uint32_t kDisconnectUnreachable = 0x100;
inline constexpr uint32_t kDisconnectCongestion = 0x200;
inline constexpr uint32_t kDisconnectIncompatible = 0x400;
inline constexpr uint32_t kDisconnectUnavailable = 0x800;
inline constexpr uint32_t kDisconnectNoDialTone = 0x1000;

/// The media mode of a data call through a modem (the only one a Hayes modem line offers).
inline constexpr uint32_t kMediaModeDataModem = 0x10;

/// Error codes of the line operations.
inline constexpr int32_t kLineErrAllocated = static_cast<int32_t>(0x80000001);
inline constexpr int32_t kLineErrIniFileCorrupt = static_cast<int32_t>(0x8000000E);
inline constexpr int32_t kLineErrInvalCallState = static_cast<int32_t>(0x8000001C);
inline constexpr int32_t kLineErrInvalCard = static_cast<int32_t>(0x8000001E);
inline constexpr int32_t kLineErrInvalLocation = static_cast<int32_t>(0x8000002D);
inline constexpr int32_t kLineErrNoDriver = static_cast<int32_t>(0x80000043);
inline constexpr int32_t kLineErrNoMem = static_cast<int32_t>(0x80000044);
inline constexpr int32_t kLineErrOperationFailed = static_cast<int32_t>(0x80000048);
inline constexpr int32_t kLineErrOperationUnavail = static_cast<int32_t>(0x80000049);
inline constexpr int32_t kLineErrResourceUnavail = static_cast<int32_t>(0x8000004B);
inline constexpr int32_t kLineErrReinit = static_cast<int32_t>(0x80000052);
inline constexpr int32_t kLineErrNoMultipleInstance = static_cast<int32_t>(0x80000056);
