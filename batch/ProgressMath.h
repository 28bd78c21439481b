#pragma once
// The percentage of the file in hand, from the converter's Position and
// Size. Rounding is to the nearest integer with halves to even. The whole
// batch's share is TBatchProgress's.

#include <cstdint>

// Per-file percentage: Position / Size × 100, rounded; for Size 0 (unknown) 0.
// Not clamped: a Position beyond Size gives more than 100.
std::int32_t FilePercent(std::int64_t Position, std::int64_t Size);
